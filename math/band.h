// Where the sum of many independent spins lies, from each spin's exact
// distribution: 99 players in 100 measure inside such an interval. A slot's
// wins are skewed by rare large ones, so the interval is worked out from the
// sum's own distribution, never from a normal one.
#pragma once

#include <vector>

namespace tavvy::par {

// One outcome of a spin: what it adds to the sum, and its probability.
struct Atom {
  double value = 0;
  double p = 0;
};
using Atoms = std::vector<Atom>;

// Spins of one way of playing: each adds `scale` times a value drawn from
// `perSpin` (not owned; values never negative).
struct Stretch {
  const Atoms* perSpin = nullptr;
  long long spins = 0;
  double scale = 1;
};

// Bounds of the sum with `tail` of the probability beyond each. On a lattice
// (every value a whole number) each cut lands where the mass left out is
// nearest `tail`. Not known when nothing is played or no bound can be had
// to better than about a hundredth of the sum's spread.
struct Interval {
  double low = 0, high = 0;
  bool known = false;
  double held = 0;  // the chance of the sum inside: a lattice's cuts may leave it off 1 - 2 tail
};
Interval SumInterval(const std::vector<Stretch>& stretches, double tail = 0.005);

}  // namespace tavvy::par

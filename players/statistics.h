// What the player's own play measured, set against the machine's exact
// figures for the lines and payout levels it was played at, each with the
// range the exact figure allows, 99 times in 100, for that many spins.
#pragma once

#include <functional>

#include "players/series.h"

namespace tavvy {

// The exact figures of one way of playing, per paid spin, in units of the bet.
struct ExactPlay {
  double baseReturn = 0, baseSd = 0;
  double totalReturn = 0, totalSd = 0;  // free spins included
  double hitFrequency = 0;
  double triggerChance = 0;
};
using ExactOf = std::function<ExactPlay(int lines, int level)>;
// From the machine's math (the first call enumerates the draw, about 70 ms).
ExactPlay MachineExact(int lines, int level);

// The exact figure and where a measurement over these spins lies, 99 times in 100.
struct Band {
  double exact = 0, low = 0, high = 0;
  bool Holds(double measured) const { return measured >= low && measured <= high; }
};

struct Measured {
  long long spins = 0;
  double baseReturn = 0;   // base-game wins / bets
  double freeReturn = 0;   // free-spin wins / bets
  double totalReturn = 0;  // both
  double hitFrequency = 0;
  double triggers = 0;     // free-spin series awarded per paid spin
  Band base, total, hit, trigger;
};
Measured Measure(const Series& series, const ExactOf& exact);

}  // namespace tavvy

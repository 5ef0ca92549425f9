// What the player's own play measured, set against the machine's exact
// figures for the lines and payout levels it was played at, each with the
// range 99 players in 100 measure in over that many spins, worked out from
// the machine's exact distribution of a spin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "math/spin_outcomes.h"
#include "players/series.h"

namespace tavvy {

// The exact figures of one way of playing, per paid spin, in units of the bet.
struct ExactPlay {
  double baseReturn = 0;
  double totalReturn = 0;  // free spins included, the race not
  double hitFrequency = 0;
  double triggerChance = 0;
  // What the jackpot race brings a paid spin: a share of its bet (the races
  // paying a multiple of it) and cents (the pools, whatever the bet).
  double racePerBet = 0, racePerSpin = 0;
  // A spin's exact outcomes and the race's, for the ranges; none, no range.
  const par::SpinOutcomes* outcomes = nullptr;
  const par::RaceFigures* race = nullptr;
};
using ExactOf = std::function<ExactPlay(int lines, int level)>;
// From the machine's math (the first call at each number of lines and level
// works out the draw, a fraction of a second).
ExactPlay MachineExact(int lines, int level);

// The exact figure and where a measurement over these spins lies, 99 times
// in 100; `known` false where no range can be trusted.
struct Band {
  double exact = 0, low = 0, high = 0;
  bool known = false;
  double held = 0;  // the chance of a measurement inside, as near 99 in 100 as the figure's steps allow
  bool Holds(double measured) const { return known && measured >= low && measured <= high; }
};

struct Measured {
  long long spins = 0;
  double baseReturn = 0;   // base-game wins / bets
  double freeReturn = 0;   // free-spin wins / bets
  double raceReturn = 0;   // the race's prizes / bets
  double totalReturn = 0;  // all three
  double hitFrequency = 0;
  double triggers = 0;  // free-spin series awarded per paid spin
  Band base, free, race, total, hit, trigger;
  std::vector<int> levels;  // the payout levels played, lowest first
};
Measured Measure(const Series& series, const ExactOf& exact);

// The payout level as OPTIONS names it.
std::string PayoutLevelName(int level);

}  // namespace tavvy

// A player who plays on by itself, the same way whether the machine runs in
// the real window or on the fake controls: inserts credit when short, spins,
// collects a series, now and then gambles a win, and now and then stages a
// free-spin series or a jackpot race, so that a short session reaches every
// kind of round. Its choices come from its own seed, the machine's draws
// from another, so two runs with the same seeds play the same rounds.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "rules/machine.h"
#include "rules/random.h"

namespace tavvy::testing {

// The machine's draws: what the player staged first, then a seeded generator.
class SeededDraws final : public RandomSource {
 public:
  explicit SeededDraws(std::uint64_t seed) : source_(seed) {}
  double Uniform() override;
  std::deque<double> staged;

 private:
  StdRandom source_;
};

class AutoPlayer {
 public:
  // "series", "race", "gamble" or anything else for none.
  // What the first round is made to be, so a short session reaches it.
  enum class Focus { none, series, race, gamble };
  static Focus FocusNamed(std::string_view name);
  AutoPlayer(Machine& machine, SeededDraws& draws, std::uint64_t seed, Focus focus = Focus::none)
      : machine_(machine), draws_(draws), choices_(seed), focus_(focus) {}
  // One action when the machine is at rest; false while it is busy.
  bool Step();
  int steps = 0;
  // Off, every spin is the machine's own draw: play that measures the machine.
  bool stages = true;
  // Told before each action, with its number from 1.
  std::function<void(int)> onStep;

 private:
  bool AtRest();
  int Pick(int n) { return Draw(choices_, n); }
  void Stage(const std::array<int, 5>& stops);
  Machine& machine_;
  SeededDraws& draws_;
  StdRandom choices_;
  Focus focus_;
  bool staged_ = false;  // the focus round is under way
};

}  // namespace tavvy::testing

// Replays chosen draws, so the tools and tests can stage a given spin.
#pragma once

#include <array>
#include <deque>

#include "random.h"
#include "tables.h"

namespace tavvy::ui {

class ScriptedRandom final : public RandomSource {
 public:
  // Once the script runs out every draw is mid-range: never the jackpot
  // feature's 1 in 300.
  double Uniform() override {
    if (queue_.empty()) return 0.5;
    const double r = queue_.front();
    queue_.pop_front();
    return r;
  }
  // The draws of one base-game spin: no jackpot feature, the five stops, and
  // a payout check that lets any outcome stand.
  void QueueSpin(const std::array<int, kReels>& stops) {
    queue_.push_back(0.5);
    for (int s : stops) queue_.push_back((s - 0.5) / kStops);
    queue_.push_back(0.0);
  }

 private:
  std::deque<double> queue_;
};

}  // namespace tavvy::ui

// A machine on the fake controls with scripted draws.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>

#include "tests/support/scripted_machine.h"

namespace tavvy::testing {

using Stops = std::array<int, 5>;

// Outcomes at 25 lines and 1 coin (total bet 25).
inline constexpr Stops kNoWin{2, 1, 2, 1, 1};
inline constexpr Stops kWin10{1, 4, 4, 1, 1};      // one line
inline constexpr Stops kWin50{1, 11, 2, 1, 2};     // exactly twice the bet
inline constexpr Stops kWin225{2, 3, 7, 1, 6};     // two lines
inline constexpr Stops kWin250{2, 10, 22, 10, 2};  // three lines
inline constexpr Stops kTwoWells{1, 1, 1, 1, 1};   // scatter pay 25 only
inline constexpr Stops kThreeWells{1, 1, 1, 1, 7}; // scatter pay 125 only
inline constexpr Stops kFourWells{1, 1, 1, 5, 7};  // scatter pay 250 only

struct Rig : ScriptedMachine {
  Rig() {
    machine.p.bank = 5000;
    machine.p.machinepay = 3;
    machine.p.reelspeed = 1;
    machine.p.soundonoff = -1;
  }

  ~Rig() { EXPECT_EQ(random.beyondScript, 0) << "draws beyond the script"; }

  static double For(int k, int n) { return ScriptedRandom::For(k, n); }

  void NoJackpot() { random.queue.push_back(For(151, 300)); }
  // One drawn outcome and its payout-level draw.
  void Outcome(const Stops& stops, int payoutdraw = 2) {
    Draws(stops);
    random.queue.push_back(For(payoutdraw, machine.p.machinepay));
  }
  // Only the stops: an outcome voided before its payout-level draw.
  void Draws(const Stops& stops) { random.QueueStops(stops); }
  // A whole base-game spin request, played until the machine is ready again.
  void Spin(const Stops& stops, int payoutdraw = 2) {
    NoJackpot();
    Outcome(stops, payoutdraw);
    machine.Fire(machine.StartSpin());
    Settle();
  }
  void Settle() {
    ui.RunUntil([this] { return ui.KeyPreview() && !ui.TimerRunning(Timer::Timerwincounter); }, 60000);
  }
  bool Played(const std::string& clip) const {
    return std::find(sound.played.begin(), sound.played.end(), clip) != sound.played.end();
  }
};

}  // namespace tavvy::testing

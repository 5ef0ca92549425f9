// Over a long session of random spins, free-spin series and jackpot races
// included, the books always balance: start + inserted - wagered + won +
// jackpots = end.
#include <gtest/gtest.h>

#include "sim/fake_machine.h"

namespace tavvy::testing {
namespace {

TEST(Books, BalanceAfterEveryRound) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    StdRandom random(seed);
    FakeMachine fake(random);
    FakeControls& ui = fake.ui;
    Machine& machine = fake.machine;
    auto& p = machine.p;
    p.machinepay = 3;
    p.reelspeed = 10;
    p.bank = 1000;
    const long long start = p.bank;
    int series = 0;
    for (int request = 0; request < 400; ++request) {
      if (p.bank < machine.TotalBet()) machine.Fire(machine.CoinsinDown());
      // Cycles the coins per line from 1 to 5, so request 7 bets 3.
      machine.BetperlineDown(1 + request % 5);
      machine.Fire(machine.StartSpin());
      // A round ends when a series waits for TAKE WIN, or when keys work again with no series
      // awarded, no win counting and no race.
      ui.RunUntil([&] {
        const bool racing = machine.Racing();
        return ui.Visible({Ctl::takewin}) || (ui.KeyPreview() && machine.m.freespinsawarded == 0 &&
                                              !ui.TimerRunning(Timer::Timerwincounter) && !racing);
      });
      if (ui.Visible({Ctl::takewin})) {
        ++series;
        machine.Fire(machine.TakeWin());
      }
      ASSERT_EQ(p.bank, start + p.amountinvested - p.wager + p.total + p.jackpotbank)
          << "seed " << seed << " request " << request;
    }
    // Most of the 400 requests must start a paid game.
    EXPECT_GT(p.games, 350) << "seed " << seed;
    if (seed == 1) {
      EXPECT_GT(series, 0) << "no series in the session: the test lost its reach";
    }
  }
}

}  // namespace
}  // namespace tavvy::testing

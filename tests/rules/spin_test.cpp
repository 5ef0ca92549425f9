// Whole base-game spins through the fake controls.
#include <gtest/gtest.h>

#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

// A snapshot of the four counters, so two rigs can be compared field by field.
struct Books {
  int bank, wager, total, games;
};
Books BooksOf(const Machine& m) { return {m.p.bank, m.p.wager, m.p.total, m.p.games}; }

// The bet is 25 lines x 1 coin = 25 cents, leaving 4975. That shows as "$ 49.75" and as "$0.25"
// for the last total. The empty queue proves the spin used exactly the jackpot draw, five stops
// and one payout draw.
TEST(Spin, NoWinTakesTheBetAndSaysSo) {
  Rig rig;
  rig.Spin(kNoWin);
  const auto& p = rig.machine.p;
  EXPECT_EQ(p.bank, 5000 - 25);
  EXPECT_EQ(p.games, 1);
  EXPECT_EQ(p.wager, 25);
  EXPECT_EQ(p.total, 0);
  EXPECT_EQ(rig.ui.Text(C::labwin), "No Win");
  EXPECT_EQ(rig.ui.Text(C::lblwin), "");
  EXPECT_FALSE(rig.ui.At(C::doublebutton).enabled);
  EXPECT_EQ(rig.machine.m.nowincount, 1);
  EXPECT_EQ(rig.ui.Text(C::panelbank), "4975");
  EXPECT_EQ(rig.ui.Text(C::Lblcredit), "$ 49.75");
  EXPECT_EQ(rig.ui.Text(C::lbltotallast), "$0.25");
  EXPECT_TRUE(rig.random.queue.empty());
}

TEST(Spin, AWinIsCreditedCountedUpAndOffered) {
  Rig rig;
  // With winroll set, the win is counted up on the label instead of shown at once.
  rig.machine.p.winroll = 1;
  rig.NoJackpot();
  // Payout draw 1 lets a large win like 250 stand, as the PayoutLevel test shows.
  rig.Outcome(kWin250, 1);
  rig.machine.Fire(rig.machine.StartSpin());
  // The reels have stopped and the win is in the bank, but the labels still
  // show the balance after the bet until the count ends.
  EXPECT_EQ(rig.machine.p.bank, 5000 - 25 + 250);
  EXPECT_EQ(rig.ui.Text(C::panelbank), "4975");
  std::vector<std::string> shown;
  // Wraps the timer handler so the win label is recorded after each counter tick.
  rig.ui.onTick = [&](Timer t) {
    return Then(rig.machine.OnTimer(t), [&, t] {
      if (t == Timer::Timerwincounter) shown.push_back(rig.ui.Text(C::labwin));
    });
  };
  rig.ui.RunUntil([&] { return !rig.ui.TimerRunning(Timer::Timerwincounter); });
  // The count steps by 10 up to 101, then by 20, 30 and 40, and the last tick jumps to the exact
  // 250.
  const std::vector<std::string> expected{"1",  "11", "21",  "31",  "41",  "51",  "61",  "71",
                                          "81", "91", "101", "121", "151", "191", "231", "250"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(rig.ui.Text(C::lblwin), "$ 2.5");
  EXPECT_EQ(rig.ui.Text(C::panelbank), "5225");
  EXPECT_TRUE(rig.ui.At(C::doublebutton).enabled);
  int winning = 0;
  for (int line = 1; line <= 25; ++line) {
    const auto& m = rig.machine.m;
    if (m.winningline[line] == 0) continue;
    ++winning;
    // A winning line stores its own number, so 0 marks a line that did not win.
    EXPECT_EQ(m.winningline[line], line);
    EXPECT_GE(m.linecells[line], 3);
  }
  EXPECT_EQ(winning, 3);
  EXPECT_EQ(rig.machine.p.total, 250);
}

TEST(Spin, TimersStartInTheSettlementsOrder) {
  Rig rig;
  rig.NoJackpot();
  rig.Outcome(kTwoWells);
  rig.machine.Fire(rig.machine.StartSpin());
  std::vector<std::string> starts;
  for (const auto& entry : rig.ui.timerLog)
    if (entry.rfind("start", 0) == 0) starts.push_back(entry.substr(6, entry.find(" @") - 6));
  const std::vector<std::string> expected{"tmrtick", "tmrtick", "Timerscatters", "tmrlineflash", "Timerwincounter"};
  EXPECT_EQ(starts, expected);
}

TEST(Spin, WinSoundAndAutoplayPauseFollowTheWin) {
  struct Case { Stops stops; int payoutdraw; const char* clip; int delay; };
  // The autoplay pause grows with the win: 10 for no win or a small one, 15 for exactly twice the
  // bet, 20 for 225 or 250.
  const Case cases[] = {
      {kNoWin, 2, nullptr, 10},
      {kWin10, 2, "RESOURCE_ID_105", 10},
      {kWin50, 2, "RESOURCE_ID_115", 15},
      {kWin225, 1, "RESOURCE_ID_117", 20},
      {kWin250, 1, "RESOURCE_ID_117", 20},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.Spin(c.stops, c.payoutdraw);
    EXPECT_EQ(rig.machine.m.autoplaydelay, c.delay);
    if (c.clip) {
      EXPECT_TRUE(rig.Played(c.clip)) << c.clip;
    }
    EXPECT_EQ(rig.sound.played.back(), c.clip ? c.clip : "RESOURCE_ID_104");
  }
}

TEST(PayoutLevel, LargeWinsStandOnlyOnTheFirstDrawAndVoidedOnesLeaveNoTrace) {
  struct Case { const char* name; Stops first; int payoutdraw; bool stands; };
  // Twice the bet and a 1x scatter stand on any payout draw. kWin225 stands only on draw 1;
  // otherwise it is voided and kWin10 is drawn in its place.
  const Case cases[] = {
      {"twice the bet stands whatever the draw", kWin50, 3, true},
      {"a scatter of 1x stands", kTwoWells, 3, true},
      {"large, draw 1", kWin225, 1, true},
      {"large, draw 2", kWin225, 2, false},
      {"large, draw 3", kWin225, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.NoJackpot();
    rig.Outcome(c.first, c.payoutdraw);
    // A voided outcome consumes its stops and payout draw, so a replacement outcome must follow in
    // the script.
    if (!c.stands) rig.Outcome(kWin10);
    rig.machine.Fire(rig.machine.StartSpin());
    rig.Settle();
    // Spinning the standing outcome alone gives the books the voided draw must not change. A
    // voided outcome is not counted as a game.
    Rig alone;  // the replacing outcome drawn by itself
    alone.Spin(c.stands ? c.first : kWin10, c.payoutdraw);
    const Books a = BooksOf(rig.machine), b = BooksOf(alone.machine);
    EXPECT_EQ(a.bank, b.bank);
    EXPECT_EQ(a.wager, b.wager);
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.games, 1);
    EXPECT_EQ(b.games, 1);
    EXPECT_TRUE(rig.random.queue.empty());
  }
}

TEST(Credit, TooLittleRefusesTheSpinAndReopensTheControls) {
  Rig rig;
  // 24 cents is one short of the 25-cent bet.
  rig.machine.p.bank = 24;
  rig.machine.m.autoplaying = 10;
  rig.ui.Show({C::autoplayoff}, true);
  rig.ui.EnableAll(C::paylines, false);
  // The jackpot draw is made before credit is checked, so it must be scripted even for a refused
  // spin.
  rig.NoJackpot();
  rig.machine.Fire(rig.machine.StartSpin());
  EXPECT_EQ(rig.machine.p.bank, 24);
  EXPECT_EQ(rig.machine.p.games, 0);
  EXPECT_TRUE(rig.ui.Visible({C::pannomoney}));
  EXPECT_TRUE(rig.ui.At(C::paylines, 3).enabled);
  EXPECT_EQ(rig.machine.m.autoplaying, 0);
  EXPECT_FALSE(rig.ui.Visible({C::autoplayoff}));  // the button reads AUTO ON again
  EXPECT_TRUE(rig.Played("RESOURCE_ID_103"));
  EXPECT_TRUE(rig.ui.KeyPreview());
}

TEST(Credit, ExactlyTheBetIsEnough) {
  Rig rig;
  rig.machine.p.bank = 25;
  rig.Spin(kWin10);
  // 25 - 25 + 10 = 10.
  EXPECT_EQ(rig.machine.p.bank, 10);
  EXPECT_FALSE(rig.ui.Visible({C::pannomoney}));
}

TEST(Gate, ASpinRequestWhileTheReelsTurnDoesNothing) {
  Rig rig;
  // With key preview off, the machine treats the reels as turning. No draws are queued, since none
  // may be taken.
  rig.ui.keyPreview = false;
  rig.machine.Fire(rig.machine.StartSpin());
  EXPECT_EQ(rig.machine.p.games, 0);
  EXPECT_EQ(rig.ui.Text(C::labwin), "");
}

TEST(Gate, TheJackpotDrawComesFirstAndTakesNoBet) {
  Rig rig;
  // A bank of 0 would refuse a bet, yet the jackpot draw wins first and no no-money panel appears.
  rig.machine.p.bank = 0;
  rig.random.queue.push_back(Rig::For(1, 300));
  rig.machine.Fire(rig.machine.StartSpin());
  EXPECT_EQ(rig.machine.p.games, 0);
  EXPECT_FALSE(rig.ui.Visible({C::pannomoney}));
}

TEST(Popup, TheTwentiethSpinWithoutAWinOpensIt) {
  Rig rig;
  for (int spin = 1; spin <= 20; ++spin) {
    // Spin 7 wins, so after 20 spins only 19 were lost and the popup stays closed. The 21st spin
    // is the twentieth without a win.
    rig.Spin(spin == 7 ? kWin10 : kNoWin);  // a win in between does not reset the count
  }
  EXPECT_TRUE(rig.ui.windows[static_cast<int>(Window::tavvy)]);
  rig.Spin(kNoWin);
#if TAVVY_CASINO_AD
  EXPECT_FALSE(rig.ui.windows[static_cast<int>(Window::tavvy)]);
  EXPECT_TRUE(rig.ui.windows[static_cast<int>(Window::popuptavvy)]);
  // Opening the popup resets the count.
  EXPECT_EQ(rig.machine.m.nowincount, 0);
#else
  // Built without the advertisement: the machine stays on view.
  EXPECT_TRUE(rig.ui.windows[static_cast<int>(Window::tavvy)]);
  EXPECT_FALSE(rig.ui.windows[static_cast<int>(Window::popuptavvy)]);
#endif
}

TEST(Evaluation, OnlyThePlayedLinesPay) {
  Rig rig;
  auto& m = rig.machine.m;
  m.outcome = OutcomeOf({4, 5, 8, 1, 1});  // sevens on line 6 only
  for (const auto& [lines, win] : {std::pair{5, 0}, std::pair{10, 50}}) {
    m.linesplayed = static_cast<std::int16_t>(lines);
    m.spinwin = 0;
    rig.machine.EvaluateWins();
    EXPECT_EQ(m.spinwin, win) << lines;
    EXPECT_EQ(m.winningline[6], win ? 6 : 0);
    EXPECT_EQ(m.linecells[6], win ? 3 : 0);
  }
}

TEST(Jackpots, GrowWithEveryPaidSpinAfterReachingTheirMinimum) {
  Rig rig;
  // One paid 25-cent spin adds 30 to grand and 10 each to major and minor: 19990 reaches 20000 and
  // 2000 reaches 2010.
  rig.machine.p.grand = 200000;
  rig.machine.p.major = 19990;
  rig.machine.p.minor = 2000;
  rig.Spin(kNoWin);
  EXPECT_EQ(rig.machine.p.grand, 200030);
  EXPECT_EQ(rig.machine.p.major, 20000);
  EXPECT_EQ(rig.machine.p.minor, 2010);
}

}  // namespace
}  // namespace tavvy::testing

// Money texts, bet controls, the keyboard and autoplay.
#include <gtest/gtest.h>

#include "rules/numbers.h"
#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

TEST(Money, ShortestDecimalWithTheSystemsSeparator) {
  struct Case { long long cents; char separator; const char* money; const char* bet; };
  // Trailing zeros are dropped, so 1250 cents gives 12.5 and 200000 gives 2000, while 7 keeps two
  // places as 0.07; MoneyText puts a space after the dollar sign and BetText does not.
  const Case cases[] = {
      {1250, '.', "$ 12.5", "$12.5"}, {25, '.', "$ 0.25", "$0.25"}, {200000, '.', "$ 2000", "$2000"},
      {7, '.', "$ 0.07", "$0.07"},    {0, '.', "$ 0", "$0"},        {105, ',', "$ 1,05", "$1,05"},
      {-250, '.', "$ -2.5", "$-2.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoneyText(c.cents, c.separator), c.money);
    EXPECT_EQ(BetText(c.cents, c.separator), c.bet);
  }
}

TEST(Arithmetic, AnAddThatWouldOverflowIsSkipped) {
  std::int16_t ticks = 32767;
  // The int16 already holds 32767, so adding 1 would overflow; TryAdd returns false and leaves the
  // value as it was.
  EXPECT_FALSE(TryAdd(ticks, 1));
  EXPECT_EQ(ticks, 32767);
  std::int32_t bank = 10;
  // Only overflow is refused, so 10 + -25 gives -15.
  EXPECT_TRUE(TryAdd(bank, -25));
  EXPECT_EQ(bank, -15);
}

TEST(BetControls, LinesAndCoinsSetTheBetAndTheMarkers) {
  Rig rig;
  // Two coins on each of the 5 lines chosen below make a wager of 10 cents, shown as $0.1.
  rig.machine.BetperlineDown(2);
  // These are the queued draws for the spin that PaylinesDown starts.
  rig.NoJackpot();
  rig.Outcome(kNoWin);
  rig.machine.Fire(rig.machine.PaylinesDown(2));  // also spins
  EXPECT_EQ(rig.ui.Text(C::lbllines), "5");
  EXPECT_EQ(rig.ui.Text(C::lbltotallast), "$0.1");
  EXPECT_EQ(rig.machine.p.wager, 10);
  for (int k = 1; k <= 25; ++k)
    EXPECT_EQ(rig.ui.At(C::lin, k).picture.index, k <= 5 ? k : 25 + k) << k;
  EXPECT_EQ(rig.ui.At(C::lin, 26).picture.index, 1);
  EXPECT_TRUE(rig.ui.Visible({C::paylines, 2}));
  EXPECT_TRUE(rig.Played("RESOURCE_ID_130"));
}

TEST(BetControls, ChoosingLinesWhileTheReelsTurnDoesNotSpin) {
  Rig rig;
  // With key preview off, the lines choice is recorded but no game starts.
  rig.ui.keyPreview = false;
  rig.machine.Fire(rig.machine.PaylinesDown(1));
  EXPECT_EQ(rig.machine.m.linesplayed, 1);
  EXPECT_EQ(rig.machine.p.games, 0);
}

TEST(Credit, InsertingAddsFiftyDollarsUnlessTheBalanceWouldOverflow) {
  Rig rig;
  rig.machine.p.bank = 0;
  rig.ui.Show({C::pannomoney}, true);
  rig.machine.Fire(rig.machine.CoinsinDown());
  EXPECT_EQ(rig.machine.p.bank, 5000);
  EXPECT_EQ(rig.machine.p.amountinvested, 5000);
  EXPECT_EQ(rig.ui.Text(C::Lblcredit), "$ 50");
  EXPECT_FALSE(rig.ui.Visible({C::pannomoney}));

  // Adding 5000 to 2147483647 - 4999 would pass the int32 limit by one, so neither the bank nor
  // amountinvested moves.
  rig.machine.p.bank = 2147483647 - 4999;
  rig.machine.p.amountinvested = 10000;
  rig.machine.Fire(rig.machine.CoinsinDown());
  EXPECT_EQ(rig.machine.p.bank, 2147483647 - 4999);
  EXPECT_EQ(rig.machine.p.amountinvested, 10000);
}

TEST(Credit, InsertingDuringFreeSpinsDoesNothing) {
  Rig rig;
  // A freespinmode of -1 marks a running series; the bank stays at the rig's 5000 and no sound
  // plays.
  rig.machine.m.freespinmode = -1;
  rig.machine.Fire(rig.machine.CoinsinDown());
  EXPECT_EQ(rig.machine.p.bank, 5000);
  EXPECT_TRUE(rig.sound.played.empty());
}

TEST(Keyboard, TheSpaceBarSpinsAndOtherKeysHoldItOff) {
  Rig rig;
  rig.NoJackpot();
  rig.Outcome(kNoWin);
  rig.machine.Fire(rig.machine.KeyPress(' '));
  EXPECT_EQ(rig.machine.p.games, 1);
  rig.Settle();
  // Any other key sets the guard that blocks the space bar.
  rig.machine.Fire(rig.machine.KeyPress('A'));
  rig.ui.RunFor(100);
  rig.machine.Fire(rig.machine.KeyPress(' '));  // ignored: the guard holds until a spin completes
  EXPECT_EQ(rig.machine.p.games, 1);
  // This click counts as the second game.
  rig.Spin(kNoWin);  // a spin by click clears the guard
  rig.Settle();
  rig.NoJackpot();
  rig.Outcome(kNoWin);
  rig.machine.Fire(rig.machine.KeyPress(' '));
  EXPECT_EQ(rig.machine.p.games, 3);
}

TEST(Keyboard, TooLittleCreditShowsThePanelEvenDuringAutoplay) {
  Rig rig;
  rig.machine.p.bank = 0;
  rig.machine.m.autoplaying = 10;
  rig.machine.Fire(rig.machine.KeyPress(' '));
  EXPECT_TRUE(rig.ui.Visible({C::pannomoney}));
  EXPECT_TRUE(rig.Played("RESOURCE_ID_103"));
}

struct MemoryNotice : NoticeFlag {
  std::string Read() override { return stored; }
  void Write(const std::string& text) override { stored = text; }
  std::string stored;
};

TEST(Autoplay, TheNoticeShowsOnlyWhileTheStoredFlagIsZero) {
  struct Case { const char* stored; bool shown; };
  // An empty or non-numeric flag behaves like 0 and shows the notice, while -1 or 7 keep it
  // hidden.
  const Case cases[] = {{"", true}, {"0", true}, {"-1", false}, {"7", false}, {"abc", true}};
  for (const Case& c : cases) {
    Rig rig;
    MemoryNotice notice;
    notice.stored = c.stored;
    rig.machine.notice = &notice;
    rig.NoJackpot();
    rig.Outcome(kNoWin);
    rig.machine.Fire(rig.machine.AutoplayOnDown());
    EXPECT_EQ(rig.ui.informed.size(), c.shown ? 1u : 0u) << c.stored;
    // Every case stores -1 afterwards, so the notice shows at most once.
    EXPECT_EQ(notice.stored, "-1");
  }
}

TEST(Autoplay, SpinsByItselfAfterItsPause) {
  Rig rig;
  rig.NoJackpot();
  rig.Outcome(kNoWin);
  rig.machine.Fire(rig.machine.AutoplayOnDown());
  EXPECT_EQ(rig.machine.p.games, 1);
  EXPECT_FALSE(rig.ui.At(C::paylines, 1).enabled);
  rig.NoJackpot();
  rig.Outcome(kWin10);
  // The second spin comes from autoplay alone, within 10000 on the virtual clock.
  rig.ui.RunUntil([&] { return rig.machine.p.games == 2; }, 10000);
  EXPECT_EQ(rig.machine.p.games, 2);
  EXPECT_FALSE(rig.ui.At(C::doublebutton).enabled);  // no gamble during autoplay
  rig.machine.Fire(rig.machine.AutoplayOffDown());
  // After AutoplayOff no further spin comes within 5000, and the lines buttons work again.
  rig.ui.RunFor(5000);
  EXPECT_EQ(rig.machine.p.games, 2);
  EXPECT_TRUE(rig.ui.At(C::paylines, 1).enabled);
}

}  // namespace
}  // namespace tavvy::testing

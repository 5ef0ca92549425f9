// Free-spin series played on the virtual clock, from the award to collection.
#include <gtest/gtest.h>

#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

// Awards a series from the base game and plays it until it waits for
// collection; `next` scripts each free spin when it draws.
template <class Next>
void PlaySeries(Rig& rig, const Stops& award, Next next) {
  rig.NoJackpot();
  rig.Outcome(award, 1);
  int spin = 0;
  rig.random.onEmpty = [&] { next(rig, ++spin); };
  rig.machine.Fire(rig.machine.StartSpin());
  ASSERT_TRUE(rig.ui.RunUntil([&] { return rig.ui.Visible({C::takewin}); }, 3600000)) << "series never ended";
  rig.random.onEmpty = nullptr;
}

TEST(FreeSpins, AnAwardFromTheBaseGameWaitsInTheSeriesTotal) {
  Rig rig;
  rig.NoJackpot();
  rig.Outcome(kThreeWells, 1);
  rig.machine.Fire(rig.machine.StartSpin());
  const auto& m = rig.machine.m;
  EXPECT_EQ(rig.machine.p.bank, 5000 - 25);
  EXPECT_EQ(rig.machine.p.howmanyspins, 1);
  EXPECT_EQ(m.freespinwin, 125);
  EXPECT_EQ(m.freespinsawarded, 11);
  EXPECT_FALSE(rig.ui.At(C::doublebutton).enabled);
  EXPECT_FALSE(rig.ui.Visible({C::panfreespin}));
  EXPECT_TRUE(rig.ui.TimerRunning(Timer::tmrdice));
}

TEST(FreeSpins, ElevenSpinsPlayThemselvesWithoutBetsAndAreCollected) {
  Rig rig;
  std::vector<std::string> left;
  PlaySeries(rig, kThreeWells, [&](Rig& r, int) {
    left.push_back(r.ui.Text(C::spinsleft));
    r.Outcome(kWin10);
  });
  const auto& m = rig.machine.m;
  EXPECT_EQ(m.freespinsused, 11);
  EXPECT_EQ(m.freespinmode, 0);
  EXPECT_EQ(rig.machine.p.games, 1);
  EXPECT_EQ(rig.machine.p.wager, 25);
  EXPECT_EQ(m.freespinwin, 125 + 11 * 10);
  EXPECT_EQ(rig.machine.p.total, 125 + 11 * 10);
  EXPECT_EQ(rig.ui.Text(C::spinsleft), "0");
  EXPECT_TRUE(rig.ui.Visible({C::spinscomplete}));
  EXPECT_EQ(rig.music.log, (std::vector<std::string>{"open", "play"}));
  EXPECT_EQ(left.front(), "10");
  rig.machine.Fire(rig.machine.TakeWin());
  EXPECT_EQ(rig.machine.p.bank, 5000 - 25 + 125 + 110);
  EXPECT_EQ(m.collectedwin, 235);
  EXPECT_EQ(m.freespinwin, 0);
  EXPECT_TRUE(rig.ui.Visible({C::panfreespin}));
  EXPECT_TRUE(rig.ui.KeyPreview());
  EXPECT_EQ(rig.music.log.back(), "close");
}

TEST(FreeSpins, AReTriggerAddsSpinsAndAThirdIsRedrawn) {
  Rig rig;
  std::vector<int> awarded;
  PlaySeries(rig, kThreeWells, [&](Rig& r, int spin) {
    awarded.push_back(r.machine.m.freespinsawarded);
    if (spin == 3) {
      r.Outcome(kFourWells, 1);  // first re-trigger: +16
    } else if (spin == 5) {
      r.Outcome(kThreeWells, 1);  // second: +11
    } else if (spin == 7) {
      r.Draws(kThreeWells);  // a third is voided before its payout draw...
      r.Outcome(kNoWin);     // ...and drawn again
    } else {
      r.Outcome(kNoWin);
    }
  });
  const auto& m = rig.machine.m;
  EXPECT_EQ(m.freespinsawarded, 11 + 16 + 11);
  EXPECT_EQ(m.freespinsused, 38);
  EXPECT_EQ(rig.machine.p.howmanyspins, 1);
  EXPECT_EQ(m.freespinwin, 125 + 250 + 125);
  EXPECT_EQ(m.retriggers, 0);
}

TEST(FreeSpins, AReTriggerVoidedByThePayoutLevelGivesItsCountBack) {
  Rig rig;
  rig.machine.m.freespinmode = -1;
  rig.machine.m.freespinsawarded = 11;
  rig.machine.m.retriggers = 1;
  rig.ui.keyPreview = true;
  rig.NoJackpot();
  rig.Outcome(kFourWells, 3);  // pays 250 > 50: voided
  rig.Outcome(kNoWin);
  rig.machine.Fire(rig.machine.StartSpin());
  EXPECT_EQ(rig.machine.m.retriggers, 1);
  EXPECT_EQ(rig.machine.m.freespinsawarded, 11);
  EXPECT_EQ(rig.machine.p.total, 0);
}

TEST(FreeSpins, ExitMidSeriesPaysTheWholeTotal) {
  Rig rig;
  rig.NoJackpot();
  rig.Outcome(kThreeWells, 1);
  rig.machine.Fire(rig.machine.StartSpin());
  rig.machine.PayOutstanding();
  EXPECT_EQ(rig.machine.p.bank, 5000 - 25 + 125);
  EXPECT_EQ(rig.machine.m.freespinwin, 0);
}

TEST(ExitDuringSettlement, KeepsTheDrawnWin) {
  Rig rig;
  rig.NoJackpot();
  rig.Outcome(kWin250, 1);
  int bankAtExit = -1;
  // An exit arriving at the first point where events run after the bet was taken.
  std::function<void()> exitWhenBetTaken = [&] {
    if (rig.machine.p.games == 1) {
      rig.machine.PayOutstanding();
      bankAtExit = rig.machine.p.bank;
    } else {
      rig.ui.Post(exitWhenBetTaken);
    }
  };
  rig.ui.Post(exitWhenBetTaken);
  rig.machine.Fire(rig.machine.StartSpin());
  EXPECT_EQ(bankAtExit, 5000 - 25 + 250);
  // Paid once: the settlement that goes on afterwards adds nothing more.
  EXPECT_EQ(rig.machine.p.bank, 5000 - 25 + 250);
}

}  // namespace
}  // namespace tavvy::testing

// The jackpot feature: the 1-in-300 draw, the race and the prizes.
#include <gtest/gtest.h>

#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

// Starts the feature and scripts the race so that the given horses run at
// full stride and the others stand still.
void Race(Rig& rig, std::vector<int> fast) {
  // A scripted first draw of 1 out of 300 starts the jackpot feature instead of a base-game spin.
  rig.random.queue.push_back(Rig::For(1, 300));
  // Each time the script runs dry, ten more draws are queued, one per horse in order 1 to 10:
  // 0.999 for the listed horses and 0.0 for the rest. `fast` is captured by value because the
  // vector parameter ends with this function.
  rig.random.onEmpty = [&rig, fast] {
    for (int horse = 1; horse <= 10; ++horse)
      rig.random.queue.push_back(std::find(fast.begin(), fast.end(), horse) != fast.end() ? 0.999 : 0.0);
  };
  rig.machine.Fire(rig.machine.StartSpin());
}

// The feature starts with a bank of 0, and neither games nor wager change. Only the jackpot draw
// is consumed before the race is set up.
TEST(Jackpot, TheFeatureTakesNoBetAndSetsUpTheRace) {
  Rig rig;
  rig.machine.p.bank = 0;  // too little credit does not stop it
  Race(rig, {5});
  EXPECT_EQ(rig.machine.p.games, 0);
  EXPECT_EQ(rig.machine.p.wager, 0);
  EXPECT_TRUE(rig.Played("RESOURCE_ID_139"));
  EXPECT_FALSE(rig.ui.KeyPreview());
  EXPECT_EQ(rig.ui.now, 2200);
  // The horses are placed once the decide timer is running.
  rig.ui.RunUntil([&] { return rig.ui.TimerRunning(Timer::tmrdecidejackpot); });
  EXPECT_FALSE(rig.ui.Visible({C::panfreespin}));
  EXPECT_TRUE(rig.ui.Visible({C::jackpotframe}));
  EXPECT_EQ(rig.ui.At(C::jackpotframe).picture, (ImageRef{ImageList::ImageListbacks, 1}));
  // Every lane starts at left 1000 and steps 550 down per horse: horse 1 sits at top 800 and horse
  // 10 at 5750.
  for (int horse = 1; horse <= 10; ++horse) {
    EXPECT_TRUE(rig.ui.At(C::horse, horse).visible);
    EXPECT_EQ(rig.ui.At(C::horse, horse).left, 1000);
    EXPECT_EQ(rig.ui.At(C::horse, horse).top, 550 * horse + 250);
  }
}

// Horses 5, 8 and 1 pay the grand, major and minor pools. Horses 3 and 6 pay a multiple of the
// total bet, which is the line bet times 25 lines: 20 x 25 x 100 = 50000 and 2 x 25 x 50 = 2500.
// Only the pool prizes count in the won counters.
TEST(Jackpot, TheWinningLanePaysItsPrize) {
  struct Case { const char* name; std::vector<int> fast; int linebet; int paid; int jackpotsWon; };
  const Case cases[] = {
      {"grand", {5}, 1, 200500, 1},
      {"major", {8}, 1, 20500, 1},
      {"minor", {1}, 1, 2500, 1},
      {"100 x the bet", {3}, 20, 50000, 0},
      {"50 x the bet", {6}, 2, 2500, 0},
      {"a tie goes to the higher horse", {3, 8}, 1, 20500, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    auto& p = rig.machine.p;
    p.grand = 200500;
    p.major = 20500;
    p.minor = 2500;
    rig.machine.m.linebet = static_cast<std::int16_t>(c.linebet);
    Race(rig, c.fast);
    // RunUntil returns false if the race never ends, and the checks below would then be
    // meaningless.
    ASSERT_TRUE(rig.ui.RunUntil([&] { return !rig.machine.Racing(); }));
    // Stops refilling horse draws once the race is over.
    rig.random.onEmpty = nullptr;
    // The prize goes to the bank and the jackpot bank but not to p.total, which stays 0.
    EXPECT_EQ(p.bank, 5000 + c.paid);
    EXPECT_EQ(p.jackpotbank, c.paid);
    EXPECT_EQ(rig.machine.m.lastjackpot, c.paid);
    EXPECT_EQ(p.grandwon + p.majorwon + p.minorwon, c.jackpotsWon);
    EXPECT_TRUE(rig.Played("RESOURCE_ID_141 looped"));
    EXPECT_EQ(rig.sound.played.back(), "RESOURCE_ID_154");
    EXPECT_TRUE(rig.ui.Visible({C::panfreespin}));
    EXPECT_FALSE(rig.ui.Visible({C::jackpotframe}));
    EXPECT_TRUE(rig.ui.Visible({C::Picture, 3}));
    EXPECT_EQ(p.total, 0);
  }
}

TEST(Jackpot, AWonJackpotStartsAgainFromItsMinimum) {
  Rig rig;
  rig.machine.p.grand = 234560;
  Race(rig, {5});
  rig.ui.RunUntil([&] { return !rig.machine.Racing(); });
  rig.random.onEmpty = nullptr;
  // The won grand drops back to 200000, shown as "$ 2000" since amounts are held in cents. The
  // bank still receives the full 234560.
  EXPECT_EQ(rig.machine.p.grand, 200000);
  EXPECT_EQ(rig.machine.p.grandwon, 1);
  EXPECT_EQ(rig.ui.Text(C::lblgrand), "$ 2000");
  EXPECT_EQ(rig.machine.p.bank, 5000 + 234560);
}

TEST(Jackpot, AutoplayPausesForTheRaceAndGoesOnAfterIt) {
  Rig rig;
  // Autoplay is running with its timer active when the jackpot draw hits.
  rig.machine.m.autoplaying = 10;
  rig.ui.StartTimer(Timer::tmrautospin);
  Race(rig, {1});
  EXPECT_FALSE(rig.ui.TimerRunning(Timer::tmrautospin));
  rig.ui.RunUntil([&] { return !rig.machine.Racing(); });
  rig.random.onEmpty = nullptr;
  EXPECT_TRUE(rig.ui.TimerRunning(Timer::tmrautospin));
}

TEST(Jackpot, AnExitWhileTheWinnerFlashesKeepsThePrize) {
  Rig rig;
  rig.machine.p.minor = 3000;
  Race(rig, {10});
  rig.ui.RunUntil([&] { return rig.ui.TimerRunning(Timer::tmrflashwinner); });
  rig.random.onEmpty = nullptr;
  // Paying out while the winner flashes credits the 3000 minor and resets the pool to 2000. A
  // second call finds nothing left to pay.
  rig.machine.PayOutstanding();
  EXPECT_EQ(rig.machine.p.bank, 5000 + 3000);
  EXPECT_EQ(rig.machine.p.minor, 2000);
  rig.machine.PayOutstanding();  // paid once only
  EXPECT_EQ(rig.machine.p.bank, 5000 + 3000);
}

}  // namespace
}  // namespace tavvy::testing

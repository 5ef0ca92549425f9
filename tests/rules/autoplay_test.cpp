// Autoplay's limits: with none set it plays on as it always did; each limit
// the player set ends it as AUTO OFF would, at the next spin it would start.
#include <gtest/gtest.h>

#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

struct Limit {
  const char* name;
  std::function<void(Player&)> set;
  std::vector<Stops> spins;  // what the spins draw, in turn; the last repeats
  int played;                // spins autoplay plays before it stops
  const char* told;          // the notice that says why, when it stops
};

TEST(AutoplayLimits, EachLimitEndsAutoplayAndNoneKeepsItGoing) {
  const Limit limits[] = {
      // Small wins: twenty spins without a win would bring the real-money popup, which ends autoplay.
      {"none", [](Player&) {}, {kWin10}, 30, nullptr},
      {"after 10 spins", [](Player& p) { p.autostopspins = 10; }, {kNoWin}, 10,
       "Autoplay stopped after 10 spins, the limit you set."},
      {"after 1 spin", [](Player& p) { p.autostopspins = 1; }, {kNoWin}, 1,
       "Autoplay stopped after 1 spin, the limit you set."},
      {"balance fallen by 100", [](Player& p) { p.autostoploss = 100; }, {kNoWin}, 4,
       "Autoplay stopped: the balance fell by $ 1 since it began, reaching your limit of $ 1."},
      {"a win above 200", [](Player& p) { p.autostopwin = 200; }, {kNoWin, kNoWin, kWin250, kNoWin}, 3,
       "Autoplay stopped after a single win of $ 2.5, above your limit of $ 2."},
      {"a win of 250 or less plays on", [](Player& p) { p.autostopwin = 250; }, {kWin225, kWin250, kWin10}, 30, nullptr},
  };
  for (const Limit& limit : limits) {
    SCOPED_TRACE(limit.name);
    Rig rig;
    rig.machine.m.autoplaynotice = -1;
    limit.set(rig.machine.p);
    std::size_t next = 0;
    rig.random.onEmpty = [&] {
      rig.NoJackpot();
      rig.Outcome(limit.spins[std::min(next++, limit.spins.size() - 1)], 1);
    };
    rig.machine.Fire(rig.machine.AutoplayOnDown());
    rig.ui.RunUntil([&] { return rig.machine.m.autoplaying == 0 || rig.machine.p.games >= 30; }, 3600000);
    rig.random.onEmpty = nullptr;
    rig.random.queue.clear();
    EXPECT_EQ(rig.machine.p.games, limit.played);
    if (limit.played < 30) {
      EXPECT_EQ(rig.machine.m.autoplaying, 0);
      EXPECT_TRUE(rig.ui.Visible({C::autoplayon}));
      EXPECT_FALSE(rig.ui.Visible({C::autoplayoff}));
      EXPECT_TRUE((rig.ui.At(C::betperline, 1).enabled));
    }
    EXPECT_EQ(rig.ui.noticed, limit.told ? std::vector<std::string>{limit.told} : std::vector<std::string>{});
  }
}

// AUTO ON pressed while a manual spin turns: autoplay counts its own spins
// from the next one, and that spin's win is no autoplay win.
TEST(AutoplayLimits, AManualSpinInFlightIsNotAutoplays) {
  const struct {
    const char* name;
    std::function<void(Player&)> set;
    Stops manual;
    int games;  // the manual spin and autoplay's
  } cases[] = {
      {"spin limit", [](Player& p) { p.autostopspins = 5; }, kNoWin, 1 + 5},
      {"win limit", [](Player& p) { p.autostopwin = 200; }, kWin250, 1 + 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.machine.m.autoplaynotice = -1;
    c.set(rig.machine.p);
    int spin = 0;
    rig.random.onEmpty = [&] {
      rig.NoJackpot();
      rig.Outcome(spin++ == 0 ? c.manual : kWin10, 1);
    };
    bool pressed = false;
    rig.ui.Loop().onSuspend = [&](Scheduler::Suspension) {
      if (pressed || rig.machine.p.games != 1) return;
      pressed = true;
      rig.machine.Fire(rig.machine.AutoplayOnDown());
    };
    rig.machine.Fire(rig.machine.StartSpin());
    rig.ui.RunUntil([&] { return (pressed && rig.machine.m.autoplaying == 0) || rig.machine.p.games >= 1 + 5; }, 3600000);
    rig.ui.Loop().onSuspend = nullptr;
    rig.random.onEmpty = nullptr;
    rig.random.queue.clear();
    ASSERT_TRUE(pressed);
    EXPECT_EQ(rig.machine.p.games, c.games);
  }
}

// AUTO OFF and the space bar in the same moment between autoplay's spins:
// the space bar plays the next spin by hand, and the one after it too.
TEST(AutoplayLimits, SpaceWithAutoOffBetweenSpinsPlays) {
  Rig rig;
  rig.machine.m.autoplaynotice = -1;
  rig.random.onEmpty = [&] {
    rig.NoJackpot();
    rig.Outcome(kNoWin, 1);
  };
  rig.machine.Fire(rig.machine.AutoplayOnDown());
  // Both come while a timer's handler runs between two spins: they wait
  // for their turn together.
  int games = 0;
  rig.ui.Loop().onSuspend = [&](Scheduler::Suspension) {
    if (games || rig.machine.p.games < 2 || rig.machine.CurrentPhase() != Phase::Ready) return;
    games = rig.machine.p.games;
    rig.machine.Fire(rig.machine.AutoplayOffDown());
    rig.machine.Fire(rig.machine.KeyPress(' '));
  };
  ASSERT_TRUE(rig.ui.RunUntil([&] { return games > 0; }));
  rig.ui.Loop().onSuspend = nullptr;
  const auto played = [&](int n) {
    return rig.ui.RunUntil([&] { return rig.machine.p.games == n && rig.ui.Loop().Idle() && rig.ui.KeyPreview(); }, 60000);
  };
  EXPECT_TRUE(played(games + 1));
  EXPECT_EQ(rig.machine.m.autoplaying, 0);
  rig.machine.Fire(rig.machine.KeyPress(' '));
  EXPECT_TRUE(played(games + 2));
  rig.random.onEmpty = nullptr;
  rig.random.queue.clear();
}

// The reality check holds autoplay, and every timer of the game, until the
// player acknowledges it; autoplay then goes on.
TEST(RealityCheck, AutoplayWaitsForItsAnswer) {
  Rig rig;
  rig.machine.m.autoplaynotice = -1;
  rig.random.onEmpty = [&] {
    rig.NoJackpot();
    rig.Outcome(kWin10, 1);
  };
  rig.machine.Fire(rig.machine.AutoplayOnDown());
  ASSERT_TRUE(rig.ui.RunUntil([&] { return rig.machine.p.games >= 3 && rig.ui.Loop().Idle(); }));
  rig.ui.holdNotices = true;
  rig.machine.Fire(rig.machine.RealityCheck("Reality check"));
  const int games = rig.machine.p.games;
  rig.ui.RunFor(600000);
  EXPECT_EQ(rig.ui.noticed, std::vector<std::string>{"Reality check"});
  EXPECT_EQ(rig.machine.p.games, games);
  EXPECT_NE(rig.machine.m.autoplaying, 0);
  rig.ui.Loop().Answered();
  EXPECT_TRUE(rig.ui.RunUntil([&] { return rig.machine.p.games > games; }));
  EXPECT_NE(rig.machine.m.autoplaying, 0);
  rig.random.onEmpty = nullptr;
}

TEST(AutoplayLimits, FreeSpinsWonEndAutoplayOnceTheSeriesIsCollected) {
  Rig rig;
  rig.machine.m.autoplaynotice = -1;
  rig.machine.p.autostopseries = -1;
  int spin = 0;
  rig.random.onEmpty = [&] {
    if (spin++ == 0) rig.NoJackpot();
    rig.Outcome(spin == 1 ? kThreeWells : kNoWin, 1);
    if (spin > 12) rig.NoJackpot();
  };
  rig.machine.Fire(rig.machine.AutoplayOnDown());
  ASSERT_TRUE(rig.ui.RunUntil([&] { return rig.machine.m.autoplaying == 0; }, 3600000));
  rig.random.onEmpty = nullptr;
  rig.random.queue.clear();
  EXPECT_EQ(rig.machine.p.games, 1);
  EXPECT_EQ(rig.machine.m.freespinsawarded, 0);  // collected by autoplay, as ever
  EXPECT_EQ(rig.machine.p.bank, 5000 - 25 + 125);
}

// A free-spin series is one win for the single-win limit, paid as it is collected.
TEST(AutoplayLimits, ASeriesAboveTheSingleWinLimitEndsAutoplay) {
  Rig rig;
  rig.machine.m.autoplaynotice = -1;
  rig.machine.p.autostopwin = 150;  // above the scatter pay that starts the series
  int spin = 0;
  rig.random.onEmpty = [&] {
    if (spin++ == 0) rig.NoJackpot();
    rig.Outcome(spin == 1 ? kThreeWells : kWin10, 1);
    if (spin > 12) rig.NoJackpot();
  };
  rig.machine.Fire(rig.machine.AutoplayOnDown());
  rig.ui.RunUntil([&] { return rig.machine.m.autoplaying == 0 || rig.machine.p.games >= 5; }, 3600000);
  rig.random.onEmpty = nullptr;
  rig.random.queue.clear();
  EXPECT_EQ(rig.machine.p.games, 1);
  EXPECT_EQ(rig.machine.m.autoplaying, 0);
}

}  // namespace
}  // namespace tavvy::testing

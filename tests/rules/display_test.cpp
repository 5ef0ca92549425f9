// The winning-line display and the scatter flash, tick by tick.
#include <gtest/gtest.h>

#include "rules/linedisplay.h"
#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

// A machine showing a settled result: the given lines won with the given runs.
Rig& Winning(Rig& rig, std::initializer_list<std::pair<int, int>> lines) {
  auto& m = rig.machine.m;
  m.winningline.fill(0);
  m.linecells.fill(0);
  for (auto [line, run] : lines) {
    m.winningline[line] = static_cast<std::int16_t>(line);
    m.linecells[line] = static_cast<std::int16_t>(run);
  }
  m.blinkphase = 26;
  rig.ui.StopTimer(Timer::tmrtick);
  rig.ui.StartTimer(Timer::tmrlineflash);
  return rig;
}

struct Seen { int line; bool lit; };
std::vector<Seen> Watch(Rig& rig, int ticks) {
  std::vector<Seen> seen;
  rig.ui.onTick = [&](Timer t) {
    return Then(rig.machine.OnTimer(t), [&, t] {
      if (t != Timer::tmrlineflash) return;
      const int line = rig.machine.m.showline;
      seen.push_back({line, rig.ui.At(C::Lineflash, 1).visible});
      EXPECT_EQ(rig.ui.At(C::lin, line).visible, !seen.back().lit);
    });
  };
  rig.ui.RunUntil([&] { return static_cast<int>(seen.size()) >= ticks; });
  return seen;
}

TEST(LineDisplay, ShowsEachWinningLineForFiveTicksInTurn) {
  Rig rig;
  const auto seen = Watch(Winning(rig, {{3, 3}, {7, 4}}), 20);
  std::vector<int> lines;
  std::vector<bool> lit;
  for (const Seen& s : seen) {
    lines.push_back(s.line);
    lit.push_back(s.lit);
  }
  EXPECT_EQ(lines, (std::vector<int>{3, 3, 3, 3, 3, 7, 7, 7, 7, 7, 3, 3, 3, 3, 3, 7, 7, 7, 7, 7}));
  // The first tick after a spin is dark; then lit, dark, lit, dark, dark per line.
  EXPECT_EQ(std::vector<bool>(lit.begin(), lit.begin() + 10),
            (std::vector<bool>{false, true, false, true, false, true, false, true, false, false}));
}

TEST(LineDisplay, LightsOnlyTheRunAndShowsTheCatInIt) {
  Rig rig;
  rig.machine.m.outcome = OutcomeOf({2, 13, 3, 1, 1});  // reel 2 shows cats in rows 1 and 2
  Winning(rig, {{1, 3}});
  Watch(rig, 2);
  // Line 1 crosses cells 2, 5, 8, 11, 14; a run of 3 lights reels 1 to 3.
  for (int cell : {2, 5, 8}) EXPECT_TRUE(rig.ui.At(C::flasher, cell).visible) << cell;
  for (int cell : {11, 14}) EXPECT_FALSE(rig.ui.At(C::flasher, cell).visible) << cell;
  EXPECT_EQ(rig.ui.At(C::flasher, 5).picture, (ImageRef{ImageList::ImageList2, 2}));
  const PaylineDrawing& drawing = WinningLineDrawing(1);
  EXPECT_EQ(rig.ui.At(C::Lineflash, 1).segment, drawing.segments[0]);
  EXPECT_EQ(rig.ui.At(C::Lineflash, 1).colour, (Rgb{0, 255, 255}));
  EXPECT_FALSE(rig.ui.At(C::lin, 26).visible);  // line 1 blinks both its markers
}

TEST(LineDisplay, AScatterOnlyWinStopsAtTheFirstTick) {
  Rig rig;
  Winning(rig, {});
  rig.ui.RunFor(150);
  EXPECT_FALSE(rig.ui.TimerRunning(Timer::tmrlineflash));
  EXPECT_FALSE(rig.ui.At(C::Lineflash, 1).visible);
}

TEST(ScatterFlash, AnimatesTheWellCellsAndCountsTicksWhileNoLineShows) {
  Rig rig;
  rig.machine.m.outcome = OutcomeOf({1, 2, 2, 1, 9});  // wells on reels 1 and 5
  rig.ui.StopTimer(Timer::tmrtick);
  rig.ui.StartTimer(Timer::Timerscatters);
  rig.ui.RunFor(100 * 23 + 50);
  EXPECT_EQ(rig.machine.m.scatterframe, 23);
  EXPECT_EQ(rig.machine.m.ticks, 23);
  for (int cell : {1, 13}) {
    EXPECT_TRUE(rig.ui.At(C::flasher, cell).visible);
    EXPECT_EQ(rig.ui.At(C::flasher, cell).picture, (ImageRef{ImageList::ImageList1, 23}));
  }
  rig.ui.RunFor(100);
  EXPECT_EQ(rig.machine.m.scatterframe, 1);
  EXPECT_EQ(rig.ui.At(C::flasher, 2).visible, false);
}

}  // namespace
}  // namespace tavvy::testing

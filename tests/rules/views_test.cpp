// The payline and pay-table views.
#include <gtest/gtest.h>

#include <optional>

#include "rules/linedisplay.h"
#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

// The height at x of the first segment that spans x.
std::optional<double> HeightAt(std::span<const Segment> segments, double x) {
  // Vertical segments are skipped, which avoids dividing by zero. The height is interpolated
  // linearly: on (0,0)-(100,200), x = 25 gives 0 + 200 * 25 / 100 = 50.
  for (const Segment& s : segments) {
    const double left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2);
    if (x < left || x > right || s.x1 == s.x2) continue;
    return s.y1 + (s.y2 - s.y1) * (x - s.x1) / (s.x2 - s.x1);
  }
  return std::nullopt;
}

TEST(Views, EveryHoveredLineCrossesItsCellsAtTheReelCentres) {
  // These are the x of each reel's centre and the y bounds of each row. Row r spans kRowTop[r] to
  // kRowTop[r + 1], so LineRow must return a value below 4.
  constexpr double kCentres[] = {1958, 3978, 5998, 8038, 10078};
  constexpr int kRowTop[] = {0, 720, 2595, 4470, 6345};
  for (int marker = 1; marker <= 26; ++marker) {
    const int line = marker == 26 ? 1 : marker;
    for (int reel = 1; reel <= 5; ++reel) {
      // Near the centre: a few lines leave a pixel's gap right at it.
      auto y = HeightAt(HoverSegments(marker), kCentres[reel - 1]);
      // The first offset that hits a segment wins, and the later one is then skipped.
      for (double dx : {-20.0, 20.0})
        if (!y) y = HeightAt(HoverSegments(marker), kCentres[reel - 1] + dx);
      ASSERT_TRUE(y.has_value()) << "marker " << marker << " reel " << reel;
      const int row = LineRow(line, reel);
      EXPECT_GE(*y, kRowTop[row]) << "marker " << marker << " reel " << reel;
      EXPECT_LE(*y, kRowTop[row + 1]) << "marker " << marker << " reel " << reel;
    }
  }
}

TEST(Views, HoveringAMarkerDrawsItsLineAndHidesTheRest) {
  Rig rig;
  // The paylines view hides the reels and the free-spin panel, enables the markers and turns key
  // preview off.
  rig.machine.Fire(rig.machine.ViewpaylinesClick());
  EXPECT_FALSE(rig.ui.Visible({C::Picture, 1}));
  EXPECT_FALSE(rig.ui.Visible({C::panfreespin}));
  EXPECT_TRUE(rig.ui.At(C::lin, 14).enabled);
  EXPECT_FALSE(rig.ui.KeyPreview());
  rig.machine.LinMouseMove(14);
  // Hovering marker 14 shows six flash segments. Hovering marker 2 then hides all but the first,
  // so hovering replaces what was drawn before.
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(rig.ui.At(C::Lineflash, i).visible) << i;
  rig.machine.LinMouseMove(2);
  EXPECT_TRUE(rig.ui.At(C::Lineflash, 1).visible);
  for (int i = 2; i <= 6; ++i) EXPECT_FALSE(rig.ui.At(C::Lineflash, i).visible) << i;
  EXPECT_EQ(rig.ui.At(C::Lineflash, 1).colour, (Rgb{0, 255, 0}));
  rig.machine.LinMouseMove(26);
  // A single horizontal segment at y 3825, which falls within the row spanning 2595 to 4470.
  EXPECT_EQ(rig.ui.At(C::Lineflash, 1).segment, (Segment{870, 3825, 11165, 3825}));
  EXPECT_EQ(rig.ui.At(C::Lineflash, 1).colour, (Rgb{0, 255, 255}));

  // Leaving the view restores the reels and the panel, disables every marker except 26, and
  // restarts the line flash.
  rig.machine.Btnreturn2gameClick();
  EXPECT_TRUE(rig.ui.Visible({C::Picture, 1}));
  EXPECT_TRUE(rig.ui.Visible({C::panfreespin}));
  EXPECT_FALSE(rig.ui.At(C::lin, 14).enabled);
  EXPECT_TRUE(rig.ui.At(C::lin, 26).enabled);
  EXPECT_FALSE(rig.ui.At(C::Lineflash, 1).visible);
  EXPECT_TRUE(rig.ui.TimerRunning(Timer::tmrlineflash));
}

TEST(Views, ThePayTableCoversTheReelsUntilItIsLeft) {
  Rig rig;
  rig.machine.MnuviewpaytableClick();
  EXPECT_TRUE(rig.ui.Visible({C::jackpotframe}));
  EXPECT_EQ(rig.ui.At(C::jackpotframe).picture, (ImageRef{ImageList::ImageListbacks, 2}));
  EXPECT_TRUE(rig.ui.Visible({C::btnunloadpays}));
  EXPECT_FALSE(rig.ui.Visible({C::panfreespin}));
  // Opening the pay table plays exactly one sound.
  EXPECT_EQ(rig.sound.played, (std::vector<std::string>{"RESOURCE_ID_128"}));
  rig.machine.BtnunloadpaysClick();
  EXPECT_FALSE(rig.ui.Visible({C::jackpotframe}));
  EXPECT_TRUE(rig.ui.Visible({C::Picture, 5}));
  EXPECT_TRUE(rig.ui.Visible({C::panfreespin}));
  EXPECT_TRUE(rig.ui.TimerRunning(Timer::tmrlineflash));
}

TEST(Views, NothingOpensDuringFreeSpins) {
  Rig rig;
  // With this free-spin mode set, none of the four entry points opens anything or plays a sound.
  rig.machine.m.freespinmode = -1;
  rig.machine.MnuviewpaytableClick();
  rig.machine.OpenSideMenu();
  rig.machine.AboutClick();
  rig.machine.BtnopenmenuDown();
  EXPECT_FALSE(rig.ui.Visible({C::jackpotframe}));
  EXPECT_FALSE(rig.ui.Visible({C::menupic}));
  EXPECT_TRUE(rig.ui.Visible({C::btnopenmenu}));
  EXPECT_TRUE(rig.sound.played.empty());
  EXPECT_FALSE(rig.ui.windows[static_cast<int>(Window::abouttavvy)]);
  EXPECT_FALSE(rig.ui.windows[static_cast<int>(Window::tavvyoptions)]);
}

TEST(SideMenu, OpeningItWithdrawsAnOfferedGamble) {
  Rig rig;
  // The gamble is offered before the menu opens. Closing the menu does not offer it again.
  rig.ui.Enable({C::doublebutton}, true);
  rig.machine.OpenSideMenu();
  EXPECT_TRUE(rig.ui.Visible({C::menupic}));
  EXPECT_FALSE(rig.ui.At(C::doublebutton).enabled);
  rig.machine.CloseSideMenu();
  EXPECT_FALSE(rig.ui.Visible({C::menupic}));
  EXPECT_FALSE(rig.ui.At(C::doublebutton).enabled);
  // While autoplay is counting, the menu stays shut.
  rig.machine.m.autoplaying = 10;
  rig.machine.OpenSideMenu();
  EXPECT_FALSE(rig.ui.Visible({C::menupic}));
}

}  // namespace
}  // namespace tavvy::testing

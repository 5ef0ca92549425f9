// The payline view, the pay-table view, and paylines drawn by hovering their
// markers.
#include <array>

#include "rules/linedisplay.h"
#include "rules/machine.h"

namespace tavvy {
namespace {

using C = Ctl;

// Drawn for the empty reel apertures: the same cells and colours as the
// winning-line display, at heights that tell lines sharing a row apart.
constexpr Segment h1[] = {{870, 3500, 11165, 3500}};
constexpr Segment h2[] = {{870, 1600, 11165, 1600}};
constexpr Segment h3[] = {{870, 5400, 11165, 5400}};
constexpr Segment h4[] = {{6030, 5450, 990, 675}, {6030, 5450, 11165, 675}};
constexpr Segment h5[] = {{6030, 1530, 1035, 6390}, {6030, 1530, 11165, 6390}};
constexpr Segment h6[] = {{870, 1600, 4000, 1600}, {4000, 1600, 6030, 3500}, {6030, 3500, 8000, 1600}, {8000, 1600, 11165, 1600}};
constexpr Segment h7[] = {{870, 5450, 4000, 5450}, {4000, 5450, 6030, 3500}, {6030, 3500, 8000, 5450}, {8000, 5450, 11165, 5450}};
constexpr Segment h8[] = {{870, 3500, 2000, 3500}, {1995, 3500, 3960, 1530}, {3960, 1530, 8000, 1530}, {8000, 1530, 9950, 3500}, {10000, 3500, 11165, 3500}};
constexpr Segment h9[] = {{870, 3500, 2000, 3500}, {2000, 3500, 4000, 5450}, {4000, 5450, 8000, 5450}, {8000, 5450, 10000, 3500}, {10000, 3500, 11165, 3500}};
constexpr Segment h10[] = {{870, 3350, 4000, 3350}, {4000, 3350, 6030, 1920}, {6030, 1920, 8000, 3350}, {8000, 3350, 11165, 3350}};
constexpr Segment h11[] = {{870, 4300, 4000, 4300}, {4000, 4300, 6030, 5450}, {6030, 5450, 8000, 4300}, {8000, 4300, 11165, 4300}};
constexpr Segment h12[] = {{870, 2200, 2000, 2200}, {2000, 2200, 4000, 3350}, {4000, 3350, 8000, 3350}, {8000, 3350, 9600, 2200}, {9600, 2200, 11165, 2200}};
constexpr Segment h13[] = {{870, 5450, 2000, 5450}, {2000, 5450, 4000, 4300}, {4000, 4300, 8000, 4300}, {8000, 4300, 9600, 5450}, {9600, 5450, 11165, 5450}};
// Six segments, the most of any marker; LinMouseMove draws into Lineflash controls 1 to 6 and uses
// no seventh.
constexpr Segment h14[] = {{870, 1420, 2000, 1420}, {2000, 1420, 4000, 3825}, {4000, 3825, 6030, 1860}, {6030, 1860, 8000, 3825}, {8000, 3825, 10100, 1420}, {11165, 1420, 10100, 1420}};
constexpr Segment h15[] = {{870, 3500, 2000, 3500}, {1995, 3495, 3870, 1620}, {3915, 1575, 5895, 3555}, {5895, 3555, 7920, 1530}, {7920, 1530, 9855, 3465}, {9900, 3495, 11160, 3495}};
constexpr Segment h16[] = {{870, 5450, 2000, 5450}, {4000, 3825, 2000, 5450}, {4000, 3825, 6030, 5450}, {6030, 5450, 8000, 3825}, {8000, 3825, 10100, 5450}, {10100, 5450, 11165, 5450}};
constexpr Segment h17[] = {{870, 3500, 2000, 3500}, {1995, 3500, 4000, 5490}, {4005, 5490, 5985, 3510}, {6000, 3500, 8005, 5500}, {8000, 5500, 10000, 3510}, {10000, 3510, 11160, 3510}};
constexpr Segment h18[] = {{870, 1920, 2000, 1920}, {2000, 1920, 4000, 5450}, {4000, 5450, 6030, 1860}, {6030, 1860, 8000, 5450}, {8000, 5450, 10100, 1920}, {10100, 1920, 11165, 1920}};
constexpr Segment h19[] = {{870, 5450, 2000, 5450}, {2000, 5450, 4000, 1860}, {4000, 1860, 6030, 5450}, {6030, 5450, 8000, 1860}, {8000, 1860, 10100, 5450}, {10100, 5450, 11165, 5450}};
constexpr Segment h20[] = {{870, 4300, 2000, 4300}, {2000, 4300, 4000, 1860}, {4000, 1860, 6030, 5450}, {6030, 5450, 8000, 1860}, {8000, 1860, 10100, 4300}, {10100, 4300, 11165, 4300}};
constexpr Segment h21[] = {{870, 3350, 2000, 3350}, {2000, 3350, 4000, 5450}, {4000, 5450, 6030, 1890}, {6030, 1890, 8000, 5450}, {8000, 5450, 10100, 3350}, {10100, 3350, 11165, 3350}};
constexpr Segment h22[] = {{870, 3500, 2000, 3500}, {1995, 3495, 3870, 1620}, {3915, 1575, 7920, 5580}, {7929, 5625, 10035, 3510}, {10000, 3510, 11160, 3510}};
constexpr Segment h23[] = {{870, 3500, 2000, 3500}, {1995, 3500, 4000, 5490}, {4005, 5490, 8010, 1485}, {8010, 1485, 10015, 3485}, {10000, 3510, 11160, 3510}};
constexpr Segment h24[] = {{870, 1920, 6030, 1920}, {6030, 1890, 11165, 6500}};
constexpr Segment h25[] = {{870, 5450, 6030, 5450}, {6030, 5450, 11165, 1100}};
constexpr Segment h26[] = {{870, 3825, 11165, 3825}};

// Marker k is entry k - 1.
const std::array<std::span<const Segment>, 26> kHover{
    h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12, h13, h14, h15, h16, h17, h18, h19, h20, h21, h22, h23, h24, h25, h26};

// Hides the gamble's labels and bet buttons, for the payline and pay-table views alike.
void HideGambleTexts(Controls& ui) {
  for (Ctl c : {C::risklab, C::lblsuit, C::gamblewin, C::lblblackred, C::betred, C::betblack, C::cancelbet})
    ui.Show({c}, false);
}

}  // namespace

// There is no range check: only markers 1 to 26 are valid, and LinMouseMove checks that first.
std::span<const Segment> HoverSegments(int marker) { return kHover[marker - 1]; }

void Machine::LinMouseMove(int k) {
  const Turn turn(*this);
  if (k < 1 || k > 26) return;
  // Markers 1 to 25 draw their lines only in the payline view; 26 always does.
  if (k <= kLines && !May(Input::LineHover)) return;
  const auto segments = HoverSegments(k);
  // A marker takes its line's colour from the winning-line display, so hovered and winning lines
  // match.
  const Rgb colour = WinningLineDrawing(k == 26 ? 1 : k).colour;
  const int n = static_cast<int>(segments.size());
  for (int i = 1; i <= n; ++i) {
    ui_.SetLine({C::Lineflash, i}, segments[i - 1], colour);
    ui_.Show({C::Lineflash, i}, true);
  }
  // Hides the strokes a previous marker drew beyond this one's count; for example, after h14's six
  // strokes, hovering marker 1 hides controls 2 to 6.
  for (int i = n + 1; i <= 6; ++i) ui_.Show({C::Lineflash, i}, false);
}

// Stops the line display and autospin, hides the reel pictures and gamble texts, and enables all
// 26 markers so that hovering them draws lines through LinMouseMove.
Task Machine::ViewpaylinesClick() {
  const Turn turn(*this);
  if (!May(Input::PaylineView)) co_return;
  view_ = View::paylines;
  Play(Clip::RESOURCE_ID_128);
  ui_.Show({C::takewin}, false);
  ui_.StopTimer(Timer::tmrlineflash);
  ui_.StopTimer(Timer::tmrautospin);
  ui_.ShowAll(C::Lineflash, false);
  co_await ui_.Events();
  ui_.Show({C::jackpotframe}, false);
  ui_.Enable({C::btnopenmenu}, true);
  ui_.Show({C::panfreespin}, false);
  ui_.ShowAll(C::Picture, false);
  HideGambleTexts(ui_);
  ui_.EnableAll(C::lin, true);
  ui_.ShowAll(C::lin, true);
  co_await ui_.Events();
  ui_.StopTimer(Timer::tmrlineflash);
  ui_.StopTimer(Timer::Timerscatters);
  // Without key preview StartSpin returns at once, so no spin can begin while this view is open.
  ui_.SetKeyPreview(false);
  ui_.Show({C::Btnreturn2game}, true);
  co_await ui_.Events();
  ui_.Show({C::btnunloadpays}, false);
  ui_.Show({C::menupic}, false);
}

// Undoes ViewpaylinesClick: turning key preview back on lets StartSpin pass its first gate, and
// the autospin timer restarts only while autoplay is on.
void Machine::Btnreturn2gameClick() {
  const Turn turn(*this);
  if (!May(Input::ReturnToGame)) return;
  view_ = View::none;
  ui_.StartTimer(Timer::tmrlineflash);
  if (m.autoplaying > kAutoplayOff) ui_.StartTimer(Timer::tmrautospin);
  ui_.ShowAll(C::Lineflash, false);
  ui_.ShowAll(C::reel, true);
  ui_.ShowAll(C::Picture, true);
  ui_.ShowAll(C::flasher, false);
  ui_.Show({C::panfreespin}, true);
  ui_.SetKeyPreview(true);
  ui_.Show({C::Btnreturn2game}, false);
  // Markers stay visible but disabled, as they are in play; marker 26 is only shown and keeps
  // whatever enabled state it had.
  for (int k = 1; k <= kLines; ++k) {
    ui_.Enable({C::lin, k}, false);
    ui_.Show({C::lin, k}, true);
  }
  ui_.Show({C::lin, 26}, true);
}

// Shows the pay table as picture 2 of ImageListbacks in the jackpot frame, with the reel pictures
// and gamble texts hidden and btnunloadpays shown.
void Machine::MnuviewpaytableClick() {
  const Turn turn(*this);
  if (!May(Input::PaytableView)) return;
  view_ = View::paytable;
  Play(Clip::RESOURCE_ID_128);
  ui_.StopTimer(Timer::tmrlineflash);
  // The stopped display's segments would show past the frame's edges.
  ui_.ShowAll(C::Lineflash, false);
  ui_.Show({C::pannomoney}, false);
  ui_.Show({C::panfreespin}, false);
  // Markers are shown but disabled, as they are in play outside the payline view.
  for (int k = 1; k <= kLines; ++k) {
    ui_.Enable({C::lin, k}, false);
    ui_.Show({C::lin, k}, true);
  }
  ui_.Show({C::lin, 26}, true);
  ui_.ShowAll(C::Picture, false);
  HideGambleTexts(ui_);
  ui_.SetPicture({C::jackpotframe}, {ImageList::ImageListbacks, 2});
  ui_.Show({C::jackpotframe}, true);
  ui_.Show({C::btnunloadpays}, true);
  ui_.Show({C::menupic}, false);
  ui_.Show({C::Btnreturn2game}, false);
}

// Undoes MnuviewpaytableClick: it restarts the line display, hides the frame and its exit button,
// and brings back the reel pictures and the free-spin panel.
void Machine::BtnunloadpaysClick() {
  const Turn turn(*this);
  if (!May(Input::ExitPays)) return;
  view_ = View::none;
  ui_.StartTimer(Timer::tmrlineflash);
  Play(Clip::RESOURCE_ID_128);
  ui_.Show({C::pannomoney}, false);
  ui_.Show({C::jackpotframe}, false);
  ui_.Enable({C::btnopenmenu}, true);
  ui_.Show({C::panfreespin}, true);
  ui_.ShowAll(C::Picture, true);
  ui_.Show({C::btnunloadpays}, false);
  ui_.Show({C::Btnreturn2game}, false);
}

}  // namespace tavvy

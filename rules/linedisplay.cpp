// The winning-line display and the scatter flash: the timers that show a
// spin's result after the reels stop.
#include "linedisplay.h"

#include "machine.h"
#include "numbers.h"
#include "speeds.h"

namespace tavvy {
namespace {

using C = Ctl;

// Segments run beneath the reel windows, so during play a line shows only in
// the margins and the gaps between the reels.
constexpr Segment k1[] = {{870, 3825, 11160, 3825}};
constexpr Segment k2[] = {{870, 1920, 11160, 1920}};
constexpr Segment k3[] = {{870, 5750, 11160, 5750}};
constexpr Segment k4[] = {{6000, 5750, 870, 870}, {6000, 5750, 11160, 870}};
constexpr Segment k5[] = {{6000, 1920, 870, 6690}, {6000, 1920, 11160, 6690}};
constexpr Segment k6[] = {{720, 1450, 4000, 1450}, {4000, 1450, 6000, 3850}, {6000, 3850, 8000, 1450}, {8000, 1450, 11160, 1450}};
constexpr Segment k7[] = {{870, 6200, 4000, 6200}, {4000, 6200, 6000, 3850}, {6000, 3850, 8000, 6200}, {8000, 6200, 11160, 6200}};
constexpr Segment k8[] = {{870, 3000, 2000, 3000}, {2000, 3000, 4000, 1920}, {4000, 1920, 8000, 1920}, {8000, 1920, 9600, 3000}, {9600, 3000, 11160, 3000}};
constexpr Segment k9[] = {{870, 4600, 2000, 4600}, {2000, 4600, 4000, 5750}, {4000, 5750, 8000, 5750}, {8000, 5750, 9600, 4600}, {9600, 4600, 11160, 4600}};
constexpr Segment k10[] = {{870, 3350, 4000, 3350}, {4000, 3350, 6000, 1920}, {6000, 1920, 8000, 3350}, {8000, 3350, 11160, 3350}};
constexpr Segment k11[] = {{870, 4300, 4000, 4300}, {4000, 4300, 6000, 5750}, {6000, 5750, 8000, 4300}, {8000, 4300, 11160, 4300}};
constexpr Segment k12[] = {{870, 2200, 2000, 2200}, {2000, 2200, 4000, 3350}, {4000, 3350, 8000, 3350}, {8000, 3350, 9600, 2200}, {9600, 2200, 11160, 2200}};
constexpr Segment k13[] = {{870, 5450, 2000, 5450}, {2000, 5450, 4000, 4300}, {4000, 4300, 8000, 4300}, {8000, 4300, 9600, 5450}, {9600, 5450, 11160, 5450}};
constexpr Segment k14[] = {{870, 1420, 2000, 1420}, {2000, 1420, 4000, 3825}, {4000, 3825, 6000, 1860}, {6000, 1860, 8000, 3825}, {8000, 3825, 10100, 1420}, {11160, 1420, 10100, 1420}};
constexpr Segment k15[] = {{870, 3825, 2000, 3825}, {2000, 3825, 4000, 1860}, {4000, 1860, 6000, 3825}, {6000, 3825, 8000, 1860}, {8000, 1860, 10100, 3825}, {10100, 3825, 11160, 2520}};
constexpr Segment k16[] = {{870, 5750, 2000, 5750}, {4000, 3825, 2000, 5750}, {4000, 3825, 6000, 5750}, {6000, 5750, 8000, 3825}, {8000, 3825, 10100, 5750}, {10100, 5750, 11160, 5750}};
constexpr Segment k17[] = {{870, 3825, 2000, 3825}, {2000, 3825, 4000, 5750}, {4000, 5750, 6000, 3825}, {6000, 3825, 8000, 5750}, {8000, 5750, 10100, 3825}, {10100, 3825, 11160, 5070}};
constexpr Segment k18[] = {{870, 1920, 2000, 1920}, {2000, 1920, 4000, 5750}, {4000, 5750, 6000, 1860}, {6000, 1860, 8000, 5750}, {8000, 5750, 10100, 1920}, {10100, 1920, 11160, 1920}};
constexpr Segment k19[] = {{870, 6200, 2000, 6200}, {2000, 6200, 4000, 1860}, {4000, 1860, 6000, 5750}, {6000, 5750, 8000, 1860}, {8000, 1860, 10100, 6200}, {10100, 6200, 11160, 6200}};
constexpr Segment k20[] = {{870, 4300, 2000, 4300}, {2000, 4300, 4000, 1860}, {4000, 1860, 6000, 5750}, {6000, 5750, 8000, 1860}, {8000, 1860, 10100, 4300}, {10100, 4300, 11160, 4300}};
constexpr Segment k21[] = {{870, 3350, 2000, 3350}, {2000, 3350, 4000, 5750}, {4000, 5750, 6000, 1890}, {6000, 1890, 8000, 5750}, {8000, 5750, 10100, 3350}, {10100, 3350, 11160, 3350}};
constexpr Segment k22[] = {{870, 3000, 2000, 3000}, {2000, 3000, 4000, 1890}, {4000, 1890, 8000, 5750}, {8000, 5750, 10100, 3000}, {10100, 3000, 11160, 3000}};
constexpr Segment k23[] = {{870, 4600, 2000, 4600}, {2000, 4600, 4000, 5755}, {4000, 5750, 8000, 1890}, {8000, 1890, 10100, 4600}, {10100, 4600, 11160, 4600}};
constexpr Segment k24[] = {{870, 1920, 6000, 1920}, {6000, 1890, 11160, 6500}};
constexpr Segment k25[] = {{870, 5750, 6000, 5750}, {6000, 5750, 11160, 1100}};

constexpr Rgb kViolet{192, 0, 192};
const std::array<PaylineDrawing, kLines> kDrawings{{
    {k1, {0, 255, 255}},   {k2, {0, 255, 0}},    {k3, {255, 192, 192}}, {k4, kViolet},        {k5, {0, 0, 255}},
    {k6, {192, 64, 0}},    {k7, {255, 0, 0}},    {k8, {192, 192, 255}}, {k9, {0, 0, 192}},    {k10, {255, 224, 192}},
    {k11, {255, 0, 255}},  {k12, {0, 128, 128}}, {k13, {192, 192, 0}},  {k14, {255, 192, 255}}, {k15, {128, 64, 64}},
    {k16, {128, 0, 0}},    {k17, {0, 192, 192}}, {k18, {255, 128, 0}},  {k19, {255, 255, 0}},  {k20, kViolet},
    {k21, kViolet},        {k22, kViolet},       {k23, kViolet},        {k24, kViolet},        {k25, kViolet},
}};

constexpr int kTicksPerLine = 5;
constexpr int kWildFrames = 9;
constexpr int kWellFrames = 23;

}  // namespace

const PaylineDrawing& WinningLineDrawing(int line) { return kDrawings[line - 1]; }

Task Machine::tmrlineflash_Timer() {
  const int played = std::min<int>(m.linesplayed, kLines);
  bool anyWin = false;
  for (int i = 1; i <= played; ++i) anyWin = anyWin || m.winningline[i] > 0;
  if (!anyWin) {
    ui_.StopTimer(Timer::tmrlineflash);
    co_return;
  }
  Add(m.lineticks, 1);
  Add(m.blinkphase, 1);
  // Move on to a winning line that has not had its five ticks yet.
  while (true) {
    if (m.showline > played) {
      m.showline = 1;
      m.lineticks = 1;
    }
    if (m.showline < 1 || m.winningline[m.showline] == 0 || m.lineticks > kTicksPerLine) {
      ++m.showline;
      m.lineticks = 1;
      continue;
    }
    break;
  }
  if (m.blinkphase > 1) m.blinkphase = 0;
  if (m.lineticks == kTicksPerLine) m.blinkphase = 0;
  const bool lit = m.blinkphase == 1;
  const PaylineDrawing& drawing = WinningLineDrawing(m.showline);
  for (int n = 1; n <= static_cast<int>(drawing.segments.size()); ++n) {
    ui_.SetLine({C::Lineflash, n}, drawing.segments[n - 1], drawing.colour);
    ui_.Show({C::Lineflash, n}, lit);
  }
  ui_.Show({C::lin, m.showline}, !lit);
  if (m.showline == 1) ui_.Show({C::lin, 26}, !lit);
  if (++m.wildframe > kWildFrames) m.wildframe = 1;
  const int run = m.linecells[m.showline];
  if (run >= 3 && run <= 5) {
    for (int reel = 1; reel <= run; ++reel) {
      const int cell = LineCell(m.showline, reel);
      const bool wildReel = reel == 2 || reel == 4;
      if (wildReel && m.outcome.wildcell[cell] == cell) ui_.SetPicture({C::flasher, cell}, {ImageList::ImageList2, m.wildframe});
      ui_.Show({C::flasher, cell}, lit);
    }
  }
  co_await ui_.Events();
  co_await ui_.Pause(kLineFlashWait);
}

void Machine::ClearLineDisplay() {
  ui_.ShowAll(C::Lineflash, false);
  ui_.ShowAll(C::lin, true);
}

void Machine::Timerscatters_Timer() {
  if (!ui_.TimerRunning(Timer::tmrlineflash)) Add(m.ticks, 1);
  if (++m.scatterframe >= kWellFrames + 1) m.scatterframe = 1;
  for (int reel = 1; reel <= kReels; ++reel) {
    const int cell = m.outcome.scattercell[reel];
    if (cell < 1 || ReelOfCell(cell) != reel) continue;
    ui_.SetPicture({C::flasher, cell}, {ImageList::ImageList1, m.scatterframe});
    ui_.Show({C::flasher, cell}, true);
  }
}

}  // namespace tavvy

// The winning-line display and the scatter flash: the timers that show a
// spin's result after the reels stop.
#include "rules/linedisplay.h"

#include "rules/machine.h"
#include "rules/numbers.h"
#include "rules/speeds.h"

namespace tavvy {
namespace {

using C = Ctl;

// A winning line stays on display for five ticks, then the display moves to the next winning line.
constexpr int kTicksPerLine = 5;
constexpr int kWildFrames = 9;
constexpr int kWellFrames = 23;

}  // namespace

// Called on each tick of tmrlineflash; the timer stops itself once no played line wins, so it
// needs no outside stop.
Task Machine::tmrlineflash_Timer() {
  const int played = std::min<int>(m.linesplayed, kLines);
  bool anyWin = false;
  for (int i = 1; i <= played; ++i) anyWin = anyWin || m.winningline[i] > 0;
  if (!anyWin) {
    ui_.StopTimer(Timer::tmrlineflash);
    co_return;
  }
  // Both counters advance before the search below, so the search sees the tick that has just
  // begun.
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
  // blinkphase alternates 1 (lit) and 0 (dark): 0+1 gives 1, 1+1 gives 2, which becomes 0.
  if (m.blinkphase > 1) m.blinkphase = 0;
  // On the fifth tick the line is forced dark, so it always leaves the display unlit.
  if (m.lineticks == kTicksPerLine) m.blinkphase = 0;
  const bool lit = m.blinkphase == 1;
  const PaylineDrawing& drawing = WinningLineDrawing(m.showline);
  for (int n = 1; n <= static_cast<int>(drawing.segments.size()); ++n) {
    ui_.SetLine({C::Lineflash, n}, drawing.segments[n - 1], drawing.colour);
    ui_.Show({C::Lineflash, n}, lit);
  }
  // The line's marker shows while its segments are dark and hides while they are lit, so the two
  // alternate.
  ui_.Show({C::lin, m.showline}, !lit);
  if (m.showline == 1) ui_.Show({C::lin, 26}, !lit);
  // The wild animation cycles through frames 1 to 9, one frame per tick.
  if (++m.wildframe > kWildFrames) m.wildframe = 1;
  const int run = m.linecells[m.showline];
  // Only runs of 3 to 5 cells flash; a line with no run recorded gets no flashing cells.
  if (run >= 3 && run <= 5) {
    for (int reel = 1; reel <= run; ++reel) {
      const int cell = LineCell(m.showline, reel);
      const bool wildReel = reel == 2 || reel == 4;
      // Only cells on reels 2 and 4 whose wildcell entry holds their own number get the wild
      // animation frame; every other cell of the run keeps its picture and just blinks.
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
  // The tick counter advances here only while the line display is stopped.
  if (!ui_.TimerRunning(Timer::tmrlineflash)) Add(m.ticks, 1);
  // scatterframe cycles 1 to 23: reaching 24 sends it back to 1.
  if (++m.scatterframe >= kWellFrames + 1) m.scatterframe = 1;
  for (int reel = 1; reel <= kReels; ++reel) {
    const int cell = m.outcome.scattercell[reel];
    // Skips a reel whose entry is 0, meaning no well, and a cell that lies on another reel.
    if (cell < 1 || ReelOfCell(cell) != reel) continue;
    ui_.SetPicture({C::flasher, cell}, {ImageList::ImageList1, m.scatterframe});
    ui_.Show({C::flasher, cell}, true);
  }
}

}  // namespace tavvy

// The win counter: counts a win up on the win labels, one step per tick.
#include <string>

#include "rules/machine.h"
#include "rules/numbers.h"

namespace tavvy {
namespace {

using C = Ctl;

struct StepRow { int upTo; int step; };
// The step after reaching wincount; 451 to 600 steps slower than the row before.
constexpr StepRow kSteps[] = {{0, 0},     {100, 10},   {120, 20},   {150, 30},  {200, 40}, {300, 50},
                              {450, 80},  {600, 60},   {700, 100},  {1000, 150}, {1500, 200}};
constexpr int kLargestStep = 500;

int NextStep(std::int32_t wincount) {
  for (const auto& row : kSteps)
    if (wincount <= row.upTo) return row.step;
  return kLargestStep;
}

}  // namespace

Task Machine::Timerwincounter_Timer() {
  co_await ui_.Events();
  if (m.freespinmode == kSeriesInPlay) {
    ui_.SetText({C::labwin}, std::to_string(m.freespinwin));
    ui_.SetText({C::lblwin}, Money(m.spinwin));
    ui_.StopTimer(Timer::Timerwincounter);
    m.wincount = 0;
    m.rollstep = 0;
    ui_.Enable({C::takewin}, false);
    co_await ui_.Events();
    if (m.outcome.scattercount < 3) ui_.StartTimer(Timer::Timerrespin);
    co_return;
  }
  if (p.winroll == kWinCounterOff) m.wincount = m.spinwin;
  Add(m.wincount, m.rollstep);
  m.rollstep = static_cast<std::int16_t>(NextStep(m.wincount));
  if (m.wincount >= m.spinwin) {
    ui_.SetText({C::labwin}, std::to_string(m.spinwin));
    ui_.SetText({C::lblwin}, Money(m.spinwin));
    ShowBank();
    ui_.StopTimer(Timer::Timerwincounter);
    m.wincount = 0;
    co_return;
  }
  ui_.SetText({C::labwin}, std::to_string(m.wincount));
  ui_.SetText({C::lblwin}, Money(m.wincount));
}

}  // namespace tavvy

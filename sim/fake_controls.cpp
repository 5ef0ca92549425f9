/*
 * Drives the fake controls' game loop on a virtual clock. The constructor sets each control's
 * starting visibility, gives the loop the clock, a jump that only moves forward, and a timer log,
 * then starts the tick timer. RunFor and RunUntil alternate between running whatever work is due
 * by their end time and moving the clock to the loop's next wake, so nothing waits in real time.
 */
#include "sim/fake_controls.h"

namespace tavvy::testing {
Task Then(Task handler, std::function<void()> after) {
  co_await handler;
  after();
}

FakeControls::FakeControls() : onTick(loop_.onTick) {
  for (int id = 0; id < kControlKinds; ++id) {
    for (auto& control : state_[id]) control.visible = VisibleAtStart(static_cast<Ctl>(id));
  }
  loop_.clock = [this] { return now; };
  loop_.jump = [this](long long to) {
    if (to > now) now = to;
  };
  loop_.onTimer = [this](Timer t, bool started) {
    timerLog.push_back(std::string(started ? "start " : "stop ") + std::string(TimerName(t)) + " @" +
                       std::to_string(now));
  };
  StartTimer(Timer::tmrtick);
}

void FakeControls::PresentFrame() {
  ++frames;
  std::array<int, 5> tops{};
  for (int r = 1; r <= 5; ++r) tops[r - 1] = (*this)[{Ctl::reel, r}].top;
  frameTops.push_back(tops);
}

void FakeControls::Post(std::function<void()> event) { loop_.Post(std::move(event)); }

void FakeControls::RunFor(long long ms) {
  const long long end = now + ms;
  while (true) {
    // Work that is due runs first; the clock moves only once nothing more can run at the current
    // time.
    if (loop_.RunNext(end)) continue;
    const auto wake = loop_.NextWake();
    if (!wake || *wake > end) break;
    if (*wake > now) now = *wake;
  }
  // The clock always ends exactly at the end time, even when the last wake came earlier.
  if (now < end) now = end;
}

bool FakeControls::RunUntil(const std::function<bool()>& pred, long long limitMs) {
  const long long end = now + limitMs;
  while (!pred()) {
    if (loop_.RunNext(end)) continue;
    const auto wake = loop_.NextWake();
    // Nothing more is due before the limit, so the answer is whatever pred says now.
    if (!wake || *wake > end) return pred();
    if (*wake > now) now = *wake;
  }
  return true;
}

}  // namespace tavvy::testing

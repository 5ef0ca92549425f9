/*
 * Drives fake controls and timers on a virtual clock, `now`, counted in milliseconds. A started
 * timer falls due at `now` plus its interval, and each tick moves the due time on by one interval.
 * RunFor and RunUntil loop until they run out of work: they run a posted event first, and only
 * when none is waiting do they tick the earliest due timer, moving the clock forward to its due
 * time. DoEvents runs a single round of both. While a timer's handler runs, that timer is marked
 * busy, so nested event loops never tick it again.
 */
#include "fake_controls.h"

#include <limits>

namespace tavvy::testing {

FakeControls::FakeControls() {
  for (int id = 0; id < kControlKinds; ++id) {
    // Each instance of a kind starts with that kind's visibility.
    for (auto& control : state_[id]) control.visible = VisibleAtStart(static_cast<Ctl>(id));
  }
  for (int t = 0; t < kTimers; ++t) timers_[t].interval = DefaultInterval(static_cast<Timer>(t));
  StartTimer(Timer::tmrtick);
}

void FakeControls::StartTimer(Timer t) {
  auto& timer = timers_[static_cast<int>(t)];
  timer.running = true;
  // Restarting a running timer reschedules it from the current time.
  timer.due = now + timer.interval;
  timerLog.push_back("start " + std::string(TimerName(t)) + " @" + std::to_string(now));
}

void FakeControls::StopTimer(Timer t) {
  auto& timer = timers_[static_cast<int>(t)];
  // Only a change from running to stopped is logged, so repeated stops add no entries.
  if (timer.running) timerLog.push_back("stop " + std::string(TimerName(t)) + " @" + std::to_string(now));
  timer.running = false;
}

void FakeControls::Frame(int ms) {
  ++frames;
  std::array<int, 5> tops{};
  // Reel tops are taken before the clock moves on, so each entry shows the reels as they were
  // drawn at the start of the frame.
  for (int r = 1; r <= 5; ++r) tops[r - 1] = (*this)[{Ctl::reel, r}].top;
  frameTops.push_back(tops);
  now += ms;
}

void FakeControls::Tick(Timer t) {
  auto& timer = timers_[static_cast<int>(t)];
  // The next due time is set before the handler runs, so a StartTimer or StopTimer call inside the
  // handler overrides it.
  timer.due = now + timer.interval;
  timer.busy = true;
  if (onTick) onTick(t);
  timer.busy = false;
}

bool FakeControls::RunPosted() {
  if (posted_.empty()) return false;
  auto event = std::move(posted_.front());
  posted_.pop_front();
  event();
  return true;
}

// Ticks the earliest due timer that is not running its handler already.
bool FakeControls::RunDueTimers(long long until) {
  int earliest = -1;
  for (int t = 0; t < kTimers; ++t) {
    const auto& timer = timers_[t];
    if (!timer.running || timer.busy || timer.due > until) continue;
    if (earliest < 0 || timer.due < timers_[earliest].due) earliest = t;
  }
  if (earliest < 0) return false;
  // The clock only moves forward; a timer already overdue ticks at the current time.
  if (timers_[earliest].due > now) now = timers_[earliest].due;
  Tick(static_cast<Timer>(earliest));
  return true;
}

void FakeControls::DoEvents() {
  // Only what was posted before: an event that posts itself again waits for the next call.
  for (auto waiting = posted_.size(); waiting > 0 && RunPosted(); --waiting) {}
  // Every timer that is due now ticks once.
  std::array<bool, kTimers> due{};
  // Due timers are fixed before any tick, so a timer restarted during this pass waits for the next
  // call; the recheck below skips any timer that an earlier tick stopped.
  for (int t = 0; t < kTimers; ++t) due[t] = timers_[t].running && !timers_[t].busy && timers_[t].due <= now;
  for (int t = 0; t < kTimers; ++t) {
    if (due[t] && timers_[t].running && !timers_[t].busy) Tick(static_cast<Timer>(t));
  }
}

void FakeControls::RunFor(long long ms) {
  const long long end = now + ms;
  while (true) {
    // Posted events always run before any timer.
    if (RunPosted()) continue;
    if (!RunDueTimers(end)) break;
  }
  // The full span passes even when nothing fell due within it.
  if (now < end) now = end;
}

bool FakeControls::RunUntil(const std::function<bool()>& pred, long long limitMs) {
  const long long end = now + limitMs;
  while (!pred()) {
    if (RunPosted()) continue;
    // Once nothing is left before the deadline, the predicate's last value is the result, and the
    // clock stays where the last tick left it.
    if (!RunDueTimers(end)) return pred();
  }
  return true;
}

}  // namespace tavvy::testing

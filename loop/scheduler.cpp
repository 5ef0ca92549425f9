/*
 * Keeps a stack of running coroutine handlers and drives it one step at a time: Step looks at what
 * the top entry waits for and either resumes it, starts the next queued input or timer tick on top
 * of it, or stops. Fire and Post queue inputs in held_, and timers fall due by their `due` times.
 * Resume records each suspension through Suspended, which a handler reaches via the Suspend
 * awaiter. At an events point, Resume moves the queued inputs and the timers due now into that
 * entry's dispatch list, so they run above it in order. Abandon destroys the whole stack, but
 * waits for the running handler to suspend first.
 */
#include "loop/scheduler.h"

#include <algorithm>
#include <exception>

namespace tavvy {
namespace {
constexpr long long kChainBreak = 100;  // ms: a longer gap between frames starts a new animation

// A handler that never suspends, as a task of the loop.
Task Act(std::function<void()> action) {
  // Tasks start lazily, so the action runs when the scheduler first resumes this task, not when
  // Act is called.
  action();
  co_return;
}
}  // namespace

Scheduler::Scheduler(int timers) : timers_(timers) {}

Scheduler::~Scheduler() { DropAll(); }

void Scheduler::DropAll() {
  // Frames are destroyed top down, as the exit abandons them.
  held_.clear();
  while (!stack_.empty()) stack_.pop_back();
}

void Scheduler::StartTimer(int t) {
  TimerState& timer = timers_[t];
  timer.running = true;
  // An interval of zero or less still puts the next tick at least 1 ms ahead.
  timer.due = Now() + std::max(timer.interval, 1);
  Switched(t, true);
  WakeChanged();
}

void Scheduler::StopTimer(int t) {
  TimerState& timer = timers_[t];
  // Switched is reported only on a real change, so stopping a stopped timer logs nothing.
  if (timer.running) Switched(t, false);
  timer.running = false;
  WakeChanged();
}

Scheduler::Suspend Scheduler::Frame(int ms) {
  const long long now = Now();
  // Frames of 16 ms: if the last one ended at 1000 and now is 1010, the next ends at 1016. If now
  // is 1200, the gap passes kChainBreak and the next ends at 1216.
  const long long base = now - lastFrame_ > kChainBreak ? now : lastFrame_;
  lastFrame_ = std::max(now, base + ms);
  return {*this, Wait::Frame, lastFrame_, false};
}

void Scheduler::Answered() {
  if (!stack_.empty() && stack_.back()->wait == Wait::Answer) stack_.back()->answered = true;
  WakeChanged();
}

void Scheduler::Fire(Task handler) {
  if (!handler.Valid()) return;
  // An input is queued while a stack exists, a Drive is under way, or a handler calls this. With
  // jump set, Drive(true) stops once this input's stack empties and leaves later inputs queued.
  if (!stack_.empty() || inRun_ || running_) {
    held_.push_back({std::move(handler)});
    WakeChanged();
    return;
  }
  Push(std::move(handler), -1);
  Drive(static_cast<bool>(jump));
}

void Scheduler::Fire(std::function<void()> action) { Fire(Act(std::move(action))); }
void Scheduler::Post(std::function<void()> action) { Post(Act(std::move(action))); }

void Scheduler::Post(Task handler) {
  if (!handler.Valid()) return;
  held_.push_back({std::move(handler)});
  WakeChanged();
}

void Scheduler::Push(Task task, int timer) {
  auto entry = std::make_unique<Entry>();
  entry->at = task.handle();
  entry->task = std::move(task);
  entry->timer = timer;
  // A busy timer is skipped by EarliestDue and by the events dispatch, so it never ticks again
  // while its own tick handler is on the stack.
  if (timer >= 0) timers_[timer].busy = true;
  stack_.push_back(std::move(entry));
}

void Scheduler::Suspended(std::coroutine_handle<> h, Wait wait, long long deadline) {
  // Only a handler the scheduler resumed may suspend here.
  if (!running_) std::terminate();
  running_->at = h;
  running_->wait = wait;
  running_->deadline = deadline;
  running_->answered = false;
}

// Resumes the top handler until it suspends or ends.
void Scheduler::Resume() {
  Entry& top = *stack_.back();
  top.wait = Wait::Running;
  running_ = &top;
  // Symmetric transfer between nested tasks means this returns only once the whole chain has
  // suspended or ended.
  top.at.resume();
  running_ = nullptr;
  if (top.task.Done()) {
    if (top.timer >= 0) timers_[top.timer].busy = false;
    stack_.pop_back();
  } else if (top.wait == Wait::Events) {
    // What waits now runs here, then every timer due now, once.
    top.dispatch = std::move(held_);
    held_.clear();
    const long long now = Now();
    for (int t = 0; t < Timers(); ++t)
      if (timers_[t].running && !timers_[t].busy && timers_[t].due <= now) top.dispatch.push_back({Task(), t});
  }
  // Abandon was called from inside the handler that just ran. Its frames can only be destroyed now
  // that resume has returned.
  if (abandon_) {
    abandon_ = false;
    Abandon();
    return;
  }
  // The hooks run only when a handler is left suspended on the stack.
  if (stack_.empty() || stack_.back()->wait == Wait::Running) return;
  const Suspension where{stack_.back()->wait, Depth()};
  if (beforeSuspend) beforeSuspend();
  if (onSuspend) onSuspend(where);
}

void Scheduler::StartHeld(Held held) {
  if (held.timer < 0) {
    Push(std::move(held.task), -1);
    return;
  }
  TimerState& timer = timers_[held.timer];
  // Queued when it fell due; an events point inside an input queued before
  // it may have ticked it since, or it was restarted: once per fall due.
  if (!timer.running || timer.busy || timer.due > Now()) return;
  // Interval 50, due at 100, now 260: one tick, and the next falls due at 310.
  timer.due = Now() + std::max(timer.interval, 1);
  if (Task tick = Tick(held.timer); tick.Valid()) Push(std::move(tick), held.timer);
}

int Scheduler::EarliestDue() const {
  int earliest = -1;
  for (int t = 0; t < Timers(); ++t) {
    const TimerState& timer = timers_[t];
    if (!timer.running || timer.busy) continue;
    if (earliest < 0 || timer.due < timers_[earliest].due) earliest = t;
  }
  return earliest;
}

// One step of the loop; false when nothing more can run now.
bool Scheduler::Step() {
  if (!stack_.empty()) {
    Entry& top = *stack_.back();
    switch (top.wait) {
      case Wait::Pause:
      case Wait::Frame:
        if (Now() < top.deadline) {
          // On the wall clock the loop stops here, and the caller wakes again at NextWake.
          if (!jump) return false;
          jump(top.deadline);
        }
        break;
      case Wait::Answer:
        if (!top.answered) return false;
        break;
      case Wait::Events:
        if (!top.dispatch.empty()) {
          Held next = std::move(top.dispatch.front());
          top.dispatch.pop_front();
          StartHeld(std::move(next));
          return true;
        }
        break;
      case Wait::Start:
      case Wait::Running:
        break;
    }
    Resume();
    return true;
  }
  // After a direct input has ended on virtual time, queued inputs and timers are left for the next
  // Run.
  if (toIdle_) return false;
  // Queued inputs start before any timer that is due.
  if (!held_.empty()) {
    Held next = std::move(held_.front());
    held_.pop_front();
    StartHeld(std::move(next));
    return true;
  }
  const int t = EarliestDue();
  if (t < 0 || timers_[t].due > Now()) return false;
  StartHeld({Task(), t});
  return true;
}

void Scheduler::Drive(bool toIdle) {
  inRun_ = true;
  toIdle_ = toIdle;
  while (Step()) {
  }
  toIdle_ = false;
  inRun_ = false;
  WakeChanged();
}

void Scheduler::Run() {
  // A nested call is ignored.
  if (inRun_ || running_) return;  // the run under way goes on
  Drive(false);
}

bool Scheduler::RunNext(long long until) {
  if (inRun_ || running_) return false;
  // A box waits for the player: nothing runs until it is answered.
  if (!stack_.empty() && stack_.back()->wait == Wait::Answer && !stack_.back()->answered) return false;
  if (stack_.empty()) {
    if (!held_.empty()) {
      Held next = std::move(held_.front());
      held_.pop_front();
      StartHeld(std::move(next));
    } else {
      const int t = EarliestDue();
      // A timer starts only if it is due both by now and by `until`.
      if (t < 0 || timers_[t].due > std::min(Now(), until)) return false;
      StartHeld({Task(), t});
    }
  }
  Drive(true);
  return true;
}

bool Scheduler::Holding() const {
  if (!held_.empty()) return true;
  for (const auto& entry : stack_)
    for (const Held& held : entry->dispatch)
      if (held.timer < 0) return true;
  return false;
}

std::optional<long long> Scheduler::NextWake() const {
  if (!stack_.empty()) {
    const Entry& top = *stack_.back();
    if (top.wait == Wait::Pause || top.wait == Wait::Frame) return top.deadline;
    if (top.wait == Wait::Answer && !top.answered) return std::nullopt;
    // A handler that is starting, running, at an events point or already answered can go on at
    // once.
    return Now();
  }
  if (!held_.empty()) return Now();
  const int t = EarliestDue();
  if (t < 0) return std::nullopt;
  return timers_[t].due;
}

void Scheduler::Abandon() {
  if (running_) {
    // Resume performs the abandon once the running handler suspends or ends.
    abandon_ = true;
    return;
  }
  held_.clear();
  while (!stack_.empty()) {
    std::unique_ptr<Entry> top = std::move(stack_.back());
    stack_.pop_back();
    // Clearing busy lets the timer tick again later. Destroying the entry's task also destroys the
    // tasks it awaits.
    if (top->timer >= 0) timers_[top->timer].busy = false;
    top.reset();
  }
  WakeChanged();
}

}  // namespace tavvy

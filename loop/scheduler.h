// The one flat event loop of the game. Handlers are tasks; the scheduler keeps
// the stack of those that are running. The top one runs; at a pause the whole
// stack waits for its deadline while the platform's own loop goes on (paints,
// the window manager, the accessibility bus, signals) and the player's inputs
// wait; at a pending-events point the inputs that wait, and the timers that
// fell due, each start a handler on top of the stack and run to their end
// before the interrupted one goes on. A timer that fell due in a pause ticks
// once afterwards, however many intervals passed; a timer whose handler still
// runs does not tick again.
//
// The real window drives it from a wake-up timer on the wall clock; the test
// fake drives it on a virtual clock, where a pause ends at once by moving the
// clock to its deadline, so a whole feature plays in microseconds.
//
// The timers are numbered 0..timers-1; TypedScheduler names them by the
// caller's own enum, and the caller sets their intervals.
#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "loop/task.h"

namespace tavvy {

class Scheduler {
 public:
  enum class Wait : std::uint8_t { Start, Running, Events, Pause, Frame, Answer };

  // Where a handler stopped, as the tests' explorer sees it.
  struct Suspension {
    Wait wait;
    int depth;  // handlers on the stack
  };

  explicit Scheduler(int timers);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  virtual ~Scheduler();

  // The clock in ms. With `jump`, time is virtual: a pause ends at once with
  // the clock moved to its deadline.
  std::function<long long()> clock;
  std::function<void(long long)> jump;
  long long Now() const { return clock ? clock() : 0; }

  // Timers by number; each tick starts the handler Tick gives.
  void StartTimer(int t);  // restarts the interval when running
  void StopTimer(int t);   // drops a pending tick
  void SetInterval(int t, int ms) { timers_[t].interval = ms; }
  int Interval(int t) const { return timers_[t].interval; }
  bool TimerRunning(int t) const { return timers_[t].running; }
  int Timers() const { return static_cast<int>(timers_.size()); }

  // An input of the player: it acts now when nothing is running (on virtual
  // time, to its end); otherwise it waits for the next pending-events point,
  // or for the stack to empty.
  void Fire(Task handler);
  void Fire(std::function<void()> action);
  // An input that waits even when nothing runs, until the next events point
  // or the next Run.
  void Post(Task handler);
  void Post(std::function<void()> action);

  // What handlers await.
  struct Suspend {
    Scheduler& scheduler;
    Wait wait;
    long long deadline;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> h) { scheduler.Suspended(h, wait, deadline); }
    void await_resume() const noexcept {}
  };
  Suspend Events() { return {*this, Wait::Events, 0, false}; }
  Suspend Pause(int ms) { return {*this, Wait::Pause, Now() + ms, false}; }
  // A frame's pause ends `ms` after the end of the previous frame's, so the
  // time spent drawing does not stretch an animation.
  Suspend Frame(int ms);
  // Until Answered(); `answered` when the question was answered already.
  Suspend Answer(bool answered) { return {*this, Wait::Answer, 0, answered}; }
  void Answered();

  // Runs whatever is due now: the stack as far as it can go, then the
  // inputs that wait and the timers that fell due, in time order.
  void Run();
  // Runs the next thing due now (what runs, else an input that waits, else
  // the earliest timer due by `until`) until the stack is empty again, or,
  // on the wall clock, until it waits; false when nothing was due.
  bool RunNext(long long until = std::numeric_limits<long long>::max());
  // When Run has something to do next; none while nothing is due or the
  // stack waits for an answer.
  std::optional<long long> NextWake() const;
  bool Idle() const { return stack_.empty(); }
  // An input of the player waits for its turn.
  bool Holding() const;
  // A handler is running now (this is a call from inside it).
  bool Running() const { return inRun_ || running_ != nullptr; }
  // The top handler waits on a box, answered or not, and has not gone on yet.
  bool Asking() const { return !stack_.empty() && stack_.back()->wait == Wait::Answer; }
  int Depth() const { return static_cast<int>(stack_.size()); }
  // Destroys every suspended handler, top down, and drops the inputs that
  // wait: nothing the exit interrupted ever resumes.
  void Abandon();

  // Called whenever a handler suspends, before anything else runs: the books
  // are written there.
  std::function<void()> beforeSuspend;
  // Called after that, for the tests; it may fire inputs or abandon.
  std::function<void(Suspension)> onSuspend;
  // The next wake-up may have changed.
  std::function<void()> onWakeChanged;

 protected:
  // The handler of a timer's tick; none drops the tick.
  virtual Task Tick(int) { return {}; }
  // A timer started, or a running one stopped.
  virtual void Switched(int, bool) {}
  // Destroys every handler, top down, and the inputs that wait: the last act
  // of a scheduler, done by whichever class holds the hooks, while they live.
  void DropAll();

 private:
  struct Held {
    Task task;
    int timer = -1;  // a timer's tick, started when its turn comes
  };
  struct Entry {
    Task task;
    std::coroutine_handle<> at;
    Wait wait = Wait::Start;
    long long deadline = 0;
    bool answered = false;
    std::deque<Held> dispatch;
    int timer = -1;
  };
  struct TimerState {
    bool running = false;
    bool busy = false;
    int interval = 0;
    long long due = 0;
  };
  void Suspended(std::coroutine_handle<> h, Wait wait, long long deadline);
  void Push(Task task, int timer);
  void Resume();
  bool Step();
  void Drive(bool toIdle);
  void StartHeld(Held held);
  int EarliestDue() const;
  void WakeChanged() {
    if (onWakeChanged) onWakeChanged();
  }

  std::vector<std::unique_ptr<Entry>> stack_;
  std::deque<Held> held_;
  std::vector<TimerState> timers_;
  Entry* running_ = nullptr;
  bool inRun_ = false;
  bool toIdle_ = false;  // on virtual time: a direct input runs to its end, no further
  bool abandon_ = false;
  long long lastFrame_ = -1'000'000;
};

// The scheduler with its timers named by the enum `Id` of the caller, whose
// values are 0..timers-1.
template <typename Id>
class TypedScheduler : public Scheduler {
 public:
  explicit TypedScheduler(int timers) : Scheduler(timers) {}
  ~TypedScheduler() override { DropAll(); }

  void StartTimer(Id t) { Scheduler::StartTimer(Index(t)); }  // restarts the interval when running
  void StopTimer(Id t) { Scheduler::StopTimer(Index(t)); }    // drops a pending tick
  void SetInterval(Id t, int ms) { Scheduler::SetInterval(Index(t), ms); }
  int Interval(Id t) const { return Scheduler::Interval(Index(t)); }
  bool TimerRunning(Id t) const { return Scheduler::TimerRunning(Index(t)); }

  // The handler each tick starts.
  std::function<Task(Id)> onTick;
  // A timer started or stopped, for the tests' log.
  std::function<void(Id, bool started)> onTimer;

 protected:
  Task Tick(int t) override { return onTick ? onTick(static_cast<Id>(t)) : Task(); }
  void Switched(int t, bool started) override {
    if (onTimer) onTimer(static_cast<Id>(t), started);
  }

 private:
  static int Index(Id t) { return static_cast<int>(t); }
};

}  // namespace tavvy

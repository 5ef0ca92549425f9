// The scheduler's own timing rules, on a virtual clock with two timers of the
// test's own. Each case gives its handlers as scripts of steps and drives the
// loop with the same steps; the log shows when each handler began ("h@0"),
// ended ("/h@35") or was destroyed unfinished ("~h@15"). A handler with no
// steps logs only its beginning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "loop/scheduler.h"

namespace tavvy {
namespace {

enum class Tmr : std::uint8_t { a, b };
constexpr int kIntervalA = 10;
constexpr int kIntervalB = 30;

std::vector<std::string> Steps(std::string_view script) {
  std::vector<std::string> steps;
  while (!script.empty()) {
    const auto comma = script.find(", ");
    steps.emplace_back(script.substr(0, comma));
    script = comma == std::string_view::npos ? std::string_view() : script.substr(comma + 2);
  }
  return steps;
}

class Rig {
 public:
  explicit Rig(std::map<std::string, std::string> scripts) : scripts_(std::move(scripts)) {
    loop_.clock = [this] { return now_; };
    loop_.jump = [this](long long to) { now_ = std::max(now_, to); };
    loop_.SetInterval(Tmr::a, kIntervalA);
    loop_.SetInterval(Tmr::b, kIntervalB);
    loop_.onTick = [this](Tmr t) { return Handler(t == Tmr::a ? "a" : "b"); };
  }

  // A step of the test or of a handler that does not wait.
  void Do(const std::string& step) {
    const auto [verb, arg] = Split(step);
    if (verb == "start" || verb == "stop") {
      const Tmr t = arg == "a" ? Tmr::a : Tmr::b;
      verb == "start" ? loop_.StartTimer(t) : loop_.StopTimer(t);
    } else if (verb == "fire") {
      loop_.Fire(Handler(arg));
    } else if (verb == "answer") {  // as the window does when a box closes
      loop_.Answered();
      loop_.Run();
    } else if (verb == "abandon") {
      loop_.Abandon();
    } else if (verb == "run") {
      RunFor(std::stoi(arg));
    } else {
      ADD_FAILURE() << "unknown step " << step;
    }
  }

  std::string Log() const {
    std::string joined;
    for (const std::string& entry : log_) joined += (joined.empty() ? "" : " ") + entry;
    return joined;
  }

 private:
  static std::pair<std::string, std::string> Split(const std::string& step) {
    const auto blank = step.find(' ');
    if (blank == std::string::npos) return {step, ""};
    return {step.substr(0, blank), step.substr(blank + 1)};
  }

  void Note(const std::string& what) { log_.push_back(what + "@" + std::to_string(now_)); }

  // Logs how the handler's frame went: to its end, or destroyed on the way.
  struct Ending {
    Rig& rig;
    std::string name;
    bool quiet;
    bool done = false;
    ~Ending() {
      if (!done) rig.Note("~" + name);
      else if (!quiet) rig.Note("/" + name);
    }
  };

  Task Handler(std::string name) {
    const std::vector<std::string> steps = Steps(scripts_[name]);
    Note(name);
    Ending ending{*this, name, steps.empty()};
    for (const std::string& step : steps) {
      const auto [verb, arg] = Split(step);
      if (verb == "pause") co_await loop_.Pause(std::stoi(arg));
      else if (verb == "frame") co_await loop_.Frame(std::stoi(arg));
      else if (verb == "events") co_await loop_.Events();
      else if (verb == "box") co_await loop_.Answer(false);
      else if (verb == "answered-box") co_await loop_.Answer(true);
      else Do(step);
    }
    ending.done = true;
  }

  // The main loop for ms of virtual time, as the game's test fake runs it.
  void RunFor(long long ms) {
    const long long end = now_ + ms;
    while (true) {
      if (loop_.RunNext(end)) continue;
      const auto wake = loop_.NextWake();
      if (!wake || *wake > end) break;
      now_ = std::max(now_, *wake);
    }
    now_ = std::max(now_, end);
  }

  std::map<std::string, std::string> scripts_;
  std::vector<std::string> log_;
  long long now_ = 0;
  // Last, so the handlers it still holds are destroyed while the log lives.
  TypedScheduler<Tmr> loop_{2};
};

struct Case {
  std::string rule;
  std::map<std::string, std::string> handlers;  // "a" and "b" are the timers' ticks
  std::string steps;
  std::string log;
};

const std::vector<Case> kCases = {
    {"a timer that fell due in a pause ticks once, at the next events point",
     {{"h", "pause 65, events"}}, "start a, start b, fire h, run 20",
     "h@0 a@65 b@65 /h@65 a@75 a@85"},
    {"a timer that fell due in a pause ticks once when the handler ends",
     {{"h", "pause 35"}}, "start a, fire h, run 0", "h@0 /h@35 a@35"},
    {"a busy timer does not tick again, not even at its own events point",
     {{"a", "pause 25, events"}}, "start a, run 30", "a@10 /a@35 a@35 /a@60"},
    {"a tick queued behind an input is dropped once the input's own events point ticked it",
     {{"h", "fire x, pause 20, events"}, {"x", "events"}}, "start a, fire h, run 0", "h@0 x@20 a@20 /x@20 /h@20"},
    {"starting a running timer restarts its interval",
     {}, "start a, run 7, start a, run 20", "a@17 a@27"},
    {"stopping a timer drops its pending tick",
     {{"h", "pause 15, stop a, events"}}, "start a, fire h, start a, run 10", "h@0 /h@15 a@25"},
    {"an input fired while a handler runs waits for its next events point",
     {{"h", "fire x, pause 5, events, pause 5"}}, "fire h", "h@0 x@5 /h@10"},
    {"an input fired while a handler runs without events points waits for its end",
     {{"h", "fire x, pause 5"}}, "fire h, run 0", "h@0 /h@5 x@5"},
    {"an input fired while a box waits runs at the handler's next events point",
     {{"h", "box, events, pause 5"}}, "fire h, fire x, run 10, answer", "h@0 x@10 /h@15"},
    {"an abandon while a handler runs destroys the stack top down once it suspends, "
     "drops the inputs that wait and frees the timer",
     {{"h", "pause 15, events, pause 5"}, {"a", "fire x, abandon, pause 5"}}, "start a, fire h, run 15",
     "h@0 a@15 ~a@15 ~h@15 a@25 ~a@25"},
    {"an answer that arrives before the handler suspends lets it go on at once",
     {{"h", "answered-box, pause 5"}}, "fire h", "h@0 /h@5"},
    {"each box waits for its own answer",
     {{"h", "box, box, pause 5"}}, "fire h, answer, run 10, answer", "h@0 /h@15"},
    {"an answer given while the handler runs does not answer its next box",
     {{"h", "answer, box, pause 5"}}, "fire h, run 50, answer", "h@0 /h@55"},
    {"a box answered after its handler was abandoned answers nothing, not even the next box",
     {{"h", "box, pause 5"}, {"k", "box, pause 5"}}, "fire h, abandon, answer, fire k, run 100, answer",
     "h@0 ~h@0 k@0 /k@105"},
    {"a frame's pause counts from the end of the previous frame, not from its drawing",
     {{"h", "frame 10, pause 3, frame 10, pause 200, frame 10"}}, "fire h", "h@0 /h@230"},
};

TEST(Scheduler, KeepsItsTimingRules) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rule);
    Rig rig(c.handlers);
    for (const std::string& step : Steps(c.steps)) rig.Do(step);
    EXPECT_EQ(rig.Log(), c.log);
  }
}

}  // namespace
}  // namespace tavvy

// The main window's named timers, and the loop they run on.
#pragma once

#include <cstdint>
#include <string_view>

#include "loop/scheduler.h"

namespace tavvy {

enum class Timer : std::uint8_t {
  tmrtick, tmrautospin, Timerwincounter, Timerrespin, tmrdice, tmrchariot,
  tmrbell, tmrdecidejackpot, tmrflashwinner, tmrlineflash, Timerscatters, Count_
};
inline constexpr int kTimers = static_cast<int>(Timer::Count_);
std::string_view TimerName(Timer t);
// Designed interval of each timer in ms.
int DefaultInterval(Timer t);

// The loop of the main window's handlers, each timer at its designed interval.
class GameLoop : public TypedScheduler<Timer> {
 public:
  GameLoop() : TypedScheduler(kTimers) {
    for (int i = 0; i < kTimers; ++i) {
      const auto t = static_cast<Timer>(i);
      SetInterval(t, DefaultInterval(t));
    }
  }
};

}  // namespace tavvy

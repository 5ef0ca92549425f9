// The main window's named timers.
#pragma once

#include <cstdint>
#include <string_view>

namespace tavvy {

enum class Timer : std::uint8_t {
  tmrtick, tmrautospin, Timerwincounter, Timerrespin, tmrdice, tmrchariot,
  tmrbell, tmrdecidejackpot, tmrflashwinner, tmrlineflash, Timerscatters, Count_
};
inline constexpr int kTimers = static_cast<int>(Timer::Count_);
std::string_view TimerName(Timer t);
// Designed interval of each timer in ms.
int DefaultInterval(Timer t);

}  // namespace tavvy

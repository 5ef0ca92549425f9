/*
 * Times `Measure` twice over the same fixed two-tally `Series`, printing the milliseconds for each
 * call and the bands it returns. The bands are printed as percentages and the trigger band as "1
 * in" odds. The first call's label says it also does the enumeration and per-spin distribution
 * work, so the two timings can be compared.
 */
#include "tools/bench/statistics.h"

#include <chrono>
#include <cstdio>

#include "players/statistics.h"

namespace tavvy::bench {
namespace {

// Milliseconds as a double, so sub-millisecond timings keep their fraction.
double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void StatisticsFigures() {
  // 600,000 spins at 25 lines and 1 coin on Realistic, 400,000 at 1 line and
  // 2 coins on Dream Machine !!, about what the machine pays over them.
  Series history;
  // The fifth value is spins times the square of the total bet (25 lines × 1 coin = 25), taken in
  // long double so 600,000 × 625 is formed without integer overflow.
  history.tallies.push_back({25, 6, 600'000, 15'000'000, 600'000.0L * 25 * 25, 13'500'000, 1'200'000, 180'000, 4'000,
                             1'500'000});
  // Same shape at 1 line and 2 coins, so the bet is 2 and the fifth value is 400,000 × 4.
  history.tallies.push_back({1, 3, 400'000, 800'000, 400'000.0L * 2 * 2, 700'000, 80'000, 120'000, 2'700, 900'000});
  for (const char* run : {"first (enumeration and spin distributions included)", "again"}) {
    const auto start = std::chrono::steady_clock::now();
    const Measured m = Measure(history, MachineExact);
    std::printf("statistics bands, 10^6 rounds, %s: %.1f ms\n", run, MsSince(start));
    // The trigger is a probability, so inverting it swaps the ends: the high bound gives the
    // smaller "1 in" figure and is printed first.
    std::printf("  base %.2f %% to %.2f %%, in all %.2f %% to %.2f %%, win %.3f %% to %.3f %%, free spins 1 in %.0f to %.0f\n",
                m.base.low * 100, m.base.high * 100, m.total.low * 100, m.total.high * 100, m.hit.low * 100,
                m.hit.high * 100, 1 / m.trigger.high, 1 / m.trigger.low);
  }
}

}  // namespace tavvy::bench

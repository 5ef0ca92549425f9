/*
 * Draw maps a uniform value in [0, 1) to 1..n. StdRandom is seeded from the device or from a fixed
 * seed, and ScriptedRandom hands out queued values, then 0.5 once its queue is empty.
 */
#include "rules/random.h"

namespace tavvy {

// A value in [0, 1) times n, truncated, plus 1 gives 1..n; for example, 0.5 with n 22 gives 12.
int Draw(RandomSource& random, int n) { return static_cast<int>(random.Uniform() * n) + 1; }

StdRandom::StdRandom() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  engine_.seed(seed);
}

StdRandom::StdRandom(std::uint64_t seed) : engine_(seed) {}

double StdRandom::Uniform() {
  // 53 random bits give every double in [0, 1) on the grid of 2^-53.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double ScriptedRandom::Uniform() {
  // onEmpty gets a chance to refill the queue before the fallback applies.
  if (queue.empty() && onEmpty) onEmpty();
  double r = 0.5;
  if (queue.empty()) {
    // beyondScript counts the draws answered with the fallback 0.5.
    ++beyondScript;
  } else {
    r = queue.front();
    queue.pop_front();
  }
  ++drawn;
  if (afterDraw) afterDraw(drawn);
  return r;
}

void ScriptedRandom::QueueStops(const std::array<int, 5>& stops) {
  for (int s : stops) queue.push_back(For(s, 22));
}

void ScriptedRandom::QueueSpin(const std::array<int, 5>& stops) {
  // One value is queued before the five stops and 0.0 after them.
  queue.push_back(For(151, 300));
  QueueStops(stops);
  queue.push_back(0.0);
}

}  // namespace tavvy

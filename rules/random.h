// Random draws. The game draws every number from one generator, seeded once
// per run: reseeding from the clock before each draw would repeat numbers
// drawn within one clock tick, so the five reels would come out correlated.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>

namespace tavvy {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double Uniform() = 0;
};

// A whole number from 1 to n: the integer part of r x n, plus 1.
int Draw(RandomSource& random, int n);

class StdRandom final : public RandomSource {
 public:
  StdRandom();                               // seeded from std::random_device
  explicit StdRandom(std::uint64_t seed);    // reproducible, for tools and tests
  double Uniform() override;

 private:
  std::mt19937_64 engine_;
};

// Replays chosen draws, so tests and tools can stage given spins. When the
// script runs out, onEmpty may script more; otherwise the draw is 0.5, which
// never starts the jackpot feature, and is counted in beyondScript.
class ScriptedRandom final : public RandomSource {
 public:
  double Uniform() override;
  // The number that draws k in Draw(r, n).
  static double For(int k, int n) { return (k - 0.5) / n; }
  // The draws of one base-game spin: no jackpot feature, the five stops, and
  // a payout-level draw that lets any outcome stand.
  void QueueSpin(const std::array<int, 5>& stops);
  void QueueStops(const std::array<int, 5>& stops);

  std::deque<double> queue;
  std::function<void()> onEmpty;
  // Sees the count of draws made so far, after each draw.
  std::function<void(int)> afterDraw;
  int drawn = 0;
  int beyondScript = 0;
};

}  // namespace tavvy

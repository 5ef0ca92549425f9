// Random draws. The game draws every number from one generator, seeded once
// per run: reseeding from the clock before each draw would repeat numbers
// drawn within one clock tick, so the five reels would come out correlated.
#pragma once

#include <cstdint>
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

}  // namespace tavvy

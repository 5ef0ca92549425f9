#include "random.h"

namespace tavvy {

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

}  // namespace tavvy

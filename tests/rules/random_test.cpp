// The draws: their form, and the uniformity of the stops.
#include <gtest/gtest.h>

#include <array>

#include "rules/random.h"
#include "rules/tables.h"

namespace tavvy {
namespace {

// Returns the same value on every draw, so each Draw result can be worked by hand.
struct Fixed : RandomSource {
  double value;
  double Uniform() override { return value; }
};

TEST(Draw, IsTheIntegerPartOfRTimesNPlusOne) {
  struct Case { double r; int n; int drawn; };
  // Example: 0.5 x 300 = 150, plus 1 gives 151. 0.2 x 5 = 1, plus 1 gives 2. 0.999999 x 22 stays
  // below 22, so it draws 22.
  const Case cases[] = {{0.0, 22, 1}, {0.999999, 22, 22}, {0.5, 300, 151}, {1.0 / 300, 300, 2}, {0.2, 5, 2}};
  for (const Case& c : cases) {
    Fixed f;
    f.value = c.r;
    EXPECT_EQ(Draw(f, c.n), c.drawn) << c.r << " x " << c.n;
  }
}

TEST(Draw, StopsAreUniformOverOneToTwentyTwo) {
  StdRandom random(20261213);
  constexpr int kDraws = 220000;
  std::array<int, kStops + 1> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const int stop = Draw(random, kStops);
    ASSERT_GE(stop, 1);
    ASSERT_LE(stop, kStops);
    ++counts[stop];
  }
  // 220000 draws over 22 stops expect 10000 per stop. The chi-square sums each stop's squared
  // deviation divided by that expectation.
  const double expected = static_cast<double>(kDraws) / kStops;
  double chiSquare = 0;
  for (int s = 1; s <= kStops; ++s) chiSquare += (counts[s] - expected) * (counts[s] - expected) / expected;
  // 21 degrees of freedom: the 99.99th percentile is about 52.
  EXPECT_LT(chiSquare, 52.0);
}

TEST(Draw, UnseededGeneratorsDiffer) {
  StdRandom a, b;
  EXPECT_NE(a.Uniform(), b.Uniform());
}

}  // namespace
}  // namespace tavvy

// The bands' arithmetic: the sum's quantiles against sums worked out by
// hand, the grid against the normal limit, and a spin's whole distribution
// against the sheet's own moments.
#include <gtest/gtest.h>

#include <cmath>

#include "math/band.h"
#include "math/spin_outcomes.h"

namespace tavvy::par {
namespace {

// The n-fold sum of whole-valued outcomes by plain repeated convolution.
std::vector<double> SumByConvolution(const Atoms& perSpin, int n) {
  std::vector<double> sum{1.0};
  for (int i = 0; i < n; ++i) {
    std::vector<double> next(sum.size() + static_cast<std::size_t>(perSpin.back().value), 0.0);
    for (std::size_t k = 0; k < sum.size(); ++k)
      for (const Atom& a : perSpin) next[k + static_cast<std::size_t>(a.value)] += sum[k] * a.p;
    sum.swap(next);
  }
  return sum;
}

// Each cut where the mass it leaves out is nearest `tail`.
std::pair<double, double> NearestCuts(const std::vector<double>& mass, double tail) {
  const auto cut = [&](bool fromTop) {
    double before = 0;
    for (std::size_t k = 0; k < mass.size(); ++k) {
      const std::size_t i = fromTop ? mass.size() - 1 - k : k;
      if (before + mass[i] > tail)
        return std::abs(before + mass[i] - tail) < std::abs(before - tail) ? (fromTop ? i - 1 : i + 1) : i;
      before += mass[i];
    }
    return std::size_t{0};
  };
  return {static_cast<double>(cut(false)), static_cast<double>(cut(true))};
}

TEST(SumInterval, MatchesPlainConvolutionOnWholeValues) {
  // Outcomes sorted by value, the largest last.
  const struct {
    const char* name;
    Atoms perSpin;
    int spins;
  } cases[] = {
      {"a coin", {{0, 0.5}, {1, 0.5}}, 200},
      {"a rare hit", {{0, 0.97}, {1, 0.03}}, 100},
      {"a slot's skew", {{0, 0.7}, {2, 0.2}, {5, 0.08}, {40, 0.019}, {400, 0.001}}, 100},
      {"few spins", {{0, 0.7}, {2, 0.2}, {5, 0.08}, {40, 0.019}, {400, 0.001}}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Interval band = SumInterval({{&c.perSpin, c.spins, 1}});
    const auto [low, high] = NearestCuts(SumByConvolution(c.perSpin, c.spins), 0.005);
    ASSERT_TRUE(band.known);
    EXPECT_EQ(band.low, low);
    EXPECT_EQ(band.high, high);
  }
}

TEST(SumInterval, StaysInsideWhatIsPossibleAndKnowsWhenNothingIsPlayed) {
  const Atoms skewed{{0, 0.9}, {3, 0.0999}, {10000, 0.0001}};
  for (long long spins : {1LL, 2LL, 10LL, 1000LL}) {
    const Interval band = SumInterval({{&skewed, spins, 1}});
    ASSERT_TRUE(band.known);
    EXPECT_GE(band.low, 0);
    EXPECT_LE(band.high, 10000.0 * spins);
    EXPECT_LE(band.low, band.high);
  }
  EXPECT_FALSE(SumInterval({{&skewed, 0, 1}}).known);
  EXPECT_FALSE(SumInterval({}).known);
}

// Far past the lattice the grid is coarse; the sum of a fair coin is
// then as good as normal.
TEST(SumInterval, ManySpinsComeOutNormal) {
  const Atoms coin{{0, 0.5}, {1, 0.5}};
  for (long long spins : {1'000'000LL, 100'000'000LL}) {
    const double mean = spins / 2.0, sd = std::sqrt(spins / 4.0);
    for (double scale : {1.0, 0.37}) {
      const Interval band = SumInterval({{&coin, spins, scale}});
      ASSERT_TRUE(band.known) << spins;
      EXPECT_NEAR(band.low, scale * (mean - 2.5758 * sd), scale * 0.02 * sd) << spins;
      EXPECT_NEAR(band.high, scale * (mean + 2.5758 * sd), scale * 0.02 * sd) << spins;
    }
  }
}

// Several stretches sum as one: two halves of the same play give the band of the whole.
TEST(SumInterval, StretchesAddUp) {
  const Atoms skewed{{0, 0.7}, {2, 0.2}, {5, 0.08}, {40, 0.019}, {400, 0.001}};
  const Interval whole = SumInterval({{&skewed, 1000, 1}});
  const Interval halves = SumInterval({{&skewed, 400, 1}, {&skewed, 600, 1}});
  EXPECT_EQ(whole.low, halves.low);
  EXPECT_EQ(whole.high, halves.high);
}

Moments MomentsOf(const Atoms& atoms) {
  Moments m;
  double total = 0;
  for (const Atom& a : atoms) {
    total += a.p;
    m.mean += a.p * a.value;
    m.second += a.p * a.value * a.value;
  }
  EXPECT_NEAR(total, 1, 1e-9);
  return m;
}

// The whole spin, its series included, has the mean and spread the sheet's
// free-spin chain gives.
TEST(SpinOutcomes, AgreeWithTheSheet) {
  for (int lines : {1, 25})
    for (int level : {3, 6}) {
      SCOPED_TRACE(testing::Message() << lines << " lines, level " << level);
      const PlayedFigures& f = PlayedAt(lines, level);
      const SpinOutcomes& o = SpinOutcomesAt(lines, level);
      const Moments base = MomentsOf(o.base), whole = MomentsOf(o.whole);
      EXPECT_NEAR(base.mean / lines, f.rtp, 1e-9);
      EXPECT_NEAR(whole.mean / lines, f.totalRtp, 1e-6);
      EXPECT_NEAR(std::sqrt(whole.Variance()) / lines, f.totalSd, 1e-4 * f.totalSd);
      EXPECT_NEAR(MomentsOf(o.hit).mean, f.hitFrequency, 1e-12);
      EXPECT_NEAR(MomentsOf(o.trigger).mean, f.triggerChance, 1e-12);
    }
}

// The race's multiples keep their share of the long-run return; a pool pays
// what it grew by up to its last win and its minimum for every win.
TEST(RaceAtoms, KeepTheRacesReturn) {
  const RaceFigures& race = MachineRace();
  const double perSpin = kFeatureChance / (1 - kFeatureChance);
  for (double bet : {1.0, 25.0, 250.0}) {
    const double multiples = perSpin * (50 * race.prize[static_cast<int>(Prize::fifty)] +
                                        100 * race.prize[static_cast<int>(Prize::hundred)]);
    EXPECT_NEAR(MomentsOf(RaceMultiples(race, bet)).mean / bet, multiples, 1e-4 * multiples);
  }
  for (int pool = 0; pool < 3; ++pool)
    for (long long spins : {10LL, 2'000LL, 100'000LL}) {
      SCOPED_TRACE(testing::Message() << "pool " << pool << ", " << spins << " spins");
      const double w = perSpin * race.prize[pool];
      // Summed over where the last win falls: g spins after it, the steps of the spins before it.
      double wins = 0, lastWin = 0;
      for (long long g = 0; g < spins; ++g) lastWin += w * std::pow(1 - w, static_cast<double>(g)) * (spins - 1 - g);
      wins = w * spins;
      const double want = kPools[pool].minimum * wins + kPools[pool].step * lastWin;
      EXPECT_NEAR(MomentsOf(PoolPayments(race, pool, spins)).mean, want, 2e-3 * want);
    }
}

}  // namespace
}  // namespace tavvy::par

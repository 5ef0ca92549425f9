// The jackpot race's exact figures: a true distribution, settled on its grid,
// with the tie rule that favours the higher lanes, and matched by races run
// through the real Machine.
#include <gtest/gtest.h>

#include <numeric>

#include "tools/par/simulate.h"

namespace tavvy::par {
namespace {

TEST(Race, LaneChancesAreADistributionSettledOnTheirGrid) {
  const auto lanes = LaneChances();
  const auto finer = LaneChances(2000);
  EXPECT_NEAR(std::accumulate(lanes.begin() + 1, lanes.end(), 0.0), 1.0, 1e-9);
  for (int lane = 1; lane <= kHorses; ++lane) {
    EXPECT_NEAR(lanes[lane], finer[lane], 1e-7) << lane;
    // Ties go to the higher lane, so each lane wins more often than the one above it.
    if (lane > 1) {
      EXPECT_GT(lanes[lane], lanes[lane - 1]) << lane;
    }
  }
}

TEST(Race, PrizesFollowTheLanesAndPoolsGrowUntilWon) {
  const RaceFigures race = Race();
  EXPECT_DOUBLE_EQ(race.prize[static_cast<int>(Prize::grand)], race.lane[5]);
  EXPECT_DOUBLE_EQ(race.prize[static_cast<int>(Prize::minor)], race.lane[1] + race.lane[4] + race.lane[7] + race.lane[10]);
  // A pool won on average after N paid spins stands at its minimum plus N steps.
  const double grandSpins = (1 - kFeatureChance) / (kFeatureChance * race.lane[5]);
  EXPECT_NEAR(race.PoolWhenWon(2), 200000 + 30 * grandSpins, 1e-6);
  EXPECT_NEAR(race.ExpectedLongRun(25) - race.ExpectedAtMinimum(25),
              (race.PoolWhenWon(0) - 2000) * race.prize[0] + (race.PoolWhenWon(1) - 20000) * race.prize[1] +
                  (race.PoolWhenWon(2) - 200000) * race.prize[2],
              1e-6);
  EXPECT_NEAR(race.ReturnAtMinimum(500), kFeatureChance * race.ExpectedAtMinimum(500) / ((1 - kFeatureChance) * 500), 1e-12);
}

// Through the real Machine: the lanes won fit the exact chances (chi-square,
// 9 degrees of freedom, below its 99.9% point).
TEST(Race, TheMachinesRacesFitTheExactChances) {
  const auto exact = LaneChances();
  const RaceSimulation sim = SimulateRaces(3000, 12);
  ASSERT_EQ(sim.races, 3000u);
  double chi2 = 0;
  for (int lane = 1; lane <= kHorses; ++lane) {
    const double expected = exact[lane] * sim.races;
    chi2 += (sim.won[lane] - expected) * (sim.won[lane] - expected) / expected;
  }
  EXPECT_LT(chi2, 27.88);
}

}  // namespace
}  // namespace tavvy::par

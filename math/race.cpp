#include "math/race.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavvy::par {
namespace {

constexpr double kStride = 100;           // twips: a horse moves up to this in a tick
constexpr double kDistance = 8750 - 255 - 1000;  // from the start line to winning
constexpr int kMaxTicks = 400;            // far beyond any race: the last one has ended by then

// below[t]: the chance that a horse has not won after t ticks, that is that
// t uniform strides sum to less than the distance. The sum's distribution is
// carried as masses on cells of a grid, each spread evenly within its cell:
// a stride then moves a cell's mass over the next `cells` cells, with half
// shares at both ends, which keeps the error of second order in the cell.
std::vector<double> NotYetWon(int cells) {
  const double h = kStride / cells;
  const int n = static_cast<int>(std::ceil(kDistance / h - 1e-9));
  const double lastShare = (kDistance - (n - 1) * h) / h;  // of the last cell, the part short of the distance
  // After the first stride the sum is exactly uniform over one stride.
  std::vector<double> mass(n, 0.0), next(n, 0.0);
  for (int i = 0; i < std::min(cells, n); ++i) mass[i] = 1.0 / cells;
  const auto total = [&] {
    double sum = 0;
    for (int i = 0; i < n - 1; ++i) sum += mass[i];
    return std::min(1.0, sum + mass[n - 1] * lastShare);
  };
  std::vector<double> below{1.0, total()};
  for (int t = 2; t <= kMaxTicks; ++t) {
    // A running sum over one stride's cells, averaged with its neighbour.
    double window = 0, previous = 0;
    for (int i = 0; i < n; ++i) {
      window += mass[i];
      if (i >= cells) window -= mass[i - cells];
      next[i] = 0.5 * (window + previous) / cells;
      previous = window;
    }
    mass.swap(next);
    below.push_back(total());
  }
  return below;
}

static_assert(kHorses == kLaneCount);

int PoolOf(Prize p) { return p == Prize::minor ? 0 : p == Prize::major ? 1 : 2; }

}  // namespace

Prize LanePrize(int lane) { return tavvy::kLanePrizes[lane]; }

std::array<double, kHorses + 1> LaneChances(int cells) {
  const std::vector<double> below = NotYetWon(cells);
  std::array<double, kHorses + 1> lane{};
  for (int t = 1; t < static_cast<int>(below.size()); ++t) {
    const double wonNow = below[t - 1] - below[t];  // a horse wins in tick t
    for (int i = 1; i <= kHorses; ++i) {
      // Lower lanes have not won before tick t; higher lanes not even in it.
      lane[i] += wonNow * std::pow(below[t - 1], i - 1) * std::pow(below[t], kHorses - i);
    }
  }
  return lane;
}

RaceFigures Race(int cells) {
  RaceFigures f;
  f.lane = LaneChances(cells);
  for (int lane = 1; lane <= kHorses; ++lane) f.prize[static_cast<int>(LanePrize(lane))] += f.lane[lane];
  return f;
}

double RaceFigures::PoolWhenWon(int pool) const {
  const Prize kind = pool == 0 ? Prize::minor : pool == 1 ? Prize::major : Prize::grand;
  const double wonPerRequest = kFeatureChance * prize[static_cast<int>(kind)];
  // Paid spins between a pool's reset and its win: every request that is no
  // feature is one, until a feature lands on the pool.
  const double paidSpins = (1 - kFeatureChance) / wonPerRequest;
  return kPools[pool].minimum + kPools[pool].step * paidSpins;
}

double RaceFigures::ExpectedAtMinimum(int bet) const {
  double e = 50.0 * bet * prize[static_cast<int>(Prize::fifty)] + 100.0 * bet * prize[static_cast<int>(Prize::hundred)];
  for (Prize p : {Prize::minor, Prize::major, Prize::grand}) e += kPools[PoolOf(p)].minimum * prize[static_cast<int>(p)];
  return e;
}

double RaceFigures::ExpectedLongRun(int bet) const {
  double e = 50.0 * bet * prize[static_cast<int>(Prize::fifty)] + 100.0 * bet * prize[static_cast<int>(Prize::hundred)];
  for (Prize p : {Prize::minor, Prize::major, Prize::grand}) e += PoolWhenWon(PoolOf(p)) * prize[static_cast<int>(p)];
  return e;
}

double RaceFigures::ReturnAtMinimum(int bet) const {
  return kFeatureChance * ExpectedAtMinimum(bet) / ((1 - kFeatureChance) * bet);
}

double RaceFigures::ReturnLongRun(int bet) const {
  return kFeatureChance * ExpectedLongRun(bet) / ((1 - kFeatureChance) * bet);
}

GambleFigures Gamble() { return {2.0 / 2, 4.0 / 4}; }

}  // namespace tavvy::par

// The PAR sheet's arithmetic: the fast enumeration against outcome-by-outcome
// evaluation, the identities of the played distribution, the free-spin chain
// against a literal walk of the rules, and a short measurement on the Machine.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "math/par.h"
#include "rules/outcome.h"
#include "tools/par/simulate.h"

namespace tavvy::par {
namespace {

using Histogram = std::map<std::pair<int, int>, double>;  // (win, wells) -> count

Histogram ToMap(const Distribution& d) {
  Histogram h;
  for (const Entry& e : d) h[{e.win, e.wells}] += e.weight;
  return h;
}

// Boxes of stops small enough to evaluate every outcome with OutcomeOf; between
// them they show wells on every reel, cats on reels 2 and 4, and the last stops.
const StopBox kBoxes[] = {
    {{{1, 6}, {1, 5}, {1, 6}, {1, 5}, {5, 10}}},
    {{{9, 13}, {10, 15}, {17, 22}, {12, 17}, {18, 22}}},
};

TEST(ParEnumeration, MatchesEveryOutcomeEvaluatedOnItsOwn) {
  for (const StopBox& box : kBoxes) {
    const Enumeration fast = Enumerate(box);
    std::array<Histogram, kLineCounts> want;
    std::array<std::array<std::uint64_t, 6>, kLineCounts> runs{};
    std::uint64_t outcomes = 0;
    std::array<int, kReels> s{};
    std::function<void(int)> walk = [&](int reel) {
      if (reel == kReels) {
        const Outcome o = OutcomeOf(s);
        ++outcomes;
        for (int i = 0; i < kLineCounts; ++i) {
          const int lines = kLineSteps[i];
          int win = ScatterPay(o.scattercount, 1, lines);
          for (int line = 1; line <= lines; ++line) {
            const LineWin w = EvaluateLine(o, line, 1);
            win += w.pay;
            if (w.cells) ++runs[i][w.cells];
          }
          want[i][{win, o.scattercount}] += 1;
        }
        return;
      }
      for (s[reel] = box[reel].first; s[reel] <= box[reel].last; ++s[reel]) walk(reel + 1);
    };
    walk(0);
    EXPECT_EQ(fast.outcomes, outcomes);
    for (int i = 0; i < kLineCounts; ++i) {
      EXPECT_EQ(ToMap(fast.byLines[i]), want[i]) << kLineSteps[i] << " lines";
      EXPECT_EQ(fast.runs[i], runs[i]) << kLineSteps[i] << " lines";
    }
  }
}

class ParSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = new Enumeration(Enumerate()); }
  static void TearDownTestSuite() { delete sheet_; }
  static const Enumeration& Sheet() { return *sheet_; }

 private:
  static inline Enumeration* sheet_ = nullptr;
};

TEST_F(ParSheet, ProbabilitiesSumToOneRawAndPlayed) {
  for (int i = 0; i < kLineCounts; ++i) {
    double count = 0;
    for (const Entry& e : Sheet().byLines[i]) count += e.weight;
    EXPECT_EQ(count, 5153632.0);
    const RawFigures raw = RawFiguresOf(Sheet().byLines[i], kLineSteps[i], Sheet().runs[i]);
    double wells = 0;
    for (double w : raw.wells) wells += w;
    EXPECT_NEAR(wells, 1, 1e-12);
    for (int mp : {3, 5, 6}) {
      double played = 0;
      for (const Entry& e : Played(Sheet().byLines[i], kLineSteps[i], mp)) played += e.weight;
      EXPECT_NEAR(played, 1, 1e-12);
    }
  }
}

TEST_F(ParSheet, PayoutLevelOneLeavesTheRawDrawAndHigherLevelsPayLess) {
  for (int i = 0; i < kLineCounts; ++i) {
    const int lines = kLineSteps[i];
    const RawFigures raw = RawFiguresOf(Sheet().byLines[i], lines, Sheet().runs[i]);
    const PlayedFigures one = PlayedFiguresOf(Sheet().byLines[i], lines, 1);
    EXPECT_NEAR(one.rtp, raw.rtp, 1e-12);
    EXPECT_NEAR(one.hitFrequency, raw.hitFrequency, 1e-12);
    EXPECT_NEAR(one.triggerChance, raw.wells[3] + raw.wells[4] + raw.wells[5], 1e-12);
    double previous = one.totalRtp;
    for (int mp : {3, 5, 6}) {
      const PlayedFigures f = PlayedFiguresOf(Sheet().byLines[i], lines, mp);
      EXPECT_LT(f.totalRtp, previous) << lines << " lines, machinepay " << mp;
      EXPECT_NEAR(f.freeSpinRtp, f.triggerChance * f.seriesEv, 1e-12);
      EXPECT_GE(f.freeSpinsPerSeries, 11);
      previous = f.totalRtp;
    }
  }
}

// A literal walk of a free-spin series: each spin redraws until an outcome
// stands, counting re-triggers up, voiding at three and giving a count back
// when the payout-level check voids a re-trigger, as the settlement does.
struct Walk {
  Distribution raw;  // probabilities
  Awards awards;
  int bet;
  int machinepay;
  // By re-triggers counted; a void at the cap leaves the count above two.
  mutable std::map<int, std::map<std::pair<int, int>, double>> spin;

  // What one free spin finally plays from `retriggers`: (entry, retriggers after) -> probability.
  std::map<std::pair<int, int>, double> OneSpin(int retriggers) const {
    std::map<std::pair<int, int>, double> ends;
    std::map<int, double> drawing{{retriggers, 1.0}};
    for (int round = 0; round < 200; ++round) {
      std::map<int, double> again;
      for (auto [r, mass] : drawing) {
        for (int k = 0; k < static_cast<int>(raw.size()); ++k) {
          const Entry& e = raw[k];
          const double m = mass * e.weight;
          int now = r;
          const bool flag = awards[e.wells] > 0;
          if (flag && ++now >= 3) {
            // The count stays up after the void; any count from three on acts alike.
            again[3] += m;
            continue;
          }
          const double stands = e.win <= 2 * bet ? 1.0 : 1.0 / machinepay;
          ends[{k, now}] += m * stands;
          again[flag ? now - 1 : now] += m * (1 - stands);
        }
      }
      drawing.swap(again);
    }
    return ends;
  }

  // Mean and second moment of the series' wins, and the mean number of spins.
  std::tuple<double, double, double> Series(int left, int retriggers) const {
    if (left == 0) return {0, 0, 0};
    double mean = 0, second = 0, spins = 1;
    if (!spin.contains(retriggers)) spin[retriggers] = OneSpin(retriggers);
    for (auto [key, p] : spin[retriggers]) {
      const Entry& e = raw[key.first];
      const auto [m, s, n] = Series(left - 1 + awards[e.wells], key.second);
      mean += p * (e.win + m);
      second += p * (e.win * e.win + 2 * e.win * m + s);
      spins += p * n;
    }
    return {mean, second, spins};
  }
};

TEST(ParFreeSpinChain, AgreesWithALiteralWalkOfTheSeries) {
  const Awards awards{0, 0, 0, 1, 2, 0};
  const Distribution raw{
      {0, 0, 0.40}, {1, 0, 0.20}, {5, 1, 0.10},  // 5 > 2 x bet: weighed down
      {4, 3, 0.15},                              // a large re-trigger
      {2, 4, 0.15},                              // a small re-trigger of two spins
  };
  for (int mp : {1, 3}) {
    const Walk walk{raw, awards, 1, mp, {}};
    const FreeSpinChain chain(raw, 1, mp, awards);
    for (int spins : {1, 2}) {
      const auto [mean, second, n] = walk.Series(spins, 0);
      const Moments got = chain.Series(spins);
      EXPECT_NEAR(got.mean, mean, 1e-9) << "machinepay " << mp << ", " << spins << " spins";
      EXPECT_NEAR(got.second, second, 1e-9) << "machinepay " << mp << ", " << spins << " spins";
      EXPECT_NEAR(chain.ExpectedSpins(spins), n, 1e-9) << "machinepay " << mp << ", " << spins << " spins";
    }
  }
}

TEST_F(ParSheet, TheMachineMeasuresTheExactRtp) {
  constexpr int kLinesIndex = kLineCounts - 1;
  const Simulation sim = Simulate(4000, 20261213, kLineSteps[kLinesIndex], 6);
  const PlayedFigures exact = PlayedFiguresOf(Sheet().byLines[kLinesIndex], kLineSteps[kLinesIndex], 6);
  EXPECT_EQ(sim.spins, 4000u);
  EXPECT_GE(sim.requests, sim.spins);
  EXPECT_NEAR(sim.BaseRtp(), exact.rtp, sim.BaseHalfWidth99());
  EXPECT_NEAR(sim.TotalRtp(), exact.totalRtp, sim.TotalHalfWidth99());
}

}  // namespace
}  // namespace tavvy::par

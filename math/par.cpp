/*
 * Counts every stop combination in a box, and for each entry of kLineSteps builds how many
 * combinations give each pair of total win and wells. Line pays come first, evaluated once per
 * symbol tuple in EvaluateTuples. They are then packed into 16-bit tables indexed by reel-5 stop,
 * so the innermost loop adds whole rows. The counts are turned into raw and played figures.
 * Free-spin series are solved by a backward recurrence over the number of re-triggers. RawAt
 * enumerates once, and PlayedAt keeps each step and payout level it has already worked out.
 */
#include "math/par.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "rules/outcome.h"

namespace tavvy::par {
namespace {

// Tuples are base-kSymbolCount numbers with reel 1 as the most significant digit.
constexpr int kSymbolCount = kSymbols;  // tuple digits: every symbol, well and cat included
constexpr int kTuples4 = kSymbolCount * kSymbolCount * kSymbolCount * kSymbolCount;
constexpr int kTuples5 = kTuples4 * kSymbolCount;
// Slots past kStops in each table row are never written and stay 0, so adding a whole row leaves
// them at zero.
constexpr int kStopPad = 24;  // reel-5 stops per table row, padded for whole vector adds

int SymbolIndex(int reel, int row, int stop) { return static_cast<int>(SymbolAt(reel, row, stop)); }

// Which kLineSteps entry first plays line L.
int BucketOf(int line) {
  // A line above the last step falls into the last bucket.
  for (int i = 0; i < kLineCounts; ++i)
    if (line <= kLineSteps[i]) return i;
  return kLineCounts - 1;
}

// A line's result depends on nothing but the five symbols it crosses: its
// tallies add the reel weights of exactly those cells, and EvaluateLine reads
// only that line's tallies. So each symbol tuple is evaluated once, on a real
// outcome built with TallyReel, and every line and stop combination showing
// the same tuple reuses it.
struct LineResults {
  std::vector<std::int16_t> pay = std::vector<std::int16_t>(kTuples5, 0);
  std::vector<std::int8_t> cells = std::vector<std::int8_t>(kTuples5, -1);  // -1: not evaluated
  bool Known(int t) const { return cells[t] >= 0; }
};

LineResults EvaluateTuples() {
  LineResults r;
  for (int line = 1; line <= kLines; ++line) {
    // One stop per symbol that each reel can show on this line.
    std::array<std::vector<std::pair<int, int>>, kReels + 1> reps;
    for (int reel = 1; reel <= kReels; ++reel) {
      std::array<bool, kSymbolCount> seen{};
      const int row = LineRow(line, reel);
      for (int s = 1; s <= kStops; ++s) {
        const int y = SymbolIndex(reel, row, s);
        if (!seen[y]) reps[reel].push_back({y, s});
        seen[y] = true;
      }
    }
    // Expands every completion of `prefix` that the remaining reels can show on this line. If an
    // earlier line has already evaluated all of them, the caller skips building this branch.
    auto subtreeKnown = [&](int prefix, int fromReel) {
      // prefix: tuple digits of reels 1..fromReel-1
      std::vector<int> level{prefix};
      for (int reel = fromReel; reel <= kReels; ++reel) {
        std::vector<int> next;
        for (int t : level)
          for (auto [y, s] : reps[reel]) next.push_back(t * kSymbolCount + y);
        level.swap(next);
      }
      return std::all_of(level.begin(), level.end(), [&](int t) { return r.Known(t); });
    };
    Outcome o0;
    ClearTallies(o0);
    for (auto [y1, s1] : reps[1]) {
      // Copying the outcome at each depth means a reel is tallied once per branch, not once per
      // full combination.
      Outcome o1 = o0;
      TallyReel(o1, 1, s1);
      for (auto [y2, s2] : reps[2]) {
        const int t2 = y1 * kSymbolCount + y2;
        if (subtreeKnown(t2, 3)) continue;
        Outcome o2 = o1;
        TallyReel(o2, 2, s2);
        for (auto [y3, s3] : reps[3]) {
          const int t3 = t2 * kSymbolCount + y3;
          if (subtreeKnown(t3, 4)) continue;
          Outcome o3 = o2;
          TallyReel(o3, 3, s3);
          for (auto [y4, s4] : reps[4]) {
            const int t4 = t3 * kSymbolCount + y4;
            if (subtreeKnown(t4, 5)) continue;
            Outcome o4 = o3;
            TallyReel(o4, 4, s4);
            for (auto [y5, s5] : reps[5]) {
              const int t5 = t4 * kSymbolCount + y5;
              if (r.Known(t5)) continue;
              Outcome o5 = o4;
              TallyReel(o5, 5, s5);
              // The line is evaluated at 1 coin. Its pay and the length of its run are stored for
              // the tuple.
              const LineWin w = EvaluateLine(o5, line, 1);
              r.pay[t5] = static_cast<std::int16_t>(w.pay);
              r.cells[t5] = static_cast<std::int8_t>(w.cells);
            }
          }
        }
      }
    }
  }
  return r;
}

// The wells that one reel stop shows on its own. Enumerate adds these values across the five
// reels.
int WellsOf(int reel, int stop) {
  Outcome o;
  ClearTallies(o);
  TallyReel(o, reel, stop);
  return o.scattercount;
}

int HighestLinePay() {
  int best = 0;
  for (int y = 0; y < kPayingSymbols; ++y)
    for (int run = 3; run <= 5; ++run) best = std::max(best, PayMultiplier(static_cast<Symbol>(y), run));
  return best;
}

}  // namespace

Enumeration Enumerate(const StopBox& box) {
  Enumeration e;
  const LineResults results = EvaluateTuples();

  // Line pay by (symbols of reels 1-4 on the line, stop of reel 5), one table per reel-5 row.
  std::vector<std::int16_t> tail(static_cast<std::size_t>(kRows) * kTuples4 * kStopPad, 0);
  for (int row = 1; row <= kRows; ++row)
    for (int t4 = 0; t4 < kTuples4; ++t4)
      for (int s = 1; s <= kStops; ++s) {
        const int t5 = t4 * kSymbolCount + SymbolIndex(5, row, s);
        tail[(static_cast<std::size_t>(row - 1) * kTuples4 + t4) * kStopPad + (s - 1)] = results.pay[t5];
      }

  const int highestLine = HighestLinePay();
  // One acc slot only ever sums the lines of a single bucket. So its largest possible value is the
  // number of lines in the bucket times the highest line pay, and that must fit in int16.
  int lineMost = 0;
  for (int i = 0; i < kLineCounts; ++i) {
    const int first = i == 0 ? 1 : kLineSteps[i - 1] + 1;
    lineMost = std::max(lineMost, (kLineSteps[i] - first + 1) * highestLine);
  }
  if (lineMost > 32767) throw std::runtime_error("line pays too large for 16-bit sums");
  // The largest total win: every line at its highest pay, plus the scatter pay with every reel a
  // well at all lines. stride is the length of one histogram row.
  const int maxWin = kLines * highestLine + ScatterPay(kReels, 1, kLines);
  const std::size_t stride = static_cast<std::size_t>(maxWin) + 1;

  std::array<std::array<int, kStops + 1>, kReels + 1> wells{};
  std::array<std::array<std::array<int, kStops + 1>, kRows + 1>, kReels + 1> sym{};
  for (int reel = 1; reel <= kReels; ++reel)
    for (int s = 1; s <= kStops; ++s) {
      wells[reel][s] = WellsOf(reel, s);
      for (int row = 1; row <= kRows; ++row) sym[reel][row][s] = SymbolIndex(reel, row, s);
    }
  std::array<std::array<int, kReels + 1>, kLineCounts> scatter{};
  for (int i = 0; i < kLineCounts; ++i)
    for (int w = 0; w <= kReels; ++w) scatter[i][w] = ScatterPay(w, 1, kLineSteps[i]);

  std::array<int, kLines + 1> bucket{};
  std::array<std::array<int, kReels + 1>, kLines + 1> rowOf{};
  for (int line = 1; line <= kLines; ++line) {
    bucket[line] = BucketOf(line);
    for (int reel = 1; reel <= kReels; ++reel) rowOf[line][reel] = LineRow(line, reel);
  }

  // The histogram is indexed by bucket, then wells (0..kReels), then win.
  std::vector<std::uint32_t> hist(kLineCounts * (kReels + 1) * stride, 0);
  std::array<std::int32_t, kLines + 1> t1{}, t2{}, t3{};
  alignas(32) std::int16_t acc[kLineCounts][kStopPad];
  const auto& b1 = box[0];
  const auto& b2 = box[1];
  const auto& b3 = box[2];
  const auto& b4 = box[3];
  const auto& b5 = box[4];
  // The tuple prefixes t1..t3 are updated for every line whenever an outer stop changes, so each
  // deeper loop adds only one digit.
  for (int s1 = b1.first; s1 <= b1.last; ++s1) {
    for (int L = 1; L <= kLines; ++L) t1[L] = sym[1][rowOf[L][1]][s1];
    for (int s2 = b2.first; s2 <= b2.last; ++s2) {
      for (int L = 1; L <= kLines; ++L) t2[L] = t1[L] * kSymbolCount + sym[2][rowOf[L][2]][s2];
      for (int s3 = b3.first; s3 <= b3.last; ++s3) {
        for (int L = 1; L <= kLines; ++L) t3[L] = t2[L] * kSymbolCount + sym[3][rowOf[L][3]][s3];
        const int w123 = wells[1][s1] + wells[2][s2] + wells[3][s3];
        for (int s4 = b4.first; s4 <= b4.last; ++s4) {
          // For this s4, each line adds its tail row into its own bucket's row. That fills in the
          // pays for every reel-5 stop at once.
          std::fill(&acc[0][0], &acc[0][0] + kLineCounts * kStopPad, std::int16_t{0});
          for (int L = 1; L <= kLines; ++L) {
            const int t4 = t3[L] * kSymbolCount + sym[4][rowOf[L][4]][s4];
            const std::int16_t* row =
                &tail[(static_cast<std::size_t>(rowOf[L][5] - 1) * kTuples4 + t4) * kStopPad];
            std::int16_t* a = acc[bucket[L]];
            for (int j = 0; j < kStopPad; ++j) a[j] = static_cast<std::int16_t>(a[j] + row[j]);
          }
          const int w1234 = w123 + wells[4][s4];
          for (int s5 = b5.first; s5 <= b5.last; ++s5) {
            const int w = w1234 + wells[5][s5];
            int lineWin = 0;
            for (int i = 0; i < kLineCounts; ++i) {
              lineWin += acc[i][s5 - 1];
              ++hist[(static_cast<std::size_t>(i) * (kReels + 1) + w) * stride + lineWin + scatter[i][w]];
            }
          }
        }
      }
    }
  }

  e.outcomes = 1;
  for (const auto& r : box) e.outcomes *= static_cast<std::uint64_t>(r.last - r.first + 1);
  for (int i = 0; i < kLineCounts; ++i)
    for (int w = 0; w <= kReels; ++w)
      for (int win = 0; win <= maxWin; ++win) {
        const std::uint32_t c = hist[(static_cast<std::size_t>(i) * (kReels + 1) + w) * stride + win];
        // Only nonzero counts become entries. They come out in ascending win within wells.
        if (c) e.byLines[i].push_back({win, w, static_cast<double>(c)});
      }

  // Winning runs: each line on its own, by how many stops of each reel show each symbol on it.
  for (int line = 1; line <= kLines; ++line) {
    std::array<std::array<std::uint64_t, kSymbolCount>, kReels + 1> count{};
    for (int reel = 1; reel <= kReels; ++reel)
      for (int s = box[reel - 1].first; s <= box[reel - 1].last; ++s) ++count[reel][sym[reel][rowOf[line][reel]][s]];
    std::array<std::uint64_t, 6> runs{};
    for (int y1 = 0; y1 < kSymbolCount; ++y1) {
      if (!count[1][y1]) continue;
      for (int y2 = 0; y2 < kSymbolCount; ++y2) {
        if (!count[2][y2]) continue;
        for (int y3 = 0; y3 < kSymbolCount; ++y3) {
          if (!count[3][y3]) continue;
          for (int y4 = 0; y4 < kSymbolCount; ++y4) {
            if (!count[4][y4]) continue;
            const std::uint64_t c4 = count[1][y1] * count[2][y2] * count[3][y3] * count[4][y4];
            const int t4 = ((y1 * kSymbolCount + y2) * kSymbolCount + y3) * kSymbolCount + y4;
            for (int y5 = 0; y5 < kSymbolCount; ++y5) {
              if (!count[5][y5]) continue;
              const int cells = results.cells[t4 * kSymbolCount + y5];
              // A cells value of -1 marks a tuple that was never evaluated, and it never passes
              // the >= 3 test.
              if (cells >= 3) runs[cells] += c4 * count[5][y5];
            }
          }
        }
      }
    }
    // A line counts toward every step that plays it: its own bucket and every one above.
    for (int i = bucket[line]; i < kLineCounts; ++i)
      for (int k = 3; k <= 5; ++k) e.runs[i][k] += runs[k];
  }
  return e;
}

// Dividing by the total weight makes raw count weights and probability weights give the same
// figures. The bet is `lines` coins, at 1 coin per line.
RawFigures RawFiguresOf(const Distribution& raw, int lines, const std::array<std::uint64_t, 6>& runs) {
  RawFigures f;
  f.lines = lines;
  const double bet = lines;
  double total = 0;
  for (const Entry& e : raw) total += e.weight;
  double highestCount = 0;
  for (const Entry& e : raw) {
    const double pr = e.weight / total;
    if (e.win > 0) f.hitFrequency += pr;
    f.rtp += pr * e.win / bet;
    f.rtpScatter += pr * ScatterPay(e.wells, 1, lines) / bet;
    if (e.win > 2 * lines) f.bigWinChance += pr;
    f.wells[e.wells] += pr;
    // A new highest win resets its weight. Equal wins then add their weight to it, so
    // highestWinOdds is the total weight divided by the weight of the top win.
    if (e.win > f.highestWin) {
      f.highestWin = e.win;
      highestCount = 0;
    }
    if (e.win == f.highestWin) highestCount += e.weight;
  }
  f.rtpLines = f.rtp - f.rtpScatter;
  for (int k = 3; k <= 5; ++k) f.runsPerSpin[k] = runs[k] / total;
  f.highestWinOdds = highestCount > 0 ? total / highestCount : 0;
  return f;
}

// For example, take weights 0.9 on a win of 0 and 0.1 on a big win, with machinepay 2. They become
// 0.9 and 0.05, then renormalise to about 0.947 and 0.053.
Distribution Played(const Distribution& raw, int bet, int machinepay) {
  Distribution d = raw;
  double z = 0;
  for (Entry& e : d) {
    if (e.win > 2 * bet) e.weight /= machinepay;
    z += e.weight;
  }
  for (Entry& e : d) e.weight /= z;
  return d;
}

Awards MachineAwards() {
  Awards a{};
  for (int w = 0; w <= kReels; ++w) a[w] = FreeSpinsAwarded(w);
  return a;
}

FreeSpinChain::FreeSpinChain(const Distribution& raw, int bet, int machinepay, const Awards& awards, int cap)
    : maxAward_(*std::max_element(awards.begin(), awards.end())), cap_(cap) {
  // Per re-trigger count: probability, E[win; wells] and E[win^2; wells] of a
  // free spin as finally played, by wells.
  struct ByWells {
    std::array<double, 6> p{}, s1{}, s2{};
  };
  // q[r] is the distribution of one free spin given r re-triggers counted, grouped by wells as
  // probability, E[win; w] and E[win²; w]. At r == cap, awarding outcomes are dropped and the rest
  // renormalised.
  const Distribution played = Played(raw, bet, machinepay);
  std::vector<ByWells> q(cap + 1);
  for (int r = 0; r <= cap; ++r) {
    double z = 0;
    for (const Entry& e : played) {
      // With the cap reached, a re-triggering outcome is voided before the payout
      // check and drawn again; below it, a voided re-trigger gives its count back,
      // so the spin is played as in the base game.
      if (r == cap && awards[e.wells] > 0) continue;
      q[r].p[e.wells] += e.weight;
      q[r].s1[e.wells] += e.weight * e.win;
      q[r].s2[e.wells] += e.weight * e.win * static_cast<double>(e.win);
      z += e.weight;
    }
    // If every outcome awards at the cap, z stays 0 and q[r] stays all zero.
    if (z > 0)
      for (int w = 0; w < 6; ++w) {
        q[r].p[w] /= z;
        q[r].s1[w] /= z;
        q[r].s2[w] /= z;
      }
  }
  // With r re-triggers counted a series has at most maxAward x (r + 1) spins
  // left, since each re-trigger adds at most maxAward after spending one.
  v_.assign(cap + 1, {});
  spins_.assign(cap + 1, {});
  // At r == cap, no awarding wells keep any probability, so rn never passes cap. Working from cap
  // downward means v_[r+1] is already filled. nn = n-1+award stays within r+1's limit,
  // maxAward·(r+2). A spin that does not re-trigger reads nn = n-1 in its own row, which is
  // already done because n rises. Row entry 0 stays zero: the series is over.
  for (int r = cap; r >= 0; --r) {
    const int limit = std::max(1, maxAward_ * (r + 1));
    v_[r].assign(limit + 1, Moments{});
    spins_[r].assign(limit + 1, 0.0);
    for (int n = 1; n <= limit; ++n) {
      Moments m;
      // The count starts at 1 for the spin being played now.
      double played = 1;
      for (int w = 0; w < 6; ++w) {
        if (q[r].p[w] == 0) continue;
        const bool retrigger = awards[w] > 0;
        const int rn = retrigger ? r + 1 : r;
        const int nn = n - 1 + awards[w];
        const Moments& next = v_[rn][nn];
        // The total is this spin's win X plus the rest of the series S. Given w, E[(X+S)²] = E[X²]
        // + 2E[X]E[S] + E[S²]. Here s1 and s2 are already weighted by p[w].
        m.mean += q[r].s1[w] + q[r].p[w] * next.mean;
        m.second += q[r].s2[w] + 2 * q[r].s1[w] * next.mean + q[r].p[w] * next.second;
        played += q[r].p[w] * spins_[rn][nn];
      }
      v_[r][n] = m;
      spins_[r][n] = played;
    }
  }
}

Moments FreeSpinChain::Series(int spins) const {
  if (spins <= 0) return {};
  // Only v_[0] is used, whose limit is maxAward. A longer start is outside the table.
  if (spins >= static_cast<int>(v_[0].size())) throw std::out_of_range("series longer than any award");
  return v_[0][spins];
}

double FreeSpinChain::ExpectedSpins(int spins) const {
  if (spins <= 0) return 0;
  if (spins >= static_cast<int>(spins_[0].size())) throw std::out_of_range("series longer than any award");
  return spins_[0][spins];
}

double SpinsFor1Percent(double sd) {
  // For example, an sd of 5 bets gives 2.576·5/0.01 = 1288, which is about 1.66 million spins.
  const double n = kZ99 * sd / 0.01;
  return n * n;
}

PlayedFigures PlayedFiguresOf(const Distribution& raw, int lines, int machinepay) {
  PlayedFigures f;
  f.lines = lines;
  f.machinepay = machinepay;
  const double bet = lines;
  const Awards awards = MachineAwards();
  const Distribution played = Played(raw, lines, machinepay);
  const FreeSpinChain chain(raw, lines, machinepay, awards);
  double mean = 0, second = 0, fsMean = 0, totalSecond = 0, awarding = 0;
  // The played weights sum to 1, so each weight here is a probability.
  for (const Entry& e : played) {
    const double win = e.win;
    if (e.win > 0) f.hitFrequency += e.weight;
    mean += e.weight * win;
    second += e.weight * win * win;
    if (awards[e.wells] > 0) {
      const Moments s = chain.Series(awards[e.wells]);
      f.triggerChance += e.weight;
      awarding += e.weight * win;
      fsMean += e.weight * s.mean;
      f.freeSpinsPerSeries += e.weight * chain.ExpectedSpins(awards[e.wells]);
      // The awarding spin's win and its series are added as one sum: E[(win+S)²] = win² +
      // 2·win·E[S] + E[S²].
      totalSecond += e.weight * (win * win + 2 * win * s.mean + s.second);
    } else {
      totalSecond += e.weight * win * win;
    }
  }
  f.rtp = mean / bet;
  f.sd = std::sqrt(std::max(0.0, second / (bet * bet) - f.rtp * f.rtp));
  // 1.645 is the normal z value for 90%.
  f.volatility90 = 1.645 * f.sd;
  f.spinsFor1Percent = SpinsFor1Percent(f.sd);
  // The per-series figures are averaged over triggering outcomes only, and only when some outcome
  // triggers.
  if (f.triggerChance > 0) {
    f.awardingWinPerSeries = awarding / f.triggerChance / bet;
    f.seriesEv = fsMean / f.triggerChance / bet;
    f.freeSpinsPerSeries /= f.triggerChance;
  }
  f.freeSpinRtp = fsMean / bet;
  f.totalRtp = f.rtp + f.freeSpinRtp;
  f.totalSd = std::sqrt(std::max(0.0, totalSecond / (bet * bet) - f.totalRtp * f.totalRtp));
  f.totalSpinsFor1Percent = SpinsFor1Percent(f.totalSd);
  return f;
}

int LineStepIndex(int lines) {
  int index = 0;
  while (index + 1 < kLineCounts && kLineSteps[index] < lines) ++index;
  return index;
}

const Distribution& RawAt(int lines) {
  // Enumerated once, on the first call. The initialisation of a function-local static is
  // thread-safe in C++.
  static const Enumeration outcomes = Enumerate();
  return outcomes.byLines[LineStepIndex(lines)];
}

const PlayedFigures& PlayedAt(int lines, int machinepay) {
  // Keyed by step index, so line counts that round to the same step share one entry.
  static std::map<std::pair<int, int>, PlayedFigures> worked;
  const int index = LineStepIndex(lines);
  auto [at, fresh] = worked.try_emplace({index, machinepay});
  // The figures use the step's line count, not the caller's `lines`.
  if (fresh) at->second = PlayedFiguresOf(RawAt(lines), kLineSteps[index], machinepay);
  return at->second;
}

}  // namespace tavvy::par

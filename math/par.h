// The machine's math: exact figures from the reel strips and the rules'
// own evaluation functions, and a measurement through the real Machine.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/tables.h"

namespace tavvy::par {

inline constexpr int kLineCounts = static_cast<int>(kLineSteps.size());

// One kind of outcome at 1 coin per line: its win in cents (scatter pay
// included), its wells and its weight (a count of stop combinations, or a
// probability).
struct Entry {
  int win = 0;
  int wells = 0;
  double weight = 0;
};
using Distribution = std::vector<Entry>;

// The stops of each reel to enumerate; the sheet takes all 22 of every reel,
// tests take smaller boxes they can check outcome by outcome.
struct StopRange {
  int first = 1;
  int last = kStops;
};
using StopBox = std::array<StopRange, kReels>;
inline constexpr StopBox kAllStops{};

// The raw draw: every stop combination in the box, once.
struct Enumeration {
  std::uint64_t outcomes = 0;
  // Per entry of kLineSteps: the outcomes by (win, wells), weights are counts.
  std::array<Distribution, kLineCounts> byLines;
  // Per entry of kLineSteps: winning played lines with a run of 3, 4, 5,
  // summed over all outcomes.
  std::array<std::array<std::uint64_t, 6>, kLineCounts> runs{};
};
Enumeration Enumerate(const StopBox& box = kAllStops);

struct RawFigures {
  int lines = 0;
  double hitFrequency = 0;
  double rtpLines = 0;    // line pays / bet
  double rtpScatter = 0;  // scatter pays / bet
  double rtp = 0;
  double bigWinChance = 0;  // p: pays more than twice the bet
  std::array<double, 6> wells{};
  std::array<double, 6> runsPerSpin{};  // [3..5]: winning lines of that run per spin
  int highestWin = 0;                   // cents at 1 coin
  double highestWinOdds = 0;            // 1 in this many spins
};
RawFigures RawFiguresOf(const Distribution& raw, int lines, const std::array<std::uint64_t, 6>& runs);

// The outcomes as they are finally played at a payout level: those paying
// more than twice the bet weighted by 1 / machinepay, then renormalised.
Distribution Played(const Distribution& raw, int bet, int machinepay);

// Mean and second moment of a sum of wins, in cents.
struct Moments {
  double mean = 0;
  double second = 0;
  double Variance() const { return second - mean * mean; }
};

// Free spins awarded for 0..5 wells in a spin.
using Awards = std::array<int, 6>;
Awards MachineAwards();

// The free-spin series as a Markov chain over (spins left, re-triggers
// counted). Each free spin is drawn through the payout-level check; with
// `cap` re-triggers counted, outcomes with an award are voided and redrawn.
class FreeSpinChain {
 public:
  FreeSpinChain(const Distribution& raw, int bet, int machinepay, const Awards& awards = MachineAwards(),
                int cap = 2);
  // The wins of a series of `spins` free spins, started with no re-trigger counted.
  Moments Series(int spins) const;
  // How many free spins such a series plays, re-triggers included.
  double ExpectedSpins(int spins) const;

 private:
  int maxAward_ = 0;
  int cap_ = 0;
  // [retriggers][spins left]
  std::vector<std::vector<Moments>> v_;
  std::vector<std::vector<double>> spins_;
};

struct PlayedFigures {
  int lines = 0;
  int machinepay = 0;
  // base game: the awarding spin's own win included
  double hitFrequency = 0;
  double rtp = 0;
  double sd = 0;  // per spin, in bets
  double volatility90 = 0;
  double spinsFor1Percent = 0;
  // free spins
  double triggerChance = 0;
  double awardingWinPerSeries = 0;  // the awarding spin's own win, in bets
  double seriesEv = 0;              // the series' free-spin wins, in bets
  double freeSpinsPerSeries = 0;
  double freeSpinRtp = 0;  // triggerChance x seriesEv
  double totalRtp = 0;
  double totalSd = 0;
  double totalSpinsFor1Percent = 0;
};
PlayedFigures PlayedFiguresOf(const Distribution& raw, int lines, int machinepay);

// The figures as played at `lines` (rounded up to a step of kLineSteps) and
// payout level `machinepay`: the draw is enumerated once, at the first call
// (about 70 ms), and each line count and level worked out once.
const PlayedFigures& PlayedAt(int lines, int machinepay);
// The entry of kLineSteps that `lines` is played at, and its raw draw.
int LineStepIndex(int lines);
const Distribution& RawAt(int lines);

// Spins needed for the measured RTP to lie within +-0.01 with 99% confidence.
double SpinsFor1Percent(double sd);
inline constexpr double kZ99 = 2.576;

}  // namespace tavvy::par

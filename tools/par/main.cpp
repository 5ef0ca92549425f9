// tavvy-par: prints the machine's PAR sheet, as a table or as JSON, times it
// (--bench), or measures the base game through the real Machine (--simulate).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "math/par.h"
#include "tools/par/simulate.h"

namespace {

using namespace tavvy;
using namespace tavvy::par;

// The machinepay levels that both the sheet and the simulation use by default; `--machinepay`
// replaces them with a single level.
constexpr int kPayoutLevels[] = {3, 5, 6};

// Filled once by `Compute` and read by either printer: `rawFigures` has one entry per line count,
// in `kLineSteps` order, and `played` has one per pair of line count and level.
struct Sheet {
  Enumeration raw;
  std::vector<RawFigures> rawFigures;
  std::vector<PlayedFigures> played;  // by line count, then payout level
  RaceFigures race;
  GambleFigures gamble;
};

// The total bets a player can choose: lines x coins per line, in cents.
std::vector<int> Bets() {
  std::vector<int> bets;
  for (int lines : kLineSteps)
    for (int coins : kBetSteps) bets.push_back(lines * coins);
  // Sorting then `unique` lists a total reached by more than one lines/coins pair only once.
  std::sort(bets.begin(), bets.end());
  bets.erase(std::unique(bets.begin(), bets.end()), bets.end());
  return bets;
}

// Indexed by prize number, and by `LanePrize` cast to int; the pool names follow the first three
// prize names in the same order.
constexpr const char* kPrizeNames[] = {"minor", "major", "grand", "50 x bet", "100 x bet"};
constexpr const char* kPoolNames[] = {"minor", "major", "grand"};

// `Enumerate` runs once and its per-line-count results feed both the raw figures and every payout
// level, so `played` ends up grouped by line count, with `kPayoutLevels` order inside each group.
Sheet Compute() {
  Sheet s;
  s.race = Race();
  s.gamble = Gamble();
  s.raw = Enumerate();
  for (int i = 0; i < kLineCounts; ++i) {
    s.rawFigures.push_back(RawFiguresOf(s.raw.byLines[i], kLineSteps[i], s.raw.runs[i]));
    for (int mp : kPayoutLevels) s.played.push_back(PlayedFiguresOf(s.raw.byLines[i], kLineSteps[i], mp));
  }
  return s;
}

// Printed word for word by both the table and the JSON, so the two outputs state the same terms.
const char* const kAssumptions[] = {
    "1 coin per line; every pay scales with the coins, so the figures hold for any coins per line",
    "every stop of every reel equally likely: 22^5 outcomes, each evaluated once",
    "RTP, EV and standard deviation in units of the total bet",
    "the jackpot feature (1 in 300 spin requests start it instead of a spin) and the gamble are not included",
    "base game: the spin that awards free spins counts with its own win (scatter pay included)",
    "free spins: the series' free-spin wins only; the same bet; 3/4/5 wells re-trigger 11/16/21 more; "
    "at most two re-triggers per series (a third is voided and drawn again); each free spin passes the "
    "payout-level check, and a voided re-trigger gives its count back",
    "spins for +-0.01: n = (2.576 sd / 0.01)^2, 99% confidence",
};

// A zero probability gives 0 rather than infinity, so a column of odds never prints "inf".
double OneIn(double p) { return p > 0 ? 1 / p : 0; }

void PrintTable(const Sheet& s) {
  std::printf("TavvySlots PAR sheet\n\nAssumptions:\n");
  for (const char* a : kAssumptions) std::printf("  - %s\n", a);

  // Cast so the argument matches `%llu` whatever integer type `outcomes` has.
  std::printf("\nRaw draw, before the payout-level check (%llu outcomes)\n",
              static_cast<unsigned long long>(s.raw.outcomes));
  std::printf("%5s %9s %10s %11s %9s %10s %8s %14s\n", "lines", "hit freq", "RTP lines", "RTP scatter", "RTP",
              "p(>2 bet)", "top win", "top win 1 in");
  for (const RawFigures& f : s.rawFigures)
    std::printf("%5d %9.6f %10.6f %11.6f %9.6f %10.6f %8d %14.0f\n", f.lines, f.hitFrequency, f.rtpLines,
                f.rtpScatter, f.rtp, f.bigWinChance, f.highestWin, f.highestWinOdds);
  // The well counts come from the first line count's figures, because the heading presents them as
  // the same for any lines.
  const RawFigures& any = s.rawFigures.front();
  std::printf("\nWells in the window (any lines):");
  // Covers 0 through `kReels` wells inclusive, so `wells` must hold `kReels` + 1 values.
  for (int w = 0; w <= kReels; ++w) std::printf("  %d: %.8f", w, any.wells[w]);
  std::printf("\nWinning lines per spin by run length\n%5s %12s %12s %12s\n", "lines", "run 3", "run 4", "run 5");
  for (const RawFigures& f : s.rawFigures)
    std::printf("%5d %12.8f %12.8f %12.8f\n", f.lines, f.runsPerSpin[3], f.runsPerSpin[4], f.runsPerSpin[5]);

  std::printf("\nAs played, after the payout-level check (machinepay)\n");
  std::printf("%5s %3s %9s %9s %8s %8s %12s | %11s %9s %9s %9s %9s %9s %8s %12s\n", "lines", "mp", "hit freq",
              "base RTP", "sd", "VI 90%", "spins +-1%", "FS 1 in", "series EV", "award win", "FS spins",
              "FS RTP", "total RTP", "total sd", "spins +-1%");
  // One row per line count and payout level, in the order `Compute` pushed them.
  for (const PlayedFigures& f : s.played)
    std::printf("%5d %3d %9.6f %9.6f %8.4f %8.4f %12.0f | %11.2f %9.4f %9.4f %9.4f %9.6f %9.6f %8.4f %12.0f\n",
                f.lines, f.machinepay, f.hitFrequency, f.rtp, f.sd, f.volatility90, f.spinsFor1Percent,
                OneIn(f.triggerChance), f.seriesEv, f.awardingWinPerSeries, f.freeSpinsPerSeries, f.freeSpinRtp,
                f.totalRtp, f.totalSd, f.totalSpinsFor1Percent);
  std::printf(
      "\nColumns: FS 1 in = free-spin trigger (3+ wells) as played; series EV = the series' free-spin wins in\n"
      "bets; award win = the awarding spin's own win in bets (already in base RTP); FS spins = free spins\n"
      "played per series; FS RTP = trigger chance x series EV; total RTP = base RTP + FS RTP; the last\n"
      "two columns count a spin's whole return, its series included.\n");

  std::printf("\nJackpot feature: 1 in 300 spin requests start a race instead of a spin (no bet taken)\n");
  std::printf("Lane chances (a horse moves a uniform 0-100 twips a tick and wins after 7495; ties go to the\n"
              "higher lane):\n");
  // Lanes are numbered from 1, and `race.lane` is indexed the same way.
  for (int lane = 1; lane <= kHorses; ++lane)
    std::printf("  lane %2d %-9s %.9f\n", lane, kPrizeNames[static_cast<int>(LanePrize(lane))], s.race.lane[lane]);
  std::printf("Prize chances per feature:");
  for (int p = 0; p < kPrizes; ++p) std::printf("  %s %.9f", kPrizeNames[p], s.race.prize[p]);
  std::printf("\nPools when won, long run (each grows by its step per paid spin):");
  for (int pool = 0; pool < 3; ++pool) std::printf("  %s %.2f", kPoolNames[pool], s.race.PoolWhenWon(pool));
  std::printf("\n%8s %16s %16s %16s %16s\n", "bet", "prize at min", "prize long run", "return at min",
              "return long run");
  // Each distinct total bet from `Bets`, giving the expected prize and its return per unit bet at
  // the pools' minimum and over the long run.
  for (int bet : Bets())
    std::printf("%8d %16.2f %16.2f %16.6f %16.6f\n", bet, s.race.ExpectedAtMinimum(bet), s.race.ExpectedLongRun(bet),
                s.race.ReturnAtMinimum(bet), s.race.ReturnLongRun(bet));
  std::printf("(prizes in cents per feature; returns per unit bet, to be added to the total RTP above)\n");
  std::printf("\nGamble: expected value per unit staked on a card: colour %.6f, suit %.6f (fair either way)\n",
              s.gamble.colour, s.gamble.suit);
}

// Prints one key/value pair followed by ", " unless it is the object's last; %.12g prints whole
// numbers without a fraction, so an int such as 25 lines comes out as 25.
void Json(const char* key, double v, bool last = false) { std::printf("\"%s\": %.12g%s", key, v, last ? "" : ", "); }

// Builds the JSON by hand with printf: each array element after the first is preceded by a comma,
// and the last key of each object is written with `last` set, so no trailing comma appears.
void PrintJson(const Sheet& s) {
  std::printf("{\n  \"assumptions\": [");
  for (std::size_t i = 0; i < std::size(kAssumptions); ++i)
    std::printf("%s\n    \"%s\"", i ? "," : "", kAssumptions[i]);
  std::printf("\n  ],\n  \"outcomes\": %llu,\n  \"raw\": [", static_cast<unsigned long long>(s.raw.outcomes));
  for (std::size_t i = 0; i < s.rawFigures.size(); ++i) {
    const RawFigures& f = s.rawFigures[i];
    std::printf("%s\n    {", i ? "," : "");
    Json("lines", f.lines);
    Json("hitFrequency", f.hitFrequency);
    Json("rtpLines", f.rtpLines);
    Json("rtpScatter", f.rtpScatter);
    Json("rtp", f.rtp);
    Json("p", f.bigWinChance);
    std::printf("\"wells\": [");
    // Wells is a plain array, comma-separated from the second entry on.
    for (int w = 0; w <= kReels; ++w) std::printf("%s%.12g", w ? ", " : "", f.wells[w]);
    std::printf("], \"runsPerSpin\": {\"3\": %.12g, \"4\": %.12g, \"5\": %.12g}, ", f.runsPerSpin[3],
                f.runsPerSpin[4], f.runsPerSpin[5]);
    Json("highestWin", f.highestWin);
    Json("highestWinOneIn", f.highestWinOdds, true);
    std::printf("}");
  }
  std::printf("\n  ],\n  \"played\": [");
  for (std::size_t i = 0; i < s.played.size(); ++i) {
    const PlayedFigures& f = s.played[i];
    std::printf("%s\n    {", i ? "," : "");
    Json("lines", f.lines);
    Json("machinepay", f.machinepay);
    Json("hitFrequency", f.hitFrequency);
    Json("baseRtp", f.rtp);
    Json("sd", f.sd);
    Json("volatilityIndex90", f.volatility90);
    Json("spinsFor1Percent", f.spinsFor1Percent);
    Json("freeSpinTrigger", f.triggerChance);
    Json("freeSpinTriggerOneIn", OneIn(f.triggerChance));
    Json("seriesEv", f.seriesEv);
    Json("awardingWinPerSeries", f.awardingWinPerSeries);
    Json("freeSpinsPerSeries", f.freeSpinsPerSeries);
    Json("freeSpinRtp", f.freeSpinRtp);
    Json("totalRtp", f.totalRtp);
    Json("totalSd", f.totalSd);
    Json("totalSpinsFor1Percent", f.totalSpinsFor1Percent, true);
    std::printf("}");
  }
  std::printf("\n  ],\n  \"jackpotFeature\": {\n    ");
  // The trailing ", " from this call is what separates it from the "lanes" key printed next.
  Json("chancePerRequest", kFeatureChance);
  std::printf("\n    \"lanes\": [");
  for (int lane = 1; lane <= kHorses; ++lane)
    std::printf("%s{\"lane\": %d, \"prize\": \"%s\", \"chance\": %.12g}", lane > 1 ? ", " : "", lane,
                kPrizeNames[static_cast<int>(LanePrize(lane))], s.race.lane[lane]);
  std::printf("],\n    \"prizes\": {");
  // Prize keys are the prize names themselves, so they must stay distinct.
  for (int p = 0; p < kPrizes; ++p) std::printf("%s\"%s\": %.12g", p ? ", " : "", kPrizeNames[p], s.race.prize[p]);
  std::printf("},\n    \"poolsWhenWon\": {");
  for (int pool = 0; pool < 3; ++pool) std::printf("%s\"%s\": %.12g", pool ? ", " : "", kPoolNames[pool], s.race.PoolWhenWon(pool));
  std::printf("},\n    \"byBet\": [");
  const std::vector<int> bets = Bets();
  for (std::size_t i = 0; i < bets.size(); ++i) {
    std::printf("%s\n      {", i ? "," : "");
    Json("bet", bets[i]);
    Json("prizeAtMinimum", s.race.ExpectedAtMinimum(bets[i]));
    Json("prizeLongRun", s.race.ExpectedLongRun(bets[i]));
    Json("returnAtMinimum", s.race.ReturnAtMinimum(bets[i]));
    Json("returnLongRun", s.race.ReturnLongRun(bets[i]), true);
    std::printf("}");
  }
  std::printf("\n    ]\n  },\n  \"gamble\": {");
  Json("colourEv", s.gamble.colour);
  Json("suitEv", s.gamble.suit, true);
  std::printf("}\n}\n");
}

// Repeats the full sheet computation five times and reports the best and mean wall time, plus the
// best time of the enumeration alone. The figures are computed and thrown away, because only the
// time is wanted.
void Bench() {
  using Clock = std::chrono::steady_clock;
  constexpr int kRuns = 5;
  double best = 1e9, bestEnum = 1e9, sum = 0;
  std::uint64_t outcomes = 0;
  for (int i = 0; i < kRuns; ++i) {
    const auto t0 = Clock::now();
    const Enumeration e = Enumerate();
    const auto t1 = Clock::now();
    const RaceFigures race = Race();
    std::vector<PlayedFigures> all;
    for (int k = 0; k < kLineCounts; ++k) {
      RawFiguresOf(e.byLines[k], kLineSteps[k], e.runs[k]);
      for (int mp : kPayoutLevels) all.push_back(PlayedFiguresOf(e.byLines[k], kLineSteps[k], mp));
    }
    const auto t2 = Clock::now();
    const double whole = std::chrono::duration<double>(t2 - t0).count();
    // Keeping the minimum, not the mean, for the enumeration lowers the effect of a slow first run
    // or other load.
    bestEnum = std::min(bestEnum, std::chrono::duration<double>(t1 - t0).count());
    best = std::min(best, whole);
    sum += whole;
    outcomes = e.outcomes;
    if (race.lane[1] < 0) std::printf("?");  // keeps the race's work from being optimised away
  }
  std::printf("whole sheet (5 line counts x 3 payout levels, free spins and the race included), %d runs:\n", kRuns);
  std::printf("  best %.1f ms, mean %.1f ms\n", best * 1e3, sum / kRuns * 1e3);
  std::printf("  enumeration best %.1f ms: %.1f million outcomes per second (x %d line counts)\n", bestEnum * 1e3,
              outcomes / bestEnum / 1e6, kLineCounts);
}

// Runs the base game through the simulator at each requested level and sets each measurement
// beside the exact played figures with a 99% interval. A line count outside `kLineSteps` exits
// with status 2 before any work.
void Simulate(std::uint64_t n, std::uint64_t seed, int lines, const std::vector<int>& levels) {
  const int index = [&] {
    for (int i = 0; i < kLineCounts; ++i)
      if (kLineSteps[i] == lines) return i;
    return -1;
  }();
  if (index < 0) {
    std::fprintf(stderr, "lines must be one of 1, 5, 10, 15, 25\n");
    std::exit(2);
  }
  // Enumerated once and reused for every level's exact figures.
  const Enumeration e = Enumerate();
  std::printf("Simulation through the real Machine: %llu base-game spins per level, %d lines, 1 coin, seed %llu\n",
              static_cast<unsigned long long>(n), lines, static_cast<unsigned long long>(seed));
  std::printf("(spin requests taken by the jackpot draw are not counted; base wins are credited spin wins,\n"
              " the awarding spin's own win included; free-spin series wins apart)\n");
  std::printf("%3s %10s %10s %22s %10s %6s | %7s %9s %9s | %10s %22s %10s %6s | %7s\n", "mp", "spins", "base RTP",
              "99% interval", "exact", "inside", "series", "FS RTP", "exact FS", "total RTP", "99% interval", "exact",
              "inside", "seconds");
  for (int mp : levels) {
    const auto t0 = std::chrono::steady_clock::now();
    const Simulation sim = par::Simulate(n, seed, lines, mp);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const PlayedFigures f = PlayedFiguresOf(e.byLines[index], lines, mp);
    const double rtp = sim.BaseRtp(), h = sim.BaseHalfWidth99();
    const double total = sim.TotalRtp(), th = sim.TotalHalfWidth99();
    // "yes" when the exact value lies within the measured value ± half-width; the capitals in "NO"
    // make a miss stand out in the table.
    const auto inside = [](double exact, double m, double h) { return exact >= m - h && exact <= m + h ? "yes" : "NO"; };
    std::printf("%3d %10llu %10.6f   [%8.6f, %8.6f] %10.6f %6s | %7llu %9.6f %9.6f | %10.6f   [%8.6f, %8.6f] %10.6f %6s | %7.2f\n",
                mp, static_cast<unsigned long long>(sim.spins), rtp, rtp - h, rtp + h, f.rtp, inside(f.rtp, rtp, h),
                static_cast<unsigned long long>(sim.series), sim.FreeSpinRtp(), f.freeSpinRtp, total, total - th,
                total + th, f.totalRtp, inside(f.totalRtp, total, th), secs);
  }
}

// Races through the real Machine against the exact lane chances, each with
// its 99% interval.
void PrintRaceSimulation(std::uint64_t n, std::uint64_t seed) {
  const RaceFigures exact = Race();
  const auto t0 = std::chrono::steady_clock::now();
  // The race count printed is the one the simulation reports, `sim.races`, which is also used as
  // the divisor below.
  const RaceSimulation sim = par::SimulateRaces(n, seed);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("Races through the real Machine: %llu, seed %llu, %.2f s\n%5s %10s %24s %12s %6s\n",
              static_cast<unsigned long long>(sim.races), static_cast<unsigned long long>(seed), secs, "lane",
              "measured", "99% interval", "exact", "inside");
  for (int lane = 1; lane <= kHorses; ++lane) {
    // The lane's measured win share is its wins divided by the races run.
    const double m = double(sim.won[lane]) / sim.races;
    // Normal approximation to a binomial proportion: for m = 0.1 over 10,000 races, sqrt(0.09 /
    // 10,000) = 0.003, times `kZ99`.
    const double h = kZ99 * std::sqrt(m * (1 - m) / sim.races);
    const double e = exact.lane[lane];
    std::printf("%5d %10.6f   [%9.6f, %9.6f] %12.9f %6s\n", lane, m, m - h, m + h, e,
                e >= m - h && e <= m + h ? "yes" : "NO");
  }
}

void Usage() {
  std::fprintf(stderr,
               "usage: tavvy-par [--json]\n"
               "       tavvy-par --bench\n"
               "       tavvy-par --simulate N [--seed S] [--lines L] [--machinepay M]\n"
               "       tavvy-par --simulate-races N [--seed S]\n");
}

}  // namespace

// Parses the flags in order; a later repeat of a flag overrides an earlier one, and any unknown
// flag, or a value flag given last with no value, prints the usage and exits with 2.
int main(int argc, char** argv) {
  bool json = false, bench = false;
  std::uint64_t simulate = 0, races = 0, seed = 1;
  int lines = 25;
  std::vector<int> levels(std::begin(kPayoutLevels), std::end(kPayoutLevels));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Value flags check this first, so `argv[++i]` never reads past the end.
    const bool hasValue = i + 1 < argc;
    if (a == "--json") {
      json = true;
    } else if (a == "--bench") {
      bench = true;
    } else if (a == "--simulate" && hasValue) {
      // strtoull reads a non-numeric value as 0, which leaves the mode off and falls through to
      // the sheet.
      simulate = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--simulate-races" && hasValue) {
      races = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--seed" && hasValue) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--lines" && hasValue) {
      lines = std::atoi(argv[++i]);
    } else if (a == "--machinepay" && hasValue) {
      // One level replaces all three defaults, for simulation only; the sheet always uses
      // `kPayoutLevels`.
      levels = {std::atoi(argv[++i])};
    } else {
      Usage();
      return 2;
    }
  }
  // `--bench` takes precedence over the simulations, which take precedence over the sheet;
  // `--json` matters only for the sheet.
  if (bench) {
    Bench();
    return 0;
  }
  // Both simulations may run in one call, the base game first and then the races, sharing the
  // seed.
  if (simulate > 0 || races > 0) {
    if (simulate > 0) Simulate(simulate, seed, lines, levels);
    if (races > 0) PrintRaceSimulation(races, seed);
    return 0;
  }
  const Sheet s = Compute();
  if (json)
    PrintJson(s);
  else
    PrintTable(s);
  return 0;
}

// The statistics series: a long play stays whole in its sums and thin in its
// points, reads back as written, and a damaged file is kept aside. The
// bands: 99 simulated players in 100 measure inside each.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>

#include "math/par.h"
#include "math/race.h"
#include "players/series.h"
#include "players/statistics.h"
#include "rules/lanes.h"
#include "tests/players/memory_store.h"

namespace tavvy {
namespace {

RoundRecord Round(RoundRecord::Kind kind, long long before, long long after, int win = 0, int coins = 1) {
  RoundRecord r;
  r.kind = kind;
  r.lines = 25;
  r.coins = coins;
  r.before = before;
  r.after = after;
  r.win = win;
  if (kind == RoundRecord::Kind::race) r.prize = static_cast<int>(after - before);
  return r;
}

TEST(Series, ALongPlayIsThinnedForDrawingButEveryRoundCounts) {
  Series s;
  long long balance = 1000;
  const long long rounds = 3 * static_cast<long long>(Series::kMostPoints) + 7;
  for (long long i = 0; i < rounds; ++i) {
    RoundRecord::Kind kind = RoundRecord::Kind::spin;
    if (i == 5) kind = RoundRecord::Kind::credit;
    // Two races: the GRAND's lane, a jackpot; a lane paying 50 times the bet, none.
    if (i == rounds - 3 || i == rounds - 9) kind = RoundRecord::Kind::race;
    const long long after = kind == RoundRecord::Kind::credit ? balance + 5000
                            : kind == RoundRecord::Kind::race ? balance + 2000
                                                              : balance - 25 + (i % 4 == 0 ? 40 : 0);
    RoundRecord round = Round(kind, balance, after, kind == RoundRecord::Kind::spin && i % 4 == 0 ? 40 : 0);
    if (kind == RoundRecord::Kind::race) round.lane = i == rounds - 3 ? 5 : 2;
    s.Add(round, 6);
    balance = after;
  }
  EXPECT_EQ(s.rounds, rounds);
  EXPECT_LE(s.points.size(), Series::kMostPoints);
  EXPECT_GT(s.points.size(), Series::kMostPoints / 2);
  long long drawn = 0;
  for (const SeriesPoint& p : s.points) drawn += p.rounds;
  EXPECT_EQ(drawn, rounds + 1) << "each round in exactly one point, after the starting one";
  EXPECT_EQ(s.points.front().balance, 1000);
  EXPECT_EQ(s.points.back().balance, balance);
  EXPECT_TRUE(std::any_of(s.points.begin(), s.points.end(), [](const SeriesPoint& p) { return p.credit; }));
  EXPECT_TRUE(std::any_of(s.points.begin(), s.points.end(), [](const SeriesPoint& p) { return p.jackpot; }));
  const SpinTally t = s.Total();
  EXPECT_EQ(t.spins, rounds - 3);
  EXPECT_EQ(t.bets, 25 * (rounds - 3));
  EXPECT_EQ(s.credit, 5000);
  EXPECT_EQ(s.jackpots, 1);
  EXPECT_EQ(SeriesFromText(SeriesToText(s)), s);
}

TEST(Series, WhatDoesNotReadIsSkippedAndTold) {
  const struct {
    const char* text;
    bool damaged;
  } cases[] = {
      {"tavvy-series 1\nrounds 2 0 0 1 25 6\nt 25 6 1 25 625 0 0 0 0\np 1000 - 1\np 975 - 1\n", false},
      {"", true},
      {"tavvy-series 1\nrounds 2 0 0 1 25 6\np 1000 x 1\n", true},
      {"tavvy-series 1\nt 25 6 -1 25 625 0 0 0 0\n", true},
      {"tavvy-series 1\np 1000 - 0\n", true},
      {"tavvy-series 1\np 99999999999999999999 - 1\n", true},
      {"tavvy-series 1\np 1000 - 1", true},  // cut short
  };
  for (const auto& c : cases) {
    bool damaged = false;
    SeriesFromText(c.text, &damaged);
    EXPECT_EQ(damaged, c.damaged) << c.text;
  }
}

TEST(SeriesBook, ADamagedFileIsKeptAsideAndWrittenAfresh) {
  QTemporaryDir folder;
  {
    SeriesBook book(folder.path());
    QFile file(book.FileOf(1));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("tavvy-series 1\np 1000 - 1\np garbage\n");
  }
  SeriesBook book(folder.path());
  book.Append(1, Round(RoundRecord::Kind::spin, 1000, 975), 6);
  const QStringList kept = QDir(folder.path()).entryList({QStringLiteral("series-player1.damaged-*")});
  EXPECT_EQ(kept.size(), 1);
  QFile file(book.FileOf(1));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  bool damaged = true;
  const Series read = SeriesFromText(file.readAll(), &damaged);
  EXPECT_FALSE(damaged);
  EXPECT_EQ(read, book.Of(1));
  EXPECT_EQ(read.points.back().balance, 975);
}

TEST(Series, CountsTheRacesPrizesAndReadsOlderFilesWithout) {
  Series s;
  s.Add(Round(RoundRecord::Kind::spin, 1000, 975), 6);
  RoundRecord race = Round(RoundRecord::Kind::race, 975, 3175);
  race.lane = 5;
  s.Add(race, 6);
  s.Add(Round(RoundRecord::Kind::spin, 3175, 3150), 6);
  ASSERT_EQ(s.tallies.size(), 1u);
  EXPECT_EQ(s.tallies[0].raceWins, 2200);
  EXPECT_EQ(s.Total().raceWins, 2200);
  EXPECT_EQ(SeriesFromText(SeriesToText(s)), s);
  bool damaged = true;
  const Series old = SeriesFromText("tavvy-series 1\nt 25 6 1 25 625 40 0 1 0\n", &damaged);
  EXPECT_FALSE(damaged);
  ASSERT_EQ(old.tallies.size(), 1u);
  EXPECT_EQ(old.tallies[0].raceWins, 0);
  EXPECT_EQ(old.tallies[0].baseWins, 40);
}

// "Return in all" is the base game, the free spins and the race together,
// measured and exact; the exact race is its long-run return at the bet.
TEST(Measure, ReturnInAllCountsTheRace) {
  Series s;
  s.tallies.push_back({25, 6, 1000, 50'000, 1000.0L * 50 * 50, 30'000, 10'000, 300, 7, 20'000});
  const Measured m = Measure(s, MachineExact);
  EXPECT_DOUBLE_EQ(m.raceReturn, 0.4);
  EXPECT_DOUBLE_EQ(m.totalReturn, 1.2);
  const par::PlayedFigures& f = par::PlayedAt(25, 6);
  EXPECT_NEAR(m.race.exact, par::MachineRace().ReturnLongRun(50), 1e-9);
  EXPECT_NEAR(m.total.exact, f.totalRtp + m.race.exact, 1e-9);
  EXPECT_NEAR(m.free.exact, f.totalRtp - f.rtp, 1e-9);
  EXPECT_EQ(m.levels, std::vector<int>{6});
  EXPECT_TRUE(m.total.known);
}

// Players drawn from the machine's own rules, outcome by outcome: each
// paid spin, redrawn when the payout level voids it; each free spin of its
// series the same way, a third re-trigger voided; before each spin, a race
// one request in 300, a new player's pools growing with every paid spin.
class Player {
 public:
  Player(int lines, int level, int coins, std::uint64_t seed)
      : lines_(lines), level_(level), bet_(lines * coins), coins_(coins), random_(seed) {
    const par::Distribution& raw = par::RawAt(lines);
    for (const par::Entry& e : raw) weights_.push_back(e.weight);
    draw_ = std::discrete_distribution<std::size_t>(weights_.begin(), weights_.end());
    const auto& lane = par::MachineRace().lane;
    lane_ = std::discrete_distribution<int>(lane.begin() + 1, lane.end());
    // A new player's pools start at their minimum.
    for (int p = 0; p < 3; ++p) pools_[p] = par::kPools[p].minimum;
  }

  SpinTally Play(long long spins) {
    SpinTally t{lines_, level_};
    const par::Awards awards = par::MachineAwards();
    for (long long i = 0; i < spins; ++i) {
      while (Chance(par::kFeatureChance)) t.raceWins += Race();
      for (int p = 0; p < 3; ++p) pools_[p] += par::kPools[p].step;
      const par::Entry spin = Stands();
      ++t.spins;
      t.bets += bet_;
      t.betSquares += static_cast<long double>(bet_) * bet_;
      t.baseWins += spin.win * coins_;
      t.hits += spin.win > 0;
      if (awards[spin.wells] == 0) continue;
      ++t.triggers;
      int retriggers = 0;
      for (int left = awards[spin.wells]; left > 0; --left) {
        par::Entry free;
        do free = Stands();
        while (awards[free.wells] > 0 && retriggers >= 2);  // a third re-trigger is drawn again
        if (awards[free.wells] > 0) {
          ++retriggers;
          left += awards[free.wells];
        }
        t.freeWins += free.win * coins_;
      }
    }
    return t;
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
  par::Entry Stands() {
    const par::Distribution& raw = par::RawAt(lines_);
    for (;;) {
      const par::Entry& e = raw[draw_(random_)];
      if (e.win <= 2 * lines_ || Chance(1.0 / level_)) return e;
    }
  }
  long long Race() {
    const Prize prize = kLanePrizes[lane_(random_) + 1];
    if (prize == Prize::fifty) return 50LL * bet_;
    if (prize == Prize::hundred) return 100LL * bet_;
    const int p = static_cast<int>(prize);
    const long long won = pools_[p];
    pools_[p] = par::kPools[p].minimum;
    return won;
  }

  int lines_, level_, bet_, coins_;
  std::mt19937_64 random_;
  std::vector<double> weights_;
  std::discrete_distribution<std::size_t> draw_;
  std::discrete_distribution<int> lane_;
  std::array<long long, 3> pools_{};
};

// 99 players in 100 inside every band (as near as a figure's steps allow),
// within three standard errors of the number simulated; TAVVY_PLAYERS sets
// how many a case (the README's full run).
TEST(Bands, HoldNinetyNineInAHundredSimulatedPlayers) {
  const char* asked = std::getenv("TAVVY_PLAYERS");
  const int players = asked ? std::max(10, std::atoi(asked)) : 300;
  const struct {
    int lines, coins;
  } ways[] = {{1, 1}, {25, 2}};
  std::uint64_t seed = 1'000'000;
  for (const auto& way : ways)
    for (int level : {3, 6})
      for (long long spins : {100LL, 1000LL, 16000LL}) {
        const long long bet = static_cast<long long>(way.lines) * way.coins;
        Series played;
        played.tallies.push_back({way.lines, level, spins, spins * bet, static_cast<long double>(spins) * bet * bet});
        const Measured bands = Measure(played, MachineExact);
        const Band* figures[] = {&bands.base, &bands.total, &bands.hit, &bands.trigger};
        for (const Band* b : figures) {
          ASSERT_TRUE(b->known);
          EXPECT_GE(b->low, 0);
          EXPECT_LE(b->low, b->high);
        }
        EXPECT_LE(bands.hit.high, 1);
        EXPECT_LE(bands.trigger.high, 1);
        std::array<int, 4> inside{};
        for (int i = 0; i < players; ++i) {
          Series one;
          one.tallies.push_back(Player(way.lines, level, way.coins, seed++).Play(spins));
          const Measured m = Measure(one, [](int, int) { return ExactPlay{}; });
          const double measured[] = {m.baseReturn, m.totalReturn, m.hitFrequency, m.triggers};
          for (int f = 0; f < 4; ++f) inside[f] += figures[f]->known && measured[f] >= figures[f]->low &&
                                                   measured[f] <= figures[f]->high;
        }
        std::cout << way.lines << " lines x " << way.coins << ", level " << level << ", " << spins << " spins:";
        const char* names[] = {"base", "in all", "win", "free spins"};
        for (int f = 0; f < 4; ++f) {
          // A count, or a return lumped by the race's pools, moves in steps: its band
          // holds as near 99 in 100 as they allow, and the players must show that.
          const double share = static_cast<double>(inside[f]) / players, held = figures[f]->held;
          std::cout << "  " << names[f] << " " << share * 100 << " % (" << held * 100 << ")";
          EXPECT_GE(held, 0.98) << names[f];
          EXPECT_NEAR(share, held, 3 * std::sqrt(held * (1 - held) / players))
              << names[f] << ", " << way.lines << " lines, level " << level << ", " << spins << " spins: "
              << figures[f]->low << " to " << figures[f]->high;
        }
        std::cout << std::endl;
      }
}
}  // namespace
}  // namespace tavvy

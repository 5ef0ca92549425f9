// The statistics series: a long play stays whole in its sums and thin in its
// points, reads back as written, and a damaged file is kept aside.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "players/series.h"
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
}  // namespace
}  // namespace tavvy

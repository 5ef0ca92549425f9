// The statistics: the series of a long play stays whole in its sums and
// thin in its points, reads back as written, and a damaged file is kept
// aside; and what a long game on the fake clock shows equals what its
// rounds say, and lies within the range the exact figures allow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "autoplayer.h"
#include "fake_machine.h"
#include "game_fixture.h"
#include "memory_store.h"
#include "series.h"
#include "statistics_window.h"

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

QApplication& App() {
  static int argc = 1;
  static char name[] = "statistics_test";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);
  return *app;
}

// A long game as a player plays it, every spin the machine's own draw.
TEST(Statistics, ALongGameShowsWhatItsRoundsSayWithinTheExactRange) {
  App();
  // Memory, where there is some: each append syncs its file to the disk.
  QTemporaryDir folder(QDir(QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath()).filePath("statistics-XXXXXX"));
  SeriesBook book(folder.path());
  testing::SeededDraws draws(20261213);
  testing::FakeMachine fake(draws);
  testing::MemoryStore store;
  testing::FakeScratch scratch;
  GameContext context{fake.machine, fake.machine.Ui(), fake.sound, fake.music, store, scratch};
  context.series = &book;
  StartUp(context);
  // The quickest reels and win count: the rounds are the same, the virtual clock runs less.
  fake.machine.p.reelspeed = 1;
  fake.machine.p.winroll = 0;
  fake.machine.p.soundonoff = 0;
  std::vector<RoundRecord> rounds;
  const auto append = fake.machine.onRound;
  fake.machine.onRound = [&](const RoundRecord& r) {
    append(r);
    rounds.push_back(r);
  };
  testing::AutoPlayer player(fake.machine, draws, 7);
  player.stages = false;
  player.onStep = [](int) {};  // steps are counted only for a listener
  while (player.steps < 6000)
    if (!fake.ui.RunUntil([&] { return player.Step(); }, 3600000)) break;

  // Recomputed from the rounds alone.
  double bets = 0, base = 0, free = 0, spins = 0, hits = 0, triggers = 0;
  for (const RoundRecord& r : rounds) {
    if (r.kind == RoundRecord::Kind::spin) {
      ++spins;
      bets += r.lines * r.coins;
      base += r.win;
      hits += r.win > 0;
      triggers += r.freeSpins > 0;
    }
    if (r.kind == RoundRecord::Kind::freeSpin) free += r.win;
  }
  ASSERT_GT(spins, 4000);
  ASSERT_GT(triggers, 0);
  // Read back from the file, as the window would after a restart.
  SeriesBook reader(folder.path());
  const Measured m = Measure(reader.Of(1), MachineExact);
  EXPECT_EQ(m.spins, spins);
  EXPECT_DOUBLE_EQ(m.baseReturn, base / bets);
  EXPECT_DOUBLE_EQ(m.freeReturn, free / bets);
  EXPECT_DOUBLE_EQ(m.totalReturn, (base + free) / bets);
  EXPECT_DOUBLE_EQ(m.hitFrequency, hits / spins);
  EXPECT_DOUBLE_EQ(m.triggers, triggers / spins);
  EXPECT_TRUE(m.base.Holds(m.baseReturn)) << m.baseReturn << " outside " << m.base.low << ".." << m.base.high;
  EXPECT_TRUE(m.total.Holds(m.totalReturn)) << m.totalReturn << " outside " << m.total.low << ".." << m.total.high;
  EXPECT_TRUE(m.hit.Holds(m.hitFrequency)) << m.hitFrequency << " outside " << m.hit.low << ".." << m.hit.high;
  EXPECT_TRUE(m.trigger.Holds(m.triggers)) << m.triggers << " outside " << m.trigger.low << ".." << m.trigger.high;

  // What the window shows.
  StatisticsWindow window(reader.Of(1), m, Sitting{754, -1250}, '.');
  const QString expected[] = {
      QString::number(base / bets * 100, 'f', 2) + " %",
      QString::number(free / bets * 100, 'f', 2) + " %",
      QString::number((base + free) / bets * 100, 'f', 2) + " %",
      QString::number(hits / spins * 100, 'f', 2) + " %",
      "1 in " + QString::number(spins / triggers, 'f', 0),
  };
  for (int row = 1; row <= 5; ++row) {
    const auto* label = window.findChild<QLabel*>(QStringLiteral("measured%1").arg(row));
    ASSERT_NE(label, nullptr) << row;
    EXPECT_EQ(label->text(), expected[row - 1]) << row;
  }
  EXPECT_EQ(window.findChild<QLabel*>("sitting")->text(), "This sitting: 12 min played, lost $ 12.5");
}

}  // namespace
}  // namespace tavvy

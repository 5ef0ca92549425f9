// STATISTICS after a long game on the fake clock: what it shows equals what
// its rounds say, and lies within the range the exact figures allow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "players/history.h"
#include "sim/autoplayer.h"
#include "sim/fake_machine.h"
#include "tests/players/game_fixture.h"
#include "tests/players/memory_store.h"
#include "windows/statistics_window.h"
#include "tests/support/qt_app.h"

namespace tavvy {
namespace {

using testing::App;

// A long game as a player plays it, every spin the machine's own draw.
TEST(Statistics, ALongGameShowsWhatItsRoundsSayWithinTheExactRange) {
  App();
  // Memory, where there is some: each round syncs the history to the disk.
  QTemporaryDir folder(QDir(QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath()).filePath("statistics-XXXXXX"));
  SqliteHistory book(folder.path(), {});
  testing::SeededDraws draws(20261213);
  testing::FakeMachine fake(draws);
  testing::MemoryStore store;
  testing::FakeScratch scratch;
  GameContext context{fake.machine, fake.machine.Ui(), fake.sound, fake.music, store, scratch};
  context.history = &book;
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
  double bets = 0, base = 0, free = 0, race = 0, spins = 0, hits = 0, triggers = 0;
  for (const RoundRecord& r : rounds) {
    if (r.kind == RoundRecord::Kind::spin) {
      ++spins;
      bets += r.lines * r.coins;
      base += r.win;
      hits += r.win > 0;
      triggers += r.freeSpins > 0;
    }
    if (r.kind == RoundRecord::Kind::freeSpin) free += r.win;
    if (r.kind == RoundRecord::Kind::race) race += r.prize;
  }
  ASSERT_GT(spins, 4000);
  ASSERT_GT(triggers, 0);
  // Read back from the database, as the window would after a restart.
  SqliteHistory reader(folder.path(), {});
  const Measured m = Measure(reader.SeriesOf(1), MachineExact);
  EXPECT_EQ(m.spins, spins);
  EXPECT_DOUBLE_EQ(m.baseReturn, base / bets);
  EXPECT_DOUBLE_EQ(m.freeReturn, free / bets);
  EXPECT_DOUBLE_EQ(m.raceReturn, race / bets);
  EXPECT_DOUBLE_EQ(m.totalReturn, (base + free + race) / bets);
  EXPECT_DOUBLE_EQ(m.hitFrequency, hits / spins);
  EXPECT_DOUBLE_EQ(m.triggers, triggers / spins);
  EXPECT_TRUE(m.base.Holds(m.baseReturn)) << m.baseReturn << " outside " << m.base.low << ".." << m.base.high;
  EXPECT_TRUE(m.total.Holds(m.totalReturn)) << m.totalReturn << " outside " << m.total.low << ".." << m.total.high;
  EXPECT_TRUE(m.hit.Holds(m.hitFrequency)) << m.hitFrequency << " outside " << m.hit.low << ".." << m.hit.high;
  EXPECT_TRUE(m.trigger.Holds(m.triggers)) << m.triggers << " outside " << m.trigger.low << ".." << m.trigger.high;

  // What the window shows.
  StatisticsWindow window(reader.SeriesOf(1), m, Sitting{754, -1250}, '.');
  const QString expected[] = {
      QString::number(base / bets * 100, 'f', 2) + " %",
      QString::number(free / bets * 100, 'f', 2) + " %",
      QString::number(race / bets * 100, 'f', 2) + " %",
      QString::number((base + free + race) / bets * 100, 'f', 2) + " %",
      QString::number(hits / spins * 100, 'f', 2) + " %",
      "1 in " + QString::number(spins / triggers, 'f', 0),
  };
  for (int row = 1; row <= 6; ++row) {
    const auto* label = window.findChild<QLabel*>(QStringLiteral("measured%1").arg(row));
    ASSERT_NE(label, nullptr) << row;
    EXPECT_EQ(label->text(), expected[row - 1]) << row;
  }
  EXPECT_EQ(window.findChild<QLabel*>("sitting")->text(), "This sitting: 12 min played, lost $ 12.5");
  // The payout level played named under the figures.
  const int level = fake.machine.p.machinepay;
  EXPECT_EQ(m.levels, std::vector<int>{level});
  EXPECT_TRUE(window.findChild<QLabel*>("footnote")->text().contains(
      QString::fromStdString(PayoutLevelName(level)) + QStringLiteral(" (payout level %1)").arg(level)));
}

// A range is shown only where one is known; the footnote names every
// payout level played and says where most players stand.
TEST(Statistics, RangesOnlyWhereKnownAndTheLevelsNamed) {
  Measured m;
  m.spins = 3;
  m.base = {0.9, 0.1, 2.5, true};
  m.total = {0.95, 0, 0, false};
  m.levels = {3, 6};
  const std::vector<FigureRow> rows = FigureRows(m);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].range, "10.00 % to 250.00 %");
  EXPECT_EQ(rows[2].name, "Return, jackpot race");
  EXPECT_EQ(rows[3].name, "Return in all");
  EXPECT_TRUE(rows[3].range.isEmpty());
  const QString note = FootnoteText(m);
  EXPECT_TRUE(note.contains("at Dream Machine !! (payout level 3) and Realistic (payout level 6)")) << note.toStdString();
  EXPECT_TRUE(note.contains("most measure below the average")) << note.toStdString();
}

// Open while play goes on, the window shows the play as it stands now.
TEST(Statistics, RefreshShowsThePlayAsItStandsNow) {
  App();
  StatisticsWindow window(Series{}, Measured{}, Sitting{}, '.');
  EXPECT_EQ(window.findChild<QLabel*>("heading")->text(), "Your play: 0 paid spins");
  Series played;
  played.rounds = 2;
  played.points = {{1000}, {975}, {1025}};
  Measured m;
  m.spins = 2;
  m.baseReturn = 1.5;
  m.base = {0.9, 0.1, 2.5, true};
  m.levels = {6};
  window.Refresh(played, m, Sitting{60, 25, 2});
  EXPECT_EQ(window.Rounds(), 2);
  EXPECT_EQ(window.findChild<QLabel*>("heading")->text(), "Your play: 2 paid spins");
  EXPECT_EQ(window.findChild<QLabel*>("measured1")->text(), "150.00 %");
  EXPECT_EQ(window.findChild<QLabel*>("sitting")->text(), "This sitting: 1 min played, won $ 0.25");
  EXPECT_TRUE(window.findChild<QLabel*>("footnote")->text().contains("Realistic"));
}

// The chart's amounts: round steps that take in the lowest and highest
// balance, three to six of them.
TEST(Statistics, ChartLevelsAreRoundAmountsAroundThePlay) {
  const struct {
    long long low, high, step;
  } cases[] = {{0, 0, 1}, {1000, 1003, 1}, {0, 7, 2}, {1835, 15283565, 5'000'000}, {-250, 990, 500}, {9999, 10001, 1}};
  for (const auto& c : cases) {
    const std::vector<long long> ticks = BalanceTicks(c.low, c.high);
    SCOPED_TRACE(::testing::Message() << c.low << " to " << c.high);
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_LE(ticks.size(), 6u);
    EXPECT_LE(ticks.front(), c.low);
    EXPECT_GE(ticks.back(), c.high);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_EQ(ticks[i] % c.step, 0);
      if (i > 0) {
        EXPECT_EQ(ticks[i] - ticks[i - 1], c.step);
      }
    }
  }
}

}  // namespace
}  // namespace tavvy

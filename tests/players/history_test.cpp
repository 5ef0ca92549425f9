// The history database beside the store: what a start keeps of it against
// the store's count, the import of the older files, the database's own
// faults, and that a long play neither loses rounds nor grows the tables.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "players/history.h"
#include "players/qt_store.h"
#include "players/recall_book.h"
#include "players/record.h"
#include "tests/players/game_fixture.h"
#include "tests/players/rounds.h"

namespace tavvy {
namespace {

using testing::EveryKind;

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The store's record of slot 1 with `round` as its count; none at all for "none".
void SetCount(const QString& folder, const std::string& round) {
  QtSettingsStore store(folder);
  store.Set("vestrill", "player1", "bank", round == "none" ? "" : "1000");
  store.Set("vestrill", "player1", "round", round == "none" ? "" : round);
  store.Flush();
}

// Rounds 1..n of slot 1, each a spin.
void Play(History& history, int from, int to) {
  RoundRecord spin = EveryKind().front();
  for (int n = from; n <= to; ++n) {
    spin.before = 1000 + n, spin.after = 1001 + n;
    history.Add(1, n, spin, 3);
  }
}

struct Told {
  QStringList unusable, damaged;
  explicit Told(QtSettingsStore& store) {
    store.report.onFailure = [this](const QString& path, const QString& problem) {
      unusable << QFileInfo(path).fileName() + ": " + problem;
    };
    store.report.onDamaged = [this](const QString& path, const QString&) { damaged << QFileInfo(path).fileName(); };
  }
};

long long RowsOf(const QString& folder, const char* table) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(folder + "/history.db").constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, (std::string("SELECT count(*) FROM ") + table).c_str(), -1, &statement, nullptr);
  const long long rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Played to round 5 in the history; the store counts what the row says.
TEST(History, AStartKeepsWhatTheStoreCountsAndNothingMore) {
  struct Case {
    const char* why;
    std::string count;  // the store's "round"
    std::size_t recalled;
    long long rounds;  // in the series
    bool writes;       // a round played after the start is kept
  } const cases[] = {
      {"the store holds every round", "5", 5, 5, true},
      {"a kill came between the history and the store", "4", 4, 4, true},
      {"a store that lost its record: a new player", "none", 0, 0, true},
      {"a record without its count says nothing: all shown, nothing written", "", 5, 5, false},
      {"a damaged count says nothing either", "4x", 5, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    QTemporaryDir folder;
    SetCount(folder.path(), "5");
    {
      QtSettingsStore store(folder.path());
      SqliteHistory history(store);
      // The series takes in a round once the store holds it: rounds 1..5,
      // each in the store before the next.
      for (int n = 1; n <= 5; ++n) {
        Play(history, n, n);
        store.Set("vestrill", "player1", "round", std::to_string(n));
        store.Flush();
      }
    }
    SetCount(folder.path(), c.count);
    QtSettingsStore store(folder.path());
    SqliteHistory history(store);
    EXPECT_EQ(history.Rounds(1).size(), c.recalled);
    EXPECT_EQ(history.SeriesOf(1).rounds, c.rounds);
    Play(history, 9, 9);
    EXPECT_EQ(SqliteHistory(folder.path(), {}).Rounds(1).size(), c.recalled + (c.writes ? 1 : 0));
  }
}

// Every record the store is given counts only rounds already committed to
// the history: a kill between the two leaves the history a round ahead,
// which the next start drops, never a round behind.
TEST(History, EachRoundIsInTheHistoryBeforeTheStoreIsGivenIt) {
  QTemporaryDir folder;
  SqliteHistory history(folder.path(), {});
  testing::Game game;
  game.context.history = &history;
  game.store.Seed("bank", "1000");
  StartUp(game.context);
  int checked = 0;
  Player last = game.machine.p;
  const auto save = game.machine.persist;
  game.machine.persist = [&](const Player& record) {
    // The money a round moved comes with its count, and the round is on disk.
    if (record.bank != last.bank) EXPECT_GT(record.round, last.round) << "bank " << record.bank;
    const std::vector<std::int64_t> onDisk = SqliteHistory(folder.path(), {}).Numbers(1);
    EXPECT_EQ(onDisk.empty() ? 0 : onDisk.back(), record.round);
    checked += record.round > 0;
    last = record;
    save(record);
  };
  for (const std::array<int, 5> stops : {std::array{2, 10, 22, 10, 2}, std::array{1, 1, 1, 1, 1}}) {
    game.random.QueueSpin(stops);
    game.machine.Fire(game.machine.StartSpin());
    game.ui.RunUntil([&] { return game.ui.KeyPreview() && !game.ui.TimerRunning(Timer::Timerwincounter); });
  }
  EXPECT_GE(checked, 2);
  EXPECT_EQ(game.machine.p.round, 2);
}

// A long play: the recall keeps its last rounds, the series every round,
// both read back as they were, and no table grows with the play.
TEST(History, ALongPlayReadsBackAndStaysSmall) {
  QTemporaryDir folder;
  const int rounds = 9000;  // past the series' halving
  Series played;
  std::vector<RoundRecord> last;
  {
    SqliteHistory history(folder.path(), {});
    Play(history, 1, rounds);
    played = history.SeriesOf(1);
    last = history.Rounds(1);
  }
  EXPECT_EQ(played.rounds, rounds);
  EXPECT_LE(played.points.size(), Series::kMostPoints + 1);
  SqliteHistory again(folder.path(), {});
  EXPECT_EQ(again.SeriesOf(1), played);
  EXPECT_EQ(again.Rounds(1), last);
  EXPECT_EQ(last.size(), static_cast<std::size_t>(kRecalledRounds));
  EXPECT_LE(RowsOf(folder.path(), "rounds"), kRecalledRounds + 1);
  EXPECT_LE(RowsOf(folder.path(), "points"), static_cast<long long>(Series::kMostPoints) + 1);
}

// The older files go in once, in the same rounds and series, and are kept
// renamed; a damaged one is kept as damage is, one that cannot be read stops
// the database being made at all.
TEST(History, TheOldFilesAreImportedOnceAndKept) {
  QTemporaryDir folder;
  SetCount(folder.path(), "");
  Series series;
  for (const RoundRecord& r : EveryKind()) series.Add(r, 5);
  Put(folder.filePath("recall-player1.json"), RoundsToJson(EveryKind()));
  Put(folder.filePath("series-player1"), SeriesToText(series));
  Put(folder.filePath("recall-player2.json"), "[{\"kind\":\"spin\"");  // cut short
  {
    QtSettingsStore store(folder.path());
    Told told(store);
    SqliteHistory history(store);
    EXPECT_EQ(history.Rounds(1), EveryKind());
    EXPECT_EQ(history.SeriesOf(1), series);
    EXPECT_EQ(told.damaged, QStringList{"recall-player2.json"});
  }
  const QStringList left = QDir(folder.path()).entryList(QDir::Files);
  EXPECT_TRUE(left.contains("recall-player1.json.imported") && left.contains("series-player1.imported"));
  EXPECT_FALSE(left.contains("recall-player1.json") || left.contains("recall-player2.json"));
  EXPECT_EQ(QDir(folder.path()).entryList({"recall-player2.json.damaged-*"}).size(), 1);
  // Once: the files put back are not read again.
  Put(folder.filePath("recall-player1.json"), RoundsToJson({EveryKind().front()}));
  QtSettingsStore store(folder.path());
  SqliteHistory again(store);
  EXPECT_EQ(again.Rounds(1), EveryKind());

  QTemporaryDir unreadable;
  QDir().mkpath(unreadable.filePath("series-player3"));
  QtSettingsStore store3(unreadable.path());
  Told told(store3);
  SqliteHistory history(store3);
  Play(history, 1, 1);
  EXPECT_FALSE(QFileInfo::exists(unreadable.filePath("history.db")));
  EXPECT_EQ(told.unusable.size(), 1);
}

// What stands where the database should be and is none the game can use:
// told, left as it was (a damaged one moved aside whole), nothing written.
TEST(HostileFile, ADatabaseTheGameCannotUseIsToldAndLeftAlone) {
  struct Case {
    const char* why;
    std::function<void(const QString& path)> make;
    const char* problem;
    bool movedAside;
  } const cases[] = {
      {"no database at all", [](const QString& path) { Put(path, QByteArray(8192, 'x')); },
       "cannot be used: it is damaged", true},
      {"a folder", [](const QString& path) { QDir().mkpath(path); }, "is not a regular file", false},
      {"a damaged page",
       [](const QString& path) {
         {
           SqliteHistory history(QFileInfo(path).path(), {});
           Play(history, 1, 300);
         }
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         // Every page after the first (the tables' pages) garbled from its header on.
         for (qint64 page = 4096; page < file.size(); page += 4096) {
           file.seek(page);
           file.write(QByteArray(64, '\x5a'));
         }
       },
       "cannot be used: it is damaged", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    QTemporaryDir folder;
    const QString path = folder.filePath("history.db");
    c.make(path);
    const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    QtSettingsStore store(folder.path());
    Told told(store);
    SqliteHistory history(store);
    Play(history, 1, 2);
    EXPECT_EQ(history.Rounds(1).size(), 2u);  // shown in this run all the same
    EXPECT_FALSE(history.Usable());
    EXPECT_EQ(told.unusable, QStringList{QStringLiteral("history.db: ") + c.problem});
    EXPECT_EQ(told.damaged, c.movedAside ? QStringList{"history.db"} : QStringList());
    EXPECT_EQ(QDir(folder.path()).entryList({"history.db.damaged-*"}).size(), c.movedAside ? 1 : 0);
    if (!c.movedAside) {
      EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
    }
  }
}

// Another program holding the database: told, and the round kept for the
// next transaction, which lands it once the database is free.
TEST(History, ALockedDatabaseIsToldAndCaughtUpWhenFree) {
  QTemporaryDir folder;
  QtSettingsStore store(folder.path());
  Told told(store);
  SqliteHistory history(store);
  Play(history, 1, 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(history.Path()).constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Play(history, 2, 2);
  EXPECT_EQ(told.unusable, QStringList{"history.db: cannot be used: another program is using it"});
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Play(history, 3, 3);
  EXPECT_EQ(SqliteHistory(folder.path(), {}).Rounds(1).size(), 3u);
}

}  // namespace
}  // namespace tavvy

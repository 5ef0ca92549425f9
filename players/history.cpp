#include "players/history.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>

#include "players/qt_store.h"
#include "players/recall_book.h"
#include "players/record.h"
#include "players/sqlite_db.h"

namespace tavvy {

long long History::SittingNet(int slot) const {
  const auto found = sittingNet_.find(slot);
  return found == sittingNet_.end() ? 0 : found->second;
}

long long History::SittingRounds(int slot) const {
  const auto found = sittingRounds_.find(slot);
  return found == sittingRounds_.end() ? 0 : found->second;
}

void History::Sat(int slot, const RoundRecord& round) {
  if (round.kind != RoundRecord::Kind::credit) sittingNet_[slot] += round.after - round.before;
  ++sittingRounds_[slot];
}

void History::SatOut(int slot) {
  sittingNet_.erase(slot);
  sittingRounds_.erase(slot);
}

namespace {

constexpr int kSlots = 6;

// The series of a slot as of the round `number` (sums, tallies, points), and
// the rounds by number: the last kRecalledRounds, and every one after the
// series' number, which it takes in once the store holds them.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS rounds(slot INTEGER, number INTEGER, level INTEGER, round TEXT,"
    " PRIMARY KEY(slot, number)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS sums(slot INTEGER PRIMARY KEY, number INTEGER, rounds INTEGER, credit INTEGER,"
    " jackpots INTEGER, point_rounds INTEGER, last_lines INTEGER, last_level INTEGER)",
    "CREATE TABLE IF NOT EXISTS tallies(slot INTEGER, idx INTEGER, lines INTEGER, level INTEGER, spins INTEGER,"
    " bets INTEGER, bet_squares REAL, base_wins INTEGER, free_wins INTEGER, hits INTEGER, triggers INTEGER,"
    " race_wins INTEGER, PRIMARY KEY(slot, idx)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS points(slot INTEGER, idx INTEGER, balance INTEGER, marks INTEGER, rounds INTEGER,"
    " PRIMARY KEY(slot, idx)) WITHOUT ROWID",
};

std::int64_t Int(const SqlValue& v) {
  const auto* n = std::get_if<std::int64_t>(&v);
  return n ? *n : 0;
}

QString OldRecall(const QString& folder, int slot) { return folder + QStringLiteral("/recall-player%1.json").arg(slot); }
QString OldSeries(const QString& folder, int slot) { return folder + QStringLiteral("/series-player%1").arg(slot); }

// The errno behind a failed write, where SQLite kept none.
int ErrnoOf(const SqliteDb& db) {
  if (db.SystemError() != 0) return db.SystemError();
  switch (db.Code()) {
    case SQLITE_FULL: return ENOSPC;
    case SQLITE_READONLY: return EROFS;
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return EACCES;
    default: return EIO;
  }
}

// The player's words for what SQLite said.
QString ProblemOfDb(const SqliteDb& db, bool reading) {
  if (db.Busy()) return QCoreApplication::translate("Files", "cannot be used: another program is using it");
  if (db.Damaged()) return QCoreApplication::translate("Files", "cannot be used: it is damaged");
  return reading ? ReadProblemOf(ErrnoOf(db)) : ProblemOf(ErrnoOf(db));
}

// Opening writes too (the log): a failure a write gives is told as one.
void TellNotOpened(FileReport& report, const QString& path, const SqliteDb& db) {
  const int error = ErrnoOf(db);
  const bool writing = !db.Busy() && (db.Code() == SQLITE_READONLY || error == EFBIG || error == ENOSPC ||
                                      error == EDQUOT || error == EROFS);
  if (writing) report.WillNotWrite(path, error);
  else report.Unusable(path, ProblemOfDb(db, true));
}

}  // namespace

struct SqliteHistory::Numbered {
  std::int64_t number = 0;
  int level = 0;
  RoundRecord round;
};

struct SqliteHistory::Db {
  SqliteDb sql;
  bool usable = false;  // opened and checked: false for the rest of the run once it is not

  bool WriteRound(int slot, const Numbered& r) {
    return sql.Run("INSERT OR REPLACE INTO rounds VALUES(?,?,?,?)",
                   {std::int64_t{slot}, r.number, std::int64_t{r.level}, RoundsToJson({r.round})});
  }

  // Only what changed from `was` to `now`: a round changes one tally and one
  // point, except when the points are halved.
  bool WriteSeries(int slot, std::int64_t number, const Series& was, const Series& now) {
    bool ok = sql.Run("INSERT OR REPLACE INTO sums VALUES(?,?,?,?,?,?,?,?)",
                      {std::int64_t{slot}, number, now.rounds, now.credit, now.jackpots, now.pointRounds,
                       std::int64_t{now.lastLines}, std::int64_t{now.lastLevel}});
    for (std::size_t i = 0; ok && i < now.tallies.size(); ++i) {
      const SpinTally& t = now.tallies[i];
      if (i < was.tallies.size() && was.tallies[i] == t) continue;
      ok = sql.Run("INSERT OR REPLACE INTO tallies VALUES(?,?,?,?,?,?,?,?,?,?,?,?)",
                   {std::int64_t{slot}, static_cast<std::int64_t>(i), std::int64_t{t.lines}, std::int64_t{t.level},
                    t.spins, t.bets, static_cast<double>(t.betSquares), t.baseWins, t.freeWins, t.hits, t.triggers,
                    t.raceWins});
    }
    for (std::size_t i = 0; ok && i < now.points.size(); ++i) {
      const SeriesPoint& p = now.points[i];
      if (i < was.points.size() && was.points[i] == p) continue;
      ok = sql.Run("INSERT OR REPLACE INTO points VALUES(?,?,?,?,?)",
                   {std::int64_t{slot}, static_cast<std::int64_t>(i), p.balance,
                    std::int64_t{(p.credit ? 1 : 0) | (p.jackpot ? 2 : 0)}, p.rounds});
    }
    if (ok && now.points.size() < was.points.size())
      ok = sql.Run("DELETE FROM points WHERE slot=? AND idx>=?",
                   {std::int64_t{slot}, static_cast<std::int64_t>(now.points.size())});
    return ok;
  }

  Series ReadSeries(int slot, std::int64_t& number) {
    Series s;
    number = 0;
    sql.Run("SELECT number, rounds, credit, jackpots, point_rounds, last_lines, last_level FROM sums WHERE slot=?",
            {std::int64_t{slot}}, [&](const std::vector<SqlValue>& c) {
              number = Int(c[0]);
              s.rounds = Int(c[1]);
              s.credit = Int(c[2]);
              s.jackpots = Int(c[3]);
              s.pointRounds = std::max<std::int64_t>(1, Int(c[4]));
              s.lastLines = static_cast<int>(Int(c[5]));
              s.lastLevel = static_cast<int>(Int(c[6]));
            });
    sql.Run("SELECT lines, level, spins, bets, bet_squares, base_wins, free_wins, hits, triggers, race_wins"
            " FROM tallies WHERE slot=? ORDER BY idx",
            {std::int64_t{slot}}, [&](const std::vector<SqlValue>& c) {
              const auto* squares = std::get_if<double>(&c[4]);
              s.tallies.push_back({static_cast<int>(Int(c[0])), static_cast<int>(Int(c[1])), Int(c[2]), Int(c[3]),
                                   squares ? *squares : static_cast<double>(Int(c[4])), Int(c[5]), Int(c[6]),
                                   Int(c[7]), Int(c[8]), Int(c[9])});
            });
    sql.Run("SELECT balance, marks, rounds FROM points WHERE slot=? ORDER BY idx LIMIT ?",
            {std::int64_t{slot}, static_cast<std::int64_t>(Series::kMostPoints + 1)},
            [&](const std::vector<SqlValue>& c) {
              s.points.push_back({Int(c[0]), (Int(c[1]) & 1) != 0, (Int(c[1]) & 2) != 0, std::max<std::int64_t>(1, Int(c[2]))});
            });
    return s;
  }

  std::vector<Numbered> ReadRounds(int slot) {
    std::vector<Numbered> rounds;
    sql.Run("SELECT number, level, round FROM rounds WHERE slot=? ORDER BY number", {std::int64_t{slot}},
            [&](const std::vector<SqlValue>& c) {
              const auto* json = std::get_if<QByteArray>(&c[2]);
              bool damaged = false;
              const std::vector<RoundRecord> read = RoundsFromJson(json ? *json : QByteArray(), &damaged);
              if (!damaged && read.size() == 1) rounds.push_back({Int(c[0]), static_cast<int>(Int(c[1])), read[0]});
            });
    return rounds;
  }
};

struct SqliteHistory::Slot {
  Series base;  // as the database holds it: every round up to baseNumber
  std::int64_t baseNumber = 0;
  Series current;                 // the base and every later round
  std::deque<Numbered> recalled;  // the last kRecalledRounds
  std::deque<Numbered> later;     // above baseNumber: taken into the base once the store holds them
  std::vector<Numbered> unwritten;
  std::int64_t last = 0;  // the number of the last round
  bool writable = true;   // false: what the database holds of the slot is left as it is
};

SqliteHistory::SqliteHistory(QString folder, CommittedRound committed, FileReport* report)
    : folder_(std::move(folder)), committed_(std::move(committed)), report_(report ? *report : ownReport_),
      db_(std::make_unique<Db>()) {}

SqliteHistory::SqliteHistory(QtSettingsStore& store)
    : SqliteHistory(store.Folder(), [&store](int slot) { return CommittedRoundOf(store, slot); }, &store.report) {
  store_ = &store;
  // Rounds a failed write held back go in once the store is written again.
  flushedKey_ = store.AddFlushed([this] {
    for (auto& [slot, s] : slots_)
      if (!s.unwritten.empty()) Commit(slot, s, s.last);
  });
}

SqliteHistory::~SqliteHistory() {
  if (store_) store_->RemoveFlushed(flushedKey_);
}

QString SqliteHistory::Path() const { return folder_ + QLatin1Char('/') + QLatin1String(kFileName); }

bool SqliteHistory::Usable() const { return db_->usable; }

bool SqliteHistory::Writing() {
  Open();
  return db_->usable && (!store_ || store_->Recording());
}

void SqliteHistory::Failed() {
  SqliteDb& sql = db_->sql;
  const bool damaged = sql.Damaged(), busy = sql.Busy();
  const QString problem = ProblemOfDb(sql, false);
  const int error = ErrnoOf(sql);
  sql.Run("ROLLBACK");
  if (damaged) db_->usable = false;  // left as it is for the rest of the run
  if (damaged || busy) report_.Unusable(Path(), problem);
  else report_.WriteFailed(Path(), error);
}

// A database that cannot be opened, or is damaged, is left as it is: told,
// a damaged one moved aside whole, with its log, so the next run starts a
// fresh one; nothing is written in this run.
void SqliteHistory::Open() {
  if (opened_) return;
  opened_ = true;
  const QString path = Path();
  const FileKind kind = KindOf(path);
  if (kind == FileKind::Other)
    return report_.Unusable(path, QCoreApplication::translate("Files", "is not a regular file"));
  std::vector<Import> imports;
  if (kind == FileKind::Absent && !ReadOldFiles(imports)) return;
  if (store_ && !store_->Recording()) return;  // the slot's money is unknown: no history is made for it
  // A first start: the store's folder is made at its first write, after this.
  // One that cannot be made fails the store's write too: told as that is, once.
  if (!QDir().mkpath(folder_)) {
    const int error = ::mkdir(QFile::encodeName(folder_).constData(), 0700) == 0 ? EIO : errno;
    return report_.WillNotWrite(path, error);
  }
  SqliteDb& sql = db_->sql;
  // The log is copied into the database every few rounds and then written
  // over from its start, so it takes no more of the disk than a few rounds.
  bool ok = sql.Open(path) && sql.Run("PRAGMA busy_timeout=200") && sql.Text("PRAGMA journal_mode=WAL") == "wal" &&
            sql.Run("PRAGMA synchronous=FULL") && sql.Run("PRAGMA wal_autocheckpoint=16");
  if (ok && kind == FileKind::Regular) {
    const QByteArray check = sql.Text("PRAGMA quick_check");
    if (!check.isNull() && check != "ok")
      return MoveAside(QCoreApplication::translate("Files", "cannot be used: it is damaged"));
    ok = !check.isNull();
  }
  for (const char* table : kSchema) ok = ok && sql.Run(table);
  if (!ok) {
    if (sql.Damaged()) return MoveAside(ProblemOfDb(sql, true));
    TellNotOpened(report_, path, sql);
    sql.Close();
    return;
  }
  db_->usable = true;
  if (!imports.empty()) ImportOldFiles(imports);
}

void SqliteHistory::MoveAside(const QString& problem) {
  db_->sql.Close();
  const QString path = Path();
  const QString keptAs = KeptAsideName(path);
  report_.Unusable(path, problem);
  if (!QFile::rename(path, keptAs)) return;
  for (const char* part : {"-wal", "-shm"})
    if (KindOf(path + part) == FileKind::Regular) QFile::rename(path + part, keptAs + part);
  report_.KeptAside(path, keptAs);
}

bool SqliteHistory::ReadOldFiles(std::vector<Import>& imports) {
  const FileReader reader = store_ ? store_->reader : ReadWhole;
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (const bool series : {false, true}) {
      const QString path = series ? OldSeries(folder_, slot) : OldRecall(folder_, slot);
      FileRead read = reader(path);
      if (!read.present) continue;
      // Not imported now, nor ever made without it: it may hold the only copy.
      if (!read.Usable()) {
        report_.Unusable(path, read.problem);
        return false;
      }
      imports.push_back({slot, series, path, std::move(read.bytes), false});
    }
  }
  return true;
}

// Every old file in one transaction, each slot's rounds numbered up to what
// the store holds; then each is renamed aside, one that did not read whole
// kept as damage is.
void SqliteHistory::ImportOldFiles(std::vector<Import>& imports) {
  SqliteDb& sql = db_->sql;
  bool ok = sql.Run("BEGIN IMMEDIATE");
  for (Import& file : imports) {
    const std::int64_t upTo = committed_ ? committed_(file.slot).value_or(0) : 0;
    if (file.series) {
      const Series series = SeriesFromText(file.bytes, &file.damaged);
      ok = ok && db_->WriteSeries(file.slot, upTo, Series{}, series);
      continue;
    }
    const std::vector<RoundRecord> rounds = RoundsFromJson(file.bytes, &file.damaged);
    std::int64_t number = upTo - static_cast<std::int64_t>(rounds.size());
    for (const RoundRecord& round : rounds) ok = ok && db_->WriteRound(file.slot, {++number, 0, round});
  }
  if (!ok || !sql.Run("COMMIT")) {
    Failed();
    // Made by this run and holding nothing: gone, so the next run imports again.
    db_->usable = false;
    sql.Close();
    for (const char* part : {"", "-wal", "-shm"}) QFile::remove(Path() + part);
    return;
  }
  for (const Import& file : imports) {
    const QString aside = file.damaged ? KeptAsideName(file.path) : file.path + QLatin1String(kImported);
    if (QFile::rename(file.path, aside) && file.damaged) report_.KeptAside(file.path, aside);
  }
}

SqliteHistory::Slot& SqliteHistory::Of(int slot) {
  auto [it, fresh] = slots_.try_emplace(slot);
  Slot& s = it->second;
  if (!fresh) return s;
  Open();
  if (!db_->usable) return s;
  s.base = db_->ReadSeries(slot, s.baseNumber);
  std::vector<Numbered> rounds = db_->ReadRounds(slot);
  const std::optional<std::int64_t> committed = committed_ ? committed_(slot) : std::optional<std::int64_t>(INT64_MAX);
  // A record without a count says nothing of which rounds the store holds:
  // a history that counts none (an older store's, just imported) goes on
  // from it; one that does is shown, and left as it is.
  const bool counted = s.baseNumber > 0 || (!rounds.empty() && rounds.back().number > 0);
  s.writable = committed.has_value() || !counted;
  if (!s.writable)
    report_.Unusable(Path(), QCoreApplication::translate(
                                 "Files", "is not written: the player's record does not say which rounds it holds"));
  if (committed && Writing()) Settle(slot, s, *committed, rounds);
  s.current = s.base;
  s.last = s.baseNumber;
  for (const Numbered& r : rounds) {
    if (r.number > s.baseNumber) {
      s.current.Add(r.round, r.level);
      s.later.push_back(r);
    }
    s.last = std::max(s.last, r.number);
  }
  const std::size_t recalled = std::min<std::size_t>(rounds.size(), kRecalledRounds);
  s.recalled.assign(rounds.end() - static_cast<std::ptrdiff_t>(recalled), rounds.end());
  return s;
}

// Rounds the store never took in are dropped; a slot whose record counts no
// round at all (a new player) starts with no history.
void SqliteHistory::Settle(int slot, Slot& s, std::int64_t committed, std::vector<Numbered>& rounds) {
  const bool wipe = committed == 0 && s.baseNumber > 0;
  const bool ahead = !rounds.empty() && rounds.back().number > committed;
  if (!wipe && !ahead) return;
  SqliteDb& sql = db_->sql;
  const std::vector<SqlValue> key{std::int64_t{slot}};
  bool ok = sql.Run("BEGIN IMMEDIATE");
  if (wipe) {
    ok = ok && sql.Run("DELETE FROM rounds WHERE slot=?", key) && sql.Run("DELETE FROM sums WHERE slot=?", key) &&
         sql.Run("DELETE FROM tallies WHERE slot=?", key) && sql.Run("DELETE FROM points WHERE slot=?", key);
    s.base = Series{};
    s.baseNumber = 0;
    rounds.clear();
  } else {
    ok = ok && sql.Run("DELETE FROM rounds WHERE slot=? AND number>?", {std::int64_t{slot}, committed});
    std::erase_if(rounds, [committed](const Numbered& r) { return r.number > committed; });
  }
  if (!ok || !sql.Run("COMMIT")) {
    Failed();
    s.writable = false;  // what is on disk is not what is shown: left alone
  }
}

void SqliteHistory::Add(int slot, std::int64_t number, const RoundRecord& round, int level) {
  Slot& s = Of(slot);
  Sat(slot, round);
  const Numbered r{number, level, round};
  s.current.Add(round, level);
  s.recalled.push_back(r);
  if (s.recalled.size() > static_cast<std::size_t>(kRecalledRounds)) s.recalled.pop_front();
  // Numbers only rise: one that does not is no count of this history.
  if (number <= s.last) s.writable = false;
  s.last = number;
  if (!s.writable || !Writing()) return;
  s.later.push_back(r);
  s.unwritten.push_back(r);
  Commit(slot, s, number - 1);  // the round before is in the store unless its write failed
}

// One transaction: the rounds not yet written, the series brought up to the
// last round the store holds, and the rounds neither recall nor the series
// needs any more deleted, so the database does not grow with the play.
void SqliteHistory::Commit(int slot, Slot& s, std::int64_t inStore) {
  if (!s.writable || !Writing()) return;
  const std::int64_t upTo = store_ && store_->report.Failing() ? s.baseNumber : inStore;
  Series base = s.base;
  std::size_t taken = 0;
  for (; taken < s.later.size() && s.later[taken].number <= upTo; ++taken)
    base.Add(s.later[taken].round, s.later[taken].level);
  const std::int64_t baseNumber = taken > 0 ? s.later[taken - 1].number : s.baseNumber;
  SqliteDb& sql = db_->sql;
  bool ok = sql.Run("BEGIN IMMEDIATE");
  for (const Numbered& r : s.unwritten) ok = ok && db_->WriteRound(slot, r);
  if (taken > 0) ok = ok && db_->WriteSeries(slot, baseNumber, s.base, base);
  const std::int64_t oldest = std::min<std::int64_t>(s.last - kRecalledRounds, baseNumber);
  ok = ok && sql.Run("DELETE FROM rounds WHERE slot=? AND number<=?", {std::int64_t{slot}, oldest});
  if (!ok || !sql.Run("COMMIT")) return Failed();
  report_.Written(Path());
  s.unwritten.clear();
  s.base = std::move(base);
  s.baseNumber = baseNumber;
  s.later.erase(s.later.begin(), s.later.begin() + static_cast<std::ptrdiff_t>(taken));
}

void SqliteHistory::Forget(int slot) {
  Slot& s = Of(slot);
  SatOut(slot);
  const std::int64_t last = s.last;
  const bool writable = s.writable;
  s = Slot{};
  s.baseNumber = s.last = last;
  s.writable = writable;
  if (!s.writable || !Writing()) return;
  SqliteDb& sql = db_->sql;
  const std::vector<SqlValue> key{std::int64_t{slot}};
  const bool ok = sql.Run("BEGIN IMMEDIATE") && sql.Run("DELETE FROM rounds WHERE slot=?", key) &&
                  sql.Run("DELETE FROM tallies WHERE slot=?", key) && sql.Run("DELETE FROM points WHERE slot=?", key) &&
                  db_->WriteSeries(slot, last, Series{}, Series{}) && sql.Run("COMMIT");
  if (!ok) Failed();
  else report_.Written(Path());
}

std::vector<RoundRecord> SqliteHistory::Rounds(int slot) {
  std::vector<RoundRecord> rounds;
  for (const Numbered& r : Of(slot).recalled) rounds.push_back(r.round);
  return rounds;
}

std::vector<std::int64_t> SqliteHistory::Numbers(int slot) {
  std::vector<std::int64_t> numbers;
  for (const Numbered& r : Of(slot).recalled) numbers.push_back(r.number);
  return numbers;
}

const Series& SqliteHistory::SeriesOf(int slot) { return Of(slot).current; }

}  // namespace tavvy

// The game's history: the last rounds of each player slot for recall and
// the whole play the statistics draw on, in one SQLite database beside the
// store (history.db). Each round is one transaction, committed before the
// store is written; the store's record keeps the number of the last round it
// holds, and history rounds above it (a kill came between the two) are
// dropped when the slot is first read, so the history never leads the bank.
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "players/safe_file.h"
#include "players/series.h"
#include "rules/recall.h"

namespace tavvy {

class QtSettingsStore;

class History {
 public:
  virtual ~History() = default;
  // Oldest first, at most the last kRecalledRounds.
  virtual std::vector<RoundRecord> Rounds(int slot) = 0;
  virtual const Series& SeriesOf(int slot) = 0;
  // The round numbered `number` (the store's count of the slot's rounds once
  // it is in), played at payout `level`.
  virtual void Add(int slot, std::int64_t number, const RoundRecord& round, int level) = 0;
  // The slot's history gone, as when its player's details are deleted.
  virtual void Forget(int slot) = 0;

  // This sitting: what the slot's rounds since the start won or lost,
  // credit inserted left out, and how many there were.
  long long SittingNet(int slot) const;
  long long SittingRounds(int slot) const;

 protected:
  void Sat(int slot, const RoundRecord& round);
  void SatOut(int slot);

 private:
  std::map<int, long long> sittingNet_, sittingRounds_;
};

// The number of the last round the store's record of `slot` holds: 0 when
// it has none (a new player, or a store older than the count), nothing when
// the count is there but damaged.
using CommittedRound = std::function<std::optional<std::int64_t>(int slot)>;

class SqliteHistory final : public History {
 public:
  static constexpr const char* kFileName = "history.db";
  // The old files each slot's history was kept in, imported once into a
  // new database and then renamed aside with this ending.
  static constexpr const char* kImported = ".imported";

  // In `folder`, told through `report`, by default a report of its own.
  SqliteHistory(QString folder, CommittedRound committed, FileReport* report = nullptr);
  // Beside `store`: told through its report, its record's count read from
  // it, and nothing written while its record cannot be used.
  explicit SqliteHistory(QtSettingsStore& store);
  ~SqliteHistory() override;
  SqliteHistory(const SqliteHistory&) = delete;
  SqliteHistory& operator=(const SqliteHistory&) = delete;

  std::vector<RoundRecord> Rounds(int slot) override;
  const Series& SeriesOf(int slot) override;
  void Add(int slot, std::int64_t number, const RoundRecord& round, int level) override;
  void Forget(int slot) override;

  // The numbers of the recalled rounds, oldest first; with Rounds, one for one.
  std::vector<std::int64_t> Numbers(int slot);
  QString Path() const;
  // False once the database could not be used: nothing is written in this run.
  bool Usable() const;

 private:
  struct Slot;
  struct Db;
  struct Numbered;
  struct Import {
    int slot;
    bool series;  // else the recall
    QString path;
    QByteArray bytes;
    bool damaged;
  };
  Slot& Of(int slot);
  void Open();
  bool ReadOldFiles(std::vector<Import>& imports);
  void ImportOldFiles(std::vector<Import>& imports);
  void MoveAside(const QString& problem);
  void Settle(int slot, Slot& s, std::int64_t committed, std::vector<Numbered>& rounds);
  bool Writing();
  // `inStore`: the last round the store holds once its last write is in.
  void Commit(int slot, Slot& s, std::int64_t inStore);
  // Told; a damaged database is left alone for the rest of the run.
  void Failed();

  QString folder_;
  CommittedRound committed_;
  FileReport ownReport_;
  FileReport& report_;
  QtSettingsStore* store_ = nullptr;
  int flushedKey_ = -1;
  std::unique_ptr<Db> db_;
  bool opened_ = false;
  std::map<int, Slot> slots_;
};

}  // namespace tavvy

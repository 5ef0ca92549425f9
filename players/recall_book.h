// The last rounds of each player slot as JSON: the format of the files the
// game kept them in before the history database (recall-player1.json and so
// on), read when the database imports them, and of each round's row in it.
// FileRecallBook keeps such files; the game itself no longer does.
#pragma once

#include <QString>
#include <vector>

#include "players/qt_store.h"
#include "players/safe_file.h"
#include "players/slot_files.h"
#include "rules/recall.h"

namespace tavvy {

class RecallBook {
 public:
  virtual ~RecallBook() = default;
  // Oldest first, at most the last kRecalledRounds.
  virtual std::vector<RoundRecord> Rounds(int slot) = 0;
  virtual void Append(int slot, const RoundRecord& round) = 0;
  // The slot's rounds gone, as when its player's details are deleted.
  virtual void Forget(int slot) = 0;
};

// The JSON of a slot's rounds, and back. A round that does not read, or
// holds what no round of the game can (a bet or a balance out of range), is
// skipped, and `damaged` set.
QByteArray RoundsToJson(const std::vector<RoundRecord>& rounds);
std::vector<RoundRecord> RoundsFromJson(const QByteArray& json, bool* damaged = nullptr);

// Kept per slot through SlotFiles: a file that cannot be written keeps its
// rounds in memory, one that does not read whole is kept aside.
class FileRecallBook final : public RecallBook {
 public:
  // Tells the player through `report`, by default a report of its own.
  explicit FileRecallBook(QString folder, FileReport* report = nullptr)
      : files_(std::move(folder), kName, RoundsFromJson, RoundsToJson, report) {}
  // Beside `store`: told through its report, and tried again at its flushes.
  explicit FileRecallBook(QtSettingsStore& store) : files_(store, kName, RoundsFromJson, RoundsToJson) {}

  std::vector<RoundRecord> Rounds(int slot) override { return files_.Of(slot); }
  void Append(int slot, const RoundRecord& round) override;
  void Forget(int slot) override { files_.Clear(slot); }
  QString FileOf(int slot) const { return files_.FileOf(slot); }
  // Writes each file whose last write failed.
  void WritePending() { files_.WritePending(); }

 private:
  static constexpr const char* kName = "recall-player%1.json";
  SlotFiles<std::vector<RoundRecord>> files_;
};

}  // namespace tavvy

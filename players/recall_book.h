// The last rounds of each player slot, kept beside the store in a file of
// their own (recall-player1.json and so on), which the store's readers never
// see. Each round is appended after the record that holds its money is
// written, so the recall never shows a round the books do not.
#pragma once

#include <QString>
#include <map>
#include <vector>

#include "qt_store.h"
#include "recall.h"
#include "safe_file.h"

namespace tavvy {

class RecallBook {
 public:
  virtual ~RecallBook() = default;
  // Oldest first, at most the last kRecalledRounds.
  virtual std::vector<RoundRecord> Rounds(int slot) = 0;
  virtual void Append(int slot, const RoundRecord& round) = 0;
};

// A file that cannot be written keeps its rounds in memory and is written
// again at the next append, or the store's next flush, that can. A file that
// does not read whole is kept aside before it is written again.
class FileRecallBook final : public RecallBook {
 public:
  // Tells the player through `report`, by default a report of its own.
  explicit FileRecallBook(QString folder, FileReport* report = nullptr)
      : folder_(std::move(folder)), report_(report ? *report : ownReport_) {}
  // Beside `store`: told through its report, and tried again at its flushes.
  explicit FileRecallBook(QtSettingsStore& store);
  ~FileRecallBook() override;
  FileRecallBook(const FileRecallBook&) = delete;
  FileRecallBook& operator=(const FileRecallBook&) = delete;

  std::vector<RoundRecord> Rounds(int slot) override;
  void Append(int slot, const RoundRecord& round) override;
  QString FileOf(int slot) const;
  // Writes each file whose last write failed.
  void WritePending();

 private:
  struct Slot {
    std::vector<RoundRecord> rounds;
    bool usable = true;
    bool pending = false;
    QByteArray keepAside;
  };
  Slot& Load(int slot);
  void Save(int slot, Slot& s);

  QString folder_;
  FileReport ownReport_;
  FileReport& report_;
  QtSettingsStore* store_ = nullptr;
  std::map<int, Slot> loaded_;
};

// The JSON of a slot's rounds, and back. A round that does not read, or
// holds what no round of the game can (a bet or a balance out of range), is
// skipped, and `damaged` set.
QByteArray RoundsToJson(const std::vector<RoundRecord>& rounds);
std::vector<RoundRecord> RoundsFromJson(const QByteArray& json, bool* damaged = nullptr);

}  // namespace tavvy

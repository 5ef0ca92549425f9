// The last rounds of each player slot, kept beside the store in a file of
// their own (recall-player1.json and so on), which the store's readers never
// see. Each round is appended after the record that holds its money is
// written, so the recall never shows a round the books do not.
#pragma once

#include <QString>
#include <map>
#include <vector>

#include "recall.h"

namespace tavvy {

class RecallBook {
 public:
  virtual ~RecallBook() = default;
  // Oldest first, at most the last kRecalledRounds.
  virtual std::vector<RoundRecord> Rounds(int slot) = 0;
  virtual void Append(int slot, const RoundRecord& round) = 0;
};

class FileRecallBook final : public RecallBook {
 public:
  explicit FileRecallBook(QString folder) : folder_(std::move(folder)) {}
  std::vector<RoundRecord> Rounds(int slot) override;
  void Append(int slot, const RoundRecord& round) override;
  QString FileOf(int slot) const;

 private:
  QString folder_;
  std::map<int, std::vector<RoundRecord>> loaded_;
};

// The JSON of a slot's rounds, and back; what does not read is skipped.
QByteArray RoundsToJson(const std::vector<RoundRecord>& rounds);
std::vector<RoundRecord> RoundsFromJson(const QByteArray& json);

}  // namespace tavvy

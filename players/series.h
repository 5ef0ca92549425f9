// The player's whole play, round by round, thin enough to draw: the balance
// after each round (marked where credit went in or a jackpot was won) and
// the running sums the statistics measure. The game keeps it in the history
// database (players/history.h); the text format below is that of the files
// it was kept in before (series-player1 and so on), read when they are
// imported.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "players/qt_store.h"
#include "players/safe_file.h"
#include "players/slot_files.h"
#include "rules/recall.h"

namespace tavvy {

struct SeriesPoint {
  long long balance = 0;  // what the player owned after the rounds it stands for, in cents
  bool credit = false;    // credit went in among them
  bool jackpot = false;   // a race among them paid one of the three pools
  long long rounds = 1;   // how many rounds it stands for
  friend bool operator==(const SeriesPoint&, const SeriesPoint&) = default;
};

// The paid spins played at one number of lines and payout level, and what
// came of them, in cents. The coins only scale the bet.
struct SpinTally {
  int lines = 0;
  int level = 0;
  long long spins = 0;
  long long bets = 0;
  long double betSquares = 0;  // for the spread of the return: bets vary with the coins
  long long baseWins = 0;      // the paid spins' own wins, scatter and awarding spins included
  long long freeWins = 0;      // the free spins' wins of the series these spins awarded
  long long hits = 0;          // paid spins that won
  long long triggers = 0;      // paid spins that awarded free spins
  long long raceWins = 0;      // the jackpot races' prizes, won at these lines and level
  friend bool operator==(const SpinTally&, const SpinTally&) = default;
};

struct Series {
  // More points than this are halved, two rounds' points made one; every
  // round still counts in the sums.
  static constexpr std::size_t kMostPoints = 4096;

  long long rounds = 0;  // every round ever added
  long long credit = 0;  // inserted, in cents
  long long jackpots = 0;
  std::vector<SeriesPoint> points;
  std::vector<SpinTally> tallies;
  long long pointRounds = 1;  // rounds a point stands for now
  int lastLines = 0, lastLevel = 0;  // where free spins are counted: the spin that awarded them

  // `level`: the payout level the round was played at.
  void Add(const RoundRecord& round, int level);
  SpinTally Total() const;  // every tally summed (lines and level 0)
  SpinTally& TallyOf(int lines, int level);  // made when first asked for
  friend bool operator==(const Series&, const Series&) = default;
};

QByteArray SeriesToText(const Series& series);
// A line that does not read is skipped whole, none of its values kept, and
// `damaged` set.
Series SeriesFromText(const QByteArray& text, bool* damaged = nullptr);

// Kept per slot through SlotFiles: a file that cannot be written keeps the
// series in memory, one that does not read whole is kept aside.
class SeriesBook {
 public:
  explicit SeriesBook(QString folder, FileReport* report = nullptr)
      : files_(std::move(folder), kName, SeriesFromText, SeriesToText, report) {}
  // Beside `store`, after whatever already runs at its flushes.
  explicit SeriesBook(QtSettingsStore& store) : files_(store, kName, SeriesFromText, SeriesToText) {}

  const Series& Of(int slot) { return files_.Of(slot); }
  // This sitting: what the slot's rounds since the book was made won or
  // lost, credit inserted left out.
  long long SittingNet(int slot) { return sittingNet_[slot]; }
  long long SittingRounds(int slot) { return sittingRounds_[slot]; }
  void Append(int slot, const RoundRecord& round, int level);
  // The slot's whole play gone, as when its player's details are deleted.
  void Forget(int slot) {
    sittingNet_.erase(slot);
    sittingRounds_.erase(slot);
    files_.Clear(slot);
  }
  QString FileOf(int slot) const { return files_.FileOf(slot); }
  void WritePending() { files_.WritePending(); }

 private:
  static constexpr const char* kName = "series-player%1";
  SlotFiles<Series> files_;
  std::map<int, long long> sittingNet_;
  std::map<int, long long> sittingRounds_;
};

}  // namespace tavvy

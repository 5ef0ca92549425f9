/*
 * Gathers a player's rounds into a Series and moves it to and from a line-based text format. Add
 * updates the counters, the tallies kept per lines and level, and the list of balance points. When
 * the points exceed kMostPoints it halves them, so each point then stands for twice as many
 * rounds. SeriesToText writes a header, a rounds line, then one line per tally and one per point.
 * SeriesFromText reads them back, keeping only lines whose every field passes its range checks and
 * marking the text damaged otherwise. SeriesBook::Append feeds Add and the sitting counters, then
 * hands the slot to SlotFiles to write.
 */
#include "players/series.h"

#include <QFile>
#include <algorithm>
#include <limits>
#include <charconv>
#include <cmath>
#include <string>
#include <QList>

#include "rules/lanes.h"

namespace tavvy {

void Series::Add(const RoundRecord& round, int level) {
  if (rounds == std::numeric_limits<long long>::max()) return;  // no file the game wrote gets here
  ++rounds;
  const bool isCredit = round.kind == RoundRecord::Kind::credit;
  // The three pools, not a race paying a multiple of the bet.
  const bool isJackpot = round.kind == RoundRecord::Kind::race && round.prize > 0 && LanePaysPool(round.lane);
  // Only credit rounds add their balance change to the inserted total.
  if (isCredit) credit += round.after - round.before;
  if (isJackpot) ++jackpots;
  if (round.kind == RoundRecord::Kind::spin) {
    // Free spins that follow are tallied at this spin's lines and level, so both are remembered
    // here.
    lastLines = round.lines;
    lastLevel = level;
  }
  // Every race's prize is added here, including races that pay a multiple of the bet rather than a
  // pool.
  if (round.kind == RoundRecord::Kind::race) TallyOf(round.lines, level).raceWins += round.prize;
  if (round.kind == RoundRecord::Kind::spin || round.kind == RoundRecord::Kind::freeSpin) {
    SpinTally* tally = &TallyOf(lastLines, lastLevel);
    if (round.kind == RoundRecord::Kind::spin) {
      // The bet is lines times coins in long long; its square goes into long double so it cannot
      // overflow. For example, 20 lines at 5 coins is a bet of 100 and adds 10000 to betSquares.
      const long long bet = static_cast<long long>(round.lines) * round.coins;
      ++tally->spins;
      tally->bets += bet;
      tally->betSquares += static_cast<long double>(bet) * bet;
      tally->baseWins += round.win;
      if (round.win > 0) ++tally->hits;
      if (round.freeSpins > 0) ++tally->triggers;
    } else {
      // A free spin adds no spin or bet, only its win, to the tally of the spin that awarded it.
      tally->freeWins += round.win;
    }
  }
  // The first point also shows where the play began.
  if (points.empty()) points.push_back({round.before, false, false, 1});
  SeriesPoint& last = points.back();
  // The first point holds only the starting balance and is never merged into. Each later point
  // takes rounds until it holds pointRounds: with pointRounds 2, a point holding 1 round takes the
  // next round's balance, and the round after that starts a new point.
  if (points.size() > 1 && last.rounds < pointRounds) {
    last.balance = round.after;
    last.credit |= isCredit;
    last.jackpot |= isJackpot;
    ++last.rounds;
  } else {
    points.push_back({round.after, isCredit, isJackpot, 1});
  }
  if (points.size() <= kMostPoints) return;
  // Halving keeps the starting point and merges each following pair into one point with the later
  // balance, the marks of either and their summed rounds. An odd last point stays alone. For
  // example, 4097 points become 1 + 2048 = 2049.
  std::vector<SeriesPoint> halved{points.front()};
  for (std::size_t i = 1; i < points.size(); i += 2) {
    SeriesPoint p = points[i];
    if (i + 1 < points.size()) {
      const SeriesPoint& next = points[i + 1];
      p = {next.balance, p.credit || next.credit, p.jackpot || next.jackpot, p.rounds + next.rounds};
    }
    halved.push_back(p);
  }
  points.swap(halved);
  // New points now gather twice as many rounds before another one starts.
  pointRounds *= 2;
}

SpinTally& Series::TallyOf(int lines, int level) {
  auto tally =
      std::find_if(tallies.begin(), tallies.end(), [&](const SpinTally& t) { return t.lines == lines && t.level == level; });
  // A tally is appended the first time its lines and level are asked for.
  if (tally == tallies.end()) tally = tallies.insert(tallies.end(), SpinTally{lines, level});
  return *tally;
}

SpinTally Series::Total() const {
  // The sum keeps lines and level at 0.
  SpinTally sum;
  for (const SpinTally& t : tallies) {
    sum.spins += t.spins;
    sum.bets += t.bets;
    sum.betSquares += t.betSquares;
    sum.baseWins += t.baseWins;
    sum.freeWins += t.freeWins;
    sum.hits += t.hits;
    sum.triggers += t.triggers;
    sum.raceWins += t.raceWins;
  }
  return sum;
}

// One line a record: a header, the tallies ("t ..."), the points ("p ...").
QByteArray SeriesToText(const Series& s) {
  QByteArray text = "tavvy-series 1\n";
  text += QStringLiteral("rounds %1 %2 %3 %4 %5 %6\n")
              .arg(s.rounds)
              .arg(s.credit)
              .arg(s.jackpots)
              .arg(s.pointRounds)
              .arg(s.lastLines)
              .arg(s.lastLevel)
              .toLatin1();
  for (const SpinTally& t : s.tallies)
    text += QStringLiteral("t %1 %2 %3 %4 %5 %6 %7 %8 %9 %10\n")
                .arg(t.lines)
                .arg(t.level)
                .arg(t.spins)
                .arg(t.bets)
                .arg(QString::number(static_cast<double>(t.betSquares), 'g', 17))
                .arg(t.baseWins)
                .arg(t.freeWins)
                .arg(t.hits)
                .arg(t.triggers)
                .arg(t.raceWins)
                .toLatin1();
  // Written on every round: one buffer, no text per point.
  std::string points;
  points.reserve(s.points.size() * 24);
  char number[24];
  for (const SeriesPoint& p : s.points) {
    points += "p ";
    // to_chars writes into `number` without a terminator and returns the end of the digits, so
    // only the digits are appended; 24 chars hold any long long.
    points.append(number, std::to_chars(number, number + sizeof number, p.balance).ptr);
    // The marks are c for credit, j for a jackpot, cj for both and - for neither.
    points += p.credit ? (p.jackpot ? " cj " : " c ") : (p.jackpot ? " j " : " - ");
    points.append(number, std::to_chars(number, number + sizeof number, p.rounds).ptr);
    points += '\n';
  }
  text.append(points.data(), static_cast<qsizetype>(points.size()));
  return text;
}

namespace {

// Far beyond any amount of the game, far below where sums overflow.
constexpr long long kLargest = 1'000'000'000'000'000;

bool Number(const QByteArray& field, long long& value) {
  bool ok = false;
  value = field.toLongLong(&ok);
  // Refuses text that is not a number and any value beyond ±kLargest, so sums of the values read
  // stay far from overflow.
  return ok && value >= -kLargest && value <= kLargest;
}

// Fills `values` only when every field reads, so a rejected line leaves nothing behind.
bool Counts(const QList<QByteArray>& fields, std::initializer_list<long long*> values) {
  // fields[0] is the line's tag, so the line needs exactly one field after it per value; negative
  // counts are refused.
  if (fields.size() != static_cast<qsizetype>(values.size()) + 1) return false;
  std::vector<long long> read(values.size());
  for (std::size_t i = 0; i < read.size(); ++i)
    if (!Number(fields[static_cast<qsizetype>(i) + 1], read[i]) || read[i] < 0) return false;
  std::size_t i = 0;
  for (long long* v : values) *v = read[i++];
  return true;
}

}  // namespace

Series SeriesFromText(const QByteArray& text, bool* damaged) {
  Series s;
  const QList<QByteArray> lines = text.split('\n');
  // The text counts as whole only with the exact header and a final newline. split leaves an empty
  // last element after a trailing '\n', so a file cut off mid-line ends in a non-empty one.
  bool whole = lines.value(0) == "tavvy-series 1" && (lines.size() < 2 || lines.last().isEmpty());
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    // Blank lines, the trailing one included, are neither counted nor treated as damage.
    if (line.isEmpty()) continue;
    const QList<QByteArray> f = line.split(' ');
    bool ok = false;
    if (f[0] == "rounds") {
      long long rounds = 0, credit = 0, jackpots = 0, pointRounds = 1, lastLines = 0, lastLevel = 0;
      // pointRounds must be at least 1, and lines and level at most 1000, so that the int casts
      // keep their values.
      ok = Counts(f, {&rounds, &credit, &jackpots, &pointRounds, &lastLines, &lastLevel}) && pointRounds >= 1 &&
           lastLines <= 1000 && lastLevel <= 1000;
      if (ok) {
        s.rounds = rounds;
        s.credit = credit;
        s.jackpots = jackpots;
        s.pointRounds = pointRounds;
        s.lastLines = static_cast<int>(lastLines);
        s.lastLevel = static_cast<int>(lastLevel);
      }
    } else if (f[0] == "t" && (f.size() == 10 || f.size() == 11)) {  // older files count no races
      SpinTally t;
      long long lines = 0, level = 0;
      // Field 5 is betSquares, a double, so it is read on its own and removed. An 11-field line
      // then has 10 fields; a 10-field line has 9 and is padded with a zero raceWins, so both fit
      // the 9 values Counts expects.
      const double squares = f[5].toDouble(&ok);
      QList<QByteArray> counts = f;
      counts.removeAt(5);
      if (counts.size() == 9) counts.append("0");
      ok = ok && std::isfinite(squares) && squares >= 0 &&
           Counts(counts, {&lines, &level, &t.spins, &t.bets, &t.baseWins, &t.freeWins, &t.hits, &t.triggers,
                           &t.raceWins}) &&
           lines <= 1000 && level <= 1000;
      t.lines = static_cast<int>(lines);
      t.level = static_cast<int>(level);
      t.betSquares = squares;
      if (ok) s.tallies.push_back(t);
    } else if (f[0] == "p" && f.size() == 4) {
      SeriesPoint p;
      long long rounds = 0;
      ok = Number(f[1], p.balance) && Number(f[3], rounds) && rounds >= 1 &&
           (f[2] == "-" || f[2] == "c" || f[2] == "j" || f[2] == "cj");
      p.credit = f[2].contains('c');
      p.jackpot = f[2].contains('j');
      p.rounds = rounds;
      // A point beyond kMostPoints + 1 is dropped and marks the text damaged.
      if (ok && s.points.size() < Series::kMostPoints + 1) s.points.push_back(p);
      else ok = false;
    }
    // A rejected line, or one with an unknown tag (ok stays false), marks the whole text damaged;
    // the lines before and after it are still kept.
    whole = whole && ok;
  }
  if (damaged) *damaged = !whole;
  return s;
}

void SeriesBook::Append(int slot, const RoundRecord& round, int level) {
  files_.Of(slot).Add(round, level);
  // Credit is left out, so the net is only what play won or lost: a spin that takes the balance
  // from 500 to 450 adds -50.
  if (round.kind != RoundRecord::Kind::credit) sittingNet_[slot] += round.after - round.before;
  ++sittingRounds_[slot];
  // Changed writes this slot and also tries again any slot whose last write failed.
  files_.Changed(slot);
}

}  // namespace tavvy

/*
 * Turns a slot's recalled rounds into compact JSON and back, and keeps each slot's list capped.
 * ToJson writes the fields every round has, an optional held pair, then only the fields of the
 * round's kind. FromJson reads them back through Whole and Amount, which accept only integral JSON
 * numbers within a range, and then checks the whole round with Plausible. RoundsFromJson keeps
 * each element that reads and reports whether any did not, so one bad round costs only itself.
 * FileRecallBook::Append trims a slot's list to the newest kRecalledRounds before marking it
 * changed.
 */
#include "players/recall_book.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <limits>

#include "rules/tables.h"

namespace tavvy {
namespace {

// Each value is taken as an int as it is appended; used for both the stops and the winning lines.
QJsonArray Numbers(const auto& values) {
  QJsonArray array;
  for (int v : values) array.append(v);
  return array;
}

QJsonObject ToJson(const RoundRecord& r) {
  QJsonObject o{{"kind", QString::fromLatin1(KindName(r.kind).data(), static_cast<qsizetype>(KindName(r.kind).size()))},
                {"time", static_cast<qint64>(r.time)},
                {"lines", r.lines},
                {"coins", r.coins},
                {"before", static_cast<qint64>(r.before)},
                {"after", static_cast<qint64>(r.after)}};
  // The held pair is written only when the round has one, and FromJson leaves it unset when the
  // key is absent.
  if (r.held)
    o.insert("held", QJsonObject{{"before", static_cast<qint64>(r.held->before)}, {"after", static_cast<qint64>(r.held->after)}});
  switch (r.kind) {
    case RoundRecord::Kind::spin:
    case RoundRecord::Kind::freeSpin:
      o.insert("stops", Numbers(r.stops));
      o.insert("winningLines", Numbers(r.winningLines));
      o.insert("scatterPay", r.scatterPay);
      o.insert("win", r.win);
      o.insert("freeSpins", r.freeSpins);
      break;
    case RoundRecord::Kind::card:
      o.insert("card", r.card);
      o.insert("bet", QString::fromStdString(r.bet));
      o.insert("won", r.won);
      o.insert("stake", r.stake);
      break;
    case RoundRecord::Kind::race:
      o.insert("lane", r.lane);
      o.insert("prize", r.prize);
      break;
    // A credit round carries nothing beyond the common fields; its amount is the change from
    // before to after.
    case RoundRecord::Kind::credit:
      break;
  }
  return o;
}

// Far beyond any balance of the game, far below where sums overflow.
constexpr long long kLargestAmount = 1'000'000'000'000'000;
constexpr int kMostCoins = 1000;

// Rejects a round no game could produce even when every field parsed: held.before 500 with before
// 300 fails, because the part held apart cannot exceed the balance, and a negative balance allows
// only 0 held.
bool Plausible(const RoundRecord& r) {
  const auto amount = [](long long v) { return v >= -kLargestAmount && v <= kLargestAmount; };
  // Held apart is a part of what the player owned.
  const auto part = [](long long held, long long total) { return held >= 0 && held <= std::max(0LL, total); };
  return r.lines >= 0 && r.lines <= kLines && r.coins >= 0 && r.coins <= kMostCoins && amount(r.before) &&
         amount(r.after) && (!r.held || (part(r.held->before, r.before) && part(r.held->after, r.after)));
}

// A whole number from lo to hi, as the writer writes it: 1e300, 2.5, a
// text or nothing at all is no count.
template <class T>
bool Whole(const QJsonValue& v, T& out, long long lo = std::numeric_limits<int>::min(),
           long long hi = std::numeric_limits<int>::max()) {
  // The range test is negated so that a NaN, for which every comparison is false, also fails; a
  // missing value reads as 0 here but is rejected by isDouble.
  const double d = v.toDouble();
  if (!v.isDouble() || !(d >= static_cast<double>(lo) && d <= static_cast<double>(hi)) || d != std::floor(d))
    return false;
  // toInteger gives the exact stored integer where the value holds one, so a large time is not
  // rounded through the double; d is only its fallback.
  out = static_cast<T>(v.toInteger(static_cast<qint64>(d)));
  return true;
}

bool Amount(const QJsonValue& v, long long& out) { return Whole(v, out, -kLargestAmount, kLargestAmount); }

bool FromJson(const QJsonObject& o, RoundRecord& r) {
  if (!KindNamed(o.value("kind").toString().toStdString(), r.kind)) return false;
  // Time may use half the qint64 range either way; the other bounds are the ones Plausible checks
  // again at the end.
  bool ok = Whole(o.value("time"), r.time, std::numeric_limits<qint64>::min() / 2, std::numeric_limits<qint64>::max() / 2) &&
            Whole(o.value("lines"), r.lines, 0, kLines) && Whole(o.value("coins"), r.coins, 0, kMostCoins) &&
            Amount(o.value("before"), r.before) && Amount(o.value("after"), r.after);
  // Written since the recall tells the meter's credit apart; older rounds lack it.
  if (const QJsonValue held = o.value("held"); !held.isUndefined()) {
    // Set before reading so Amount has somewhere to write; a held value that is not an object
    // reads as an empty one, whose missing before fails.
    r.held = RoundRecord::Held{0, 0};
    ok = ok && Amount(held.toObject().value("before"), r.held->before) &&
         Amount(held.toObject().value("after"), r.held->after);
  }
  // Only the fields the kind has, as they are written.
  switch (r.kind) {
    case RoundRecord::Kind::spin:
    case RoundRecord::Kind::freeSpin: {
      const QJsonArray stops = o.value("stops").toArray();
      // The array must have exactly as many entries as the round's stops, so a short or long array
      // fails before any index is written.
      ok = ok && o.value("stops").isArray() && stops.size() == static_cast<qsizetype>(r.stops.size()) &&
           o.value("winningLines").isArray();
      // Stops need only be non-negative here; RecallWindow's paintEvent leaves any stop outside 1
      // to kStops undrawn.
      for (int i = 0; ok && i < stops.size(); ++i) ok = Whole(stops[i], r.stops[static_cast<std::size_t>(i)], 0);
      for (const QJsonValue& line : o.value("winningLines").toArray()) {
        int number = 0;
        // Each winning line must be from 1 to kLines; any failure discards the whole round, so a
        // partly filled list is never kept.
        ok = ok && Whole(line, number, 1, kLines);
        r.winningLines.push_back(number);
      }
      ok = ok && Whole(o.value("scatterPay"), r.scatterPay, 0) && Whole(o.value("win"), r.win, 0) &&
           Whole(o.value("freeSpins"), r.freeSpins, 0);
      break;
    }
    case RoundRecord::Kind::card:
      ok = ok && Whole(o.value("card"), r.card) && o.value("bet").isString() && o.value("won").isBool() &&
           Whole(o.value("stake"), r.stake, 0);
      // bet and won are copied even after a failed check; the round is then dropped, so nothing
      // partial survives.
      r.bet = o.value("bet").toString().toStdString();
      r.won = o.value("won").toBool();
      break;
    case RoundRecord::Kind::race:
      // Any lane number is accepted; the window names only lanes 1 to 10.
      ok = ok && Whole(o.value("lane"), r.lane) && Whole(o.value("prize"), r.prize, 0);
      break;
    case RoundRecord::Kind::credit:
      break;
  }
  return ok && Plausible(r);
}

}  // namespace

QByteArray RoundsToJson(const std::vector<RoundRecord>& rounds) {
  QJsonArray array;
  for (const RoundRecord& r : rounds) array.append(ToJson(r));
  return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::vector<RoundRecord> RoundsFromJson(const QByteArray& json, bool* damaged) {
  std::vector<RoundRecord> rounds;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  // A parse error, or a top level that is not an array, marks the data damaged; document.array()
  // is then empty, so the loop reads nothing.
  bool whole = error.error == QJsonParseError::NoError && document.isArray();
  for (const QJsonValue& value : document.array()) {
    RoundRecord r;
    // Each element is read on its own: a bad round is skipped and flags damage while the others
    // are kept.
    if (value.isObject() && FromJson(value.toObject(), r)) rounds.push_back(r);
    else whole = false;
  }
  if (damaged) *damaged = !whole;
  return rounds;
}

void FileRecallBook::Append(int slot, const RoundRecord& round) {
  std::vector<RoundRecord>& rounds = files_.Of(slot);
  rounds.push_back(round);
  // Erases from the front, where the oldest rounds are: with a limit of N and N + 1 rounds, only
  // the first goes.
  if (rounds.size() > static_cast<std::size_t>(kRecalledRounds)) rounds.erase(rounds.begin(), rounds.end() - kRecalledRounds);
  // Reported after the trim, so the slot's files see the capped list.
  files_.Changed(slot);
}

}  // namespace tavvy

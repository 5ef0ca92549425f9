#include "recall_book.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace tavvy {
namespace {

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
    case RoundRecord::Kind::credit:
      break;
  }
  return o;
}

bool FromJson(const QJsonObject& o, RoundRecord& r) {
  if (!KindNamed(o.value("kind").toString().toStdString(), r.kind)) return false;
  r.time = o.value("time").toInteger();
  r.lines = o.value("lines").toInt();
  r.coins = o.value("coins").toInt();
  r.before = o.value("before").toInteger();
  r.after = o.value("after").toInteger();
  const QJsonArray stops = o.value("stops").toArray();
  for (int i = 0; i < 5 && i < stops.size(); ++i) r.stops[i] = stops[i].toInt();
  for (const QJsonValue& line : o.value("winningLines").toArray()) r.winningLines.push_back(line.toInt());
  r.scatterPay = o.value("scatterPay").toInt();
  r.win = o.value("win").toInt();
  r.freeSpins = o.value("freeSpins").toInt();
  r.card = o.value("card").toInt();
  r.bet = o.value("bet").toString().toStdString();
  r.won = o.value("won").toBool();
  r.stake = o.value("stake").toInt();
  r.lane = o.value("lane").toInt();
  r.prize = o.value("prize").toInt();
  return true;
}

}  // namespace

QByteArray RoundsToJson(const std::vector<RoundRecord>& rounds) {
  QJsonArray array;
  for (const RoundRecord& r : rounds) array.append(ToJson(r));
  return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::vector<RoundRecord> RoundsFromJson(const QByteArray& json) {
  std::vector<RoundRecord> rounds;
  for (const QJsonValue& value : QJsonDocument::fromJson(json).array()) {
    RoundRecord r;
    if (value.isObject() && FromJson(value.toObject(), r)) rounds.push_back(r);
  }
  return rounds;
}

QString FileRecallBook::FileOf(int slot) const { return folder_ + QStringLiteral("/recall-player%1.json").arg(slot); }

std::vector<RoundRecord> FileRecallBook::Rounds(int slot) {
  auto it = loaded_.find(slot);
  if (it != loaded_.end()) return it->second;
  std::vector<RoundRecord> rounds;
  // Only a regular file is read, as with the store: a FIFO would block.
  QFile file(FileOf(slot));
  if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)) rounds = RoundsFromJson(file.readAll());
  return loaded_[slot] = rounds;
}

void FileRecallBook::Append(int slot, const RoundRecord& round) {
  std::vector<RoundRecord> rounds = Rounds(slot);
  rounds.push_back(round);
  if (rounds.size() > static_cast<std::size_t>(kRecalledRounds)) rounds.erase(rounds.begin(), rounds.end() - kRecalledRounds);
  loaded_[slot] = rounds;
  const QFileInfo info(FileOf(slot));
  if (info.exists() && !info.isFile()) return;
  QDir().mkpath(folder_);
  QSaveFile file(FileOf(slot));
  if (file.open(QIODevice::WriteOnly)) {
    file.write(RoundsToJson(rounds));
    file.commit();
  }
}

}  // namespace tavvy

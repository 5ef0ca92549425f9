// Files that the game never writes, one case each: each is damage, kept
// aside once and told, never read as a good record, a zero or a new player.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "players/qt_store.h"
#include "players/recall_book.h"
#include "players/record.h"

namespace tavvy {
namespace {

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList KeptAside(const QString& folder) { return QDir(folder).entryList({"*.damaged-*"}, QDir::Files); }

// Opens the store on `bytes` as the records' file, loads slot 1 and saves
// it twice; returns the slot as read, and checks the copy kept aside.
Player LoadAndSave(const QByteArray& bytes, bool damaged) {
  QTemporaryDir folder;
  const QString path = folder.filePath("vestrill.ini");
  Put(path, bytes);
  QStringList told;
  Player p;
  {
    QtSettingsStore store(folder.path());
    store.report.onDamaged = [&](const QString& file, const QString&) { told << file; };
    LoadPlayer(store, 1, p);
    SavePlayer(store, 1, p, SaveKind::Options);
    SavePlayer(store, 1, p, SaveKind::Exit);
  }
  const QStringList kept = KeptAside(folder.path());
  EXPECT_EQ(kept.size(), damaged ? 1 : 0);
  EXPECT_EQ(told, damaged ? QStringList{path} : QStringList());
  if (!kept.isEmpty()) EXPECT_EQ(ReadWhole(folder.filePath(kept[0])).bytes, bytes);
  // What was written back reads whole: the damage is not found again.
  QtSettingsStore again(folder.path());
  QStringList toldAgain;
  again.report.onDamaged = [&](const QString& file, const QString&) { toldAgain << file; };
  Player q;
  LoadPlayer(again, 1, q);
  again.Set("vestrill", "player1", "games", std::to_string(q.games + 1));
  again.Flush();
  EXPECT_EQ(toldAgain, QStringList());
  return p;
}

TEST(HostileFile, TheRecordsTheWriterNeverWritesAreDamage) {
  const QByteArray good = "[player1]\nbank=7520\ngames=9\n";
  const struct {
    const char* name;
    QByteArray bytes;
    bool damaged;
    int bank;  // as read: what a damaged value leaves
  } cases[] = {
      {"as written", good, false, 7520},
      {"cut mid-line", "[player1]\ngames=9\nbank=75", true, 75},
      {"empty", "", true, 0},
      {"a byte-order mark alone", "\xEF\xBB\xBF", true, 0},
      {"2^63", "[player1]\nbank=9223372036854775808\ngames=9\n", true, 0},
      {"beyond 32 bits", "[player1]\nbank=4294967296\ngames=9\n", true, 0},
      {"NaN", "[player1]\nbank=NaN\ngames=9\n", true, 0},
      {"a fraction", "[player1]\nbank=75.20\ngames=9\n", true, 0},
      {"negative money", "[player1]\nbank=-7520\ngames=9\n", true, 0},
      {"a negative count", "[player1]\nbank=7520\ngames=-9\n", true, 7520},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Player p = LoadAndSave(c.bytes, c.damaged);
    EXPECT_EQ(p.bank, c.bank);
  }
}

// The pools' file is checked the same way as the records'.
TEST(HostileFile, ANegativePoolIsDamage) {
  QTemporaryDir folder;
  Put(folder.filePath("allslot.ini"), "[player1]\ngrand=-1\nmajor=20000\nminor=2000\n");
  QtSettingsStore store(folder.path());
  QStringList told;
  store.report.onDamaged = [&](const QString& file, const QString&) { told << file; };
  Player p;
  LoadPlayer(store, 1, p);
  EXPECT_EQ(p.grand, 0);
  EXPECT_EQ(p.major, 20000);
  SavePlayer(store, 1, p, SaveKind::Options);
  EXPECT_EQ(told, QStringList{folder.filePath("allslot.ini")});
}

// Rounds holding what no round is written with are damage, not zeros.
TEST(HostileFile, RecallValuesNoRoundHoldsAreDamage) {
  const QByteArray round = R"({"kind":"credit","time":1765600000,"lines":0,"coins":0,"before":1000,"after":6000})";
  const struct {
    const char* name;
    QByteArray from, to;  // one field's text replaced
    bool damaged;
  } cases[] = {
      {"as written", "", "", false},
      {"1e300", "\"after\":6000", "\"after\":1e300", true},
      {"a fraction", "\"before\":1000", "\"before\":1000.5", true},
      {"a text", "\"lines\":0", "\"lines\":\"0\"", true},
      {"a field missing", ",\"coins\":0", "", true},
      {"a held part above the whole", "\"after\":6000", R"("after":6000,"held":{"before":0,"after":7000})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray hostile = round;
    if (!c.from.isEmpty()) hostile.replace(c.from, c.to);
    bool damaged = false;
    const auto rounds = RoundsFromJson("[" + round + "," + hostile + "]", &damaged);
    EXPECT_EQ(damaged, c.damaged);
    ASSERT_EQ(rounds.size(), c.damaged ? 1u : 2u);
    EXPECT_EQ(rounds.back().after, 6000);
  }
}

}  // namespace
}  // namespace tavvy

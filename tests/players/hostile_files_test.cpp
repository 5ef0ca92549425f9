// Files that the game never writes, one case each: each is damage, kept
// aside once and told, never read as a good record, a zero or a new player.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <limits>

#include "players/ini.h"
#include "players/qt_store.h"
#include "players/recall_book.h"
#include "players/record.h"
#include "players/series.h"
#include "tests/players/rounds.h"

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
      // The count of rounds comes with every key of the record: with it, one missing is a cut.
      {"cut at a line break after its count", "[player1]\nbank=7520\ngames=9\nround=3\n", true, 7520},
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

// A line of the series that does not read leaves nothing of itself, so the
// file written back reads whole and the damage is kept aside once.
TEST(HostileFile, ARejectedSeriesLineKeepsNoValue) {
  const QByteArray header = "tavvy-series 1\n";
  const struct {
    const char* name;
    QByteArray line;
  } cases[] = {
      {"rounds at 2^63-1", "rounds 9223372036854775807 5000 0 1 25 3\n"},
      {"a negative credit after good rounds", "rounds 102 -5000 0 1 25 3\n"},
      {"a point of 2^63 rounds", "p 1000 - 9223372036854775807\n"},
      {"squares beyond any double", "t 25 3 1 25 inf 0 0 0 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    Put(folder.filePath("series-player1"), header + c.line);
    {
      SeriesBook book(folder.path());
      EXPECT_EQ(book.Of(1), Series{});
      book.Append(1, testing::Of(RoundRecord::Kind::credit, 0, 500), 3);
    }
    EXPECT_EQ(KeptAside(folder.path()).size(), 1);
    SeriesBook again(folder.path());
    EXPECT_EQ(again.Of(1).rounds, 1);
    again.Append(1, testing::Of(RoundRecord::Kind::credit, 500, 1000), 3);
    EXPECT_EQ(KeptAside(folder.path()).size(), 1) << "the same damage found again";
  }
}

// Halving the points of a very long play neither overflows nor writes what
// the reader rejects.
TEST(HostileFile, ALongPlayHalvesPastThirtyBits) {
  Series s;
  s.pointRounds = 1 << 30;
  s.points.assign(Series::kMostPoints, SeriesPoint{1000, false, false, 1 << 30});
  s.rounds = static_cast<long long>(Series::kMostPoints) << 30;
  s.Add(testing::Of(RoundRecord::Kind::credit, 1000, 1500), 3);
  s.Add(testing::Of(RoundRecord::Kind::credit, 1500, 2000), 3);
  EXPECT_EQ(s.pointRounds, 1LL << 31);
  bool damaged = true;
  EXPECT_EQ(SeriesFromText(SeriesToText(s), &damaged), s);
  EXPECT_FALSE(damaged);
}

// Sections differing only in case, a kept-aside name already taken: nothing
// written over anything else.
TEST(HostileFile, NamesThatMeetStayApart) {
  const IniData data = {{"General", {{"k", ValueOf("1")}}}, {"general", {{"k", ValueOf("2")}}}, {"", {{"k", ValueOf("3")}}}};
  const IniRead read = ReadIni(WriteIni(data));
  EXPECT_FALSE(read.damaged);
  EXPECT_EQ(read.data, data);
  EXPECT_EQ(ReadIni("[/general]\nk=2\n").data, (IniData{{"general", {{"k", ValueOf("2")}}}}));

  QTemporaryDir folder;
  const QString path = folder.filePath("vestrill.ini");
  const QString first = KeptAsideName(path);
  Put(first, "first");
  const QString second = KeptAsideName(path);
  EXPECT_NE(second, first);
  Put(second, "second");
  EXPECT_NE(KeptAsideName(path), second);
}

}  // namespace
}  // namespace tavvy

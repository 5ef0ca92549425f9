// The store's and the recall's files: written byte for byte as QSettings
// writes them, never emptied by a write that fails, read in part when
// damaged and kept aside, and each trouble told to the player once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "players/qt_store.h"
#include "players/recall_book.h"
#include "players/series.h"

namespace tavvy {
namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList KeptAside(const QString& folder) { return QDir(folder).entryList({"*.damaged-*"}, QDir::Files); }

// What the player was told.
struct Told {
  explicit Told(FileReport& report) {
    report.onFailure = [this](const QString& path, const QString& problem) { failures << path + " " + problem; };
    report.onDamaged = [this](const QString& path, const QString& keptAs) { damaged << path + " " + keptAs; };
  }
  QStringList failures, damaged;
};

// Writes past `bytes` fail with EFBIG, as on a disk that is full, until the
// limit is lifted.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

struct Write {
  const char* section;
  const char* key;
  QString text;
};

// The texts a player can type or a hand can edit in, each of which QSettings
// quotes or escapes its own way.
const QString kAwkward[] = {"Ace, Bob", "a=b;c", "\"quoted\"", " spaced ", "@at", "@@twice", "tab\there", "line\nbreak",
                            "üñï€😀", "back\\slash", "", "x\x01" "1", "\x7f", "semi;", "-1"};

TEST(StoreFile, IsWrittenByteForByteAsQSettingsWritesIt) {
  std::vector<Write> writes;
  for (int i = 0; i < static_cast<int>(std::size(kAwkward)); ++i)
    writes.push_back({i % 2 ? "player2" : "player10", "currentplayer", kAwkward[i]});
  const struct {
    const char* name;
    QByteArray before;
  } cases[] = {
      {"a new file", {}},
      {"a file of the game", "[player1]\nbank=5000\ngames=3\n\n[player3]\nbank=7\n"},
      // Out of order, repeated sections, a list, comments, [General] and a key with a slash.
      {"a hand-edited file",
       "; edited\n[z]\nk=1\n[b]\nk=2\n[z]\nj=3 ; why\n[a]\nlist=a, b,c\n  spaced = \"  x \" \n[c]\n[General]\ntop=1\n"
       "[%General]\ng=2\nsub\\key=3\n[player2]\nbank=@Invalid()\nx=@ByteArray(abc)\ny=\\x41\\101\\q\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir ours, theirs;
    if (!c.before.isNull()) {
      Put(ours.filePath("vestrill.ini"), c.before);
      Put(theirs.filePath("vestrill.ini"), c.before);
    }
    // Written in one batch and one at a time, as the game does both.
    QSettings settings(theirs.filePath("vestrill.ini"), QSettings::IniFormat);
    QtSettingsStore store(ours.path());
    for (std::size_t i = 0; i < writes.size(); ++i) {
      settings.setValue(QString(writes[i].section) + '/' + writes[i].key, writes[i].text);
      store.Set("vestrill", writes[i].section, writes[i].key, writes[i].text.toStdString());
      if (i % 4 == 0) {
        settings.sync();
        store.Flush();
        EXPECT_EQ(Contents(ours.filePath("vestrill.ini")), Contents(theirs.filePath("vestrill.ini"))) << i;
      }
    }
    settings.sync();
    store.Flush();
    EXPECT_EQ(Contents(ours.filePath("vestrill.ini")), Contents(theirs.filePath("vestrill.ini")));
    // And QSettings reads back every text as it went in.
    QSettings reader(ours.filePath("vestrill.ini"), QSettings::IniFormat);
    for (const Write& w : writes)
      EXPECT_EQ(reader.value(QString(w.section) + '/' + w.key).toString(), QString::fromStdString(
                                                                                store.Get("vestrill", w.section, w.key)));
  }
}

TEST(StoreFile, ReadsWhatQSettingsWrote) {
  QTemporaryDir folder;
  {
    QSettings settings(folder.filePath("vestrill.ini"), QSettings::IniFormat);
    for (const QString& text : kAwkward) settings.setValue("player4/x" + QString::number(&text - kAwkward), text);
  }
  QtSettingsStore store(folder.path());
  for (const QString& text : kAwkward)
    EXPECT_EQ(store.Get("vestrill", "player4", "x" + std::to_string(&text - kAwkward)), text.toStdString());
}

QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding, bool mark) {
  QStringEncoder encode(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  return encode(text);
}

// Whatever stands outside a damaged line is read; the file as it was is
// kept aside before the first write, and the player told so; a file read
// whole is neither. A read is never told as a failed write.
TEST(StoreFile, ReadsAroundDamageAndKeepsTheFileAside) {
  const QString twoSlots = "[player1]\r\nbank=5000\r\ncurrentplayer=Ann\r\n\r\n[player2]\r\nbank=300\r\ncurrentplayer=Bo\r\n";
  const struct {
    const char* name;
    QByteArray bytes;
    bool damaged;
  } cases[] = {
      {"a quote left open in the only section", "[player1]\namountinvested=\"5000\nbank=5000\ncurrentplayer=Ann\n"
                                                "[player2]\nbank=300\ncurrentplayer=Bo\n", true},
      {"a quote left open in the last section", "[player1]\nbank=5000\ncurrentplayer=Ann\n[player2]\nwager=\"1\n"
                                                "bank=300\ncurrentplayer=Bo", true},
      {"UTF-16 with a mark", Utf16(twoSlots, QStringConverter::Utf16LE, true), false},
      {"UTF-16 without one", Utf16(twoSlots, QStringConverter::Utf16BE, false), false},
      {"a UTF-8 mark", "\xEF\xBB\xBF" + twoSlots.toUtf8(), false},
      {"stray bytes", "[player1]\nbank=5000\n\xFF\xC0\x01 =\x80\ncurrentplayer=Ann\n[player2]\nbank=300\ncurrentplayer=Bo\n", true},
      {"a line that is no key", "[player1]\nbank=5000\ncurrentplayer=Ann\nrubbish\n[player2\nbank=300\ncurrentplayer=Bo\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    Put(folder.filePath("vestrill.ini"), c.bytes);
    QtSettingsStore store(folder.path());
    Told told(store.report);
    EXPECT_EQ(store.Get("vestrill", "player1", "bank"), "5000");
    EXPECT_EQ(store.Get("vestrill", "player1", "currentplayer"), "Ann");
    EXPECT_EQ(store.Get("vestrill", "player2", "bank"), "300");
    store.Set("vestrill", "player1", "games", "1");
    store.Flush();
    store.Set("vestrill", "player1", "games", "2");
    store.Flush();
    EXPECT_EQ(told.failures, QStringList());
    const QStringList kept = KeptAside(folder.path());
    if (c.damaged) {
      ASSERT_EQ(kept.size(), 1);
      EXPECT_EQ(Contents(folder.filePath(kept[0])), c.bytes);
      EXPECT_EQ(told.damaged, QStringList{folder.filePath("vestrill.ini") + " " + folder.filePath(kept[0])});
    } else {
      EXPECT_EQ(kept, QStringList());
      EXPECT_EQ(told.damaged, QStringList());
    }
    // What was written is whole, and every slot in it.
    QSettings written(folder.filePath("vestrill.ini"), QSettings::IniFormat);
    EXPECT_EQ(written.status(), QSettings::NoError);
    EXPECT_EQ(written.childGroups(), (QStringList{"player1", "player2"}));
    EXPECT_EQ(written.value("player2/currentplayer").toString(), "Bo");
    EXPECT_EQ(written.value("player1/games").toString(), "2");
  }
}

// A store far larger than the game ever writes is kept aside once and
// written back with the records alone, not rewritten whole at every change.
TEST(StoreFile, ATooLargeStoreIsKeptAsideOnce) {
  QTemporaryDir folder;
  QByteArray huge = "[player1]\nbank=5000\n[player2]\nbank=300\npicture=" + QByteArray(3 << 20, 'x') + "\n[list]\n";
  for (int i = 0; i < 20000; ++i) huge += "k" + QByteArray::number(i) + "=1\n";
  Put(folder.filePath("vestrill.ini"), huge);
  QtSettingsStore store(folder.path());
  Told told(store.report);
  store.Set("vestrill", "player1", "bank", "4975");
  store.Flush();
  EXPECT_EQ(Contents(folder.filePath("vestrill.ini")), "[player1]\nbank=4975\n\n[player2]\nbank=300\n");
  const QStringList kept = KeptAside(folder.path());
  ASSERT_EQ(kept.size(), 1);
  EXPECT_EQ(Contents(folder.filePath(kept[0])).size(), huge.size());
  EXPECT_EQ(told.damaged.size(), 1);
}

// A write that fails leaves the file as it was; the player is told once for
// each kind of failure, and again when it fails after a write that worked.
// Nothing waits: the next flush writes what could not be written.
TEST(StoreFile, AWriteThatFailsLeavesTheFileAndIsToldOncePerKind) {
  QTemporaryDir folder;
  const QString path = folder.filePath("vestrill.ini");
  const QByteArray before = "[player1]\nbank=5000\n\n[player2]\nbank=300\n";
  Put(path, before);
  QtSettingsStore store(folder.path());
  FileRecallBook recall(folder.path(), &store.report);
  Told told(store.report);
  const QString full = path + " cannot be written: the file would be larger than this system allows";
  {
    FileSizeLimit disk(16);
    store.Set("vestrill", "player1", "bank", "4975");
    store.Flush();
    store.Flush();
    recall.Append(1, RoundRecord{});
  }
  EXPECT_EQ(Contents(path), before);
  EXPECT_FALSE(QFile::exists(folder.filePath("recall-player1.json")));
  EXPECT_EQ(told.failures, QStringList{full});
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"vestrill.ini"});  // no half-written file left
  // Space again: the next flush and append land everything held back.
  store.Flush();
  recall.Append(1, RoundRecord{});
  EXPECT_EQ(Contents(path), "[player1]\nbank=4975\n\n[player2]\nbank=300\n");
  EXPECT_EQ(FileRecallBook(folder.path()).Rounds(1).size(), 2u);
  {
    FileSizeLimit disk(16);
    store.Set("vestrill", "player2", "bank", "0");
    store.Flush();
  }
  EXPECT_EQ(told.failures, QStringList({full, full}));
  EXPECT_EQ(told.damaged, QStringList());
}

// The books beside the store are retried at its flushes, whichever of them
// goes first: one gone leaves the other's retries running, and a flush after
// both are gone calls neither.
TEST(StoreFile, BooksBesideTheStoreComeAndGoInAnyOrder) {
  for (const bool recallFirst : {true, false}) {
    SCOPED_TRACE(recallFirst ? "the recall goes first" : "the series goes first");
    QTemporaryDir folder;
    QtSettingsStore store(folder.path());
    auto recall = std::make_unique<FileRecallBook>(store);
    auto series = std::make_unique<SeriesBook>(store);
    {
      FileSizeLimit disk(16);
      recall->Append(1, RoundRecord{});
      series->Append(1, RoundRecord{}, 6);
    }
    if (recallFirst)
      recall.reset();
    else
      series.reset();
    store.Flush();
    EXPECT_EQ(QFile::exists(folder.filePath("recall-player1.json")), !recallFirst);
    EXPECT_EQ(QFile::exists(folder.filePath("series-player1")), recallFirst);
    recall.reset();
    series.reset();
    store.Flush();
  }
}

// Links that lead nowhere are not files of the game: it makes no file at
// their end and does not replace them, and says so once.
TEST(StoreFile, LeavesDanglingAndLoopingLinksAlone) {
  const struct {
    const char* name;
    const char* target;
  } cases[] = {{"dangling", "elsewhere.ini"}, {"looping", "vestrill.ini"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString path = folder.filePath("vestrill.ini");
    const QString recallPath = folder.filePath("recall-player1.json");
    ASSERT_TRUE(QFile::link(c.target, path));
    ASSERT_TRUE(QFile::link(c.target == QString("vestrill.ini") ? "recall-player1.json" : c.target, recallPath));
    QtSettingsStore store(folder.path());
    FileRecallBook recall(store);
    Told told(store.report);
    store.Set("vestrill", "player1", "bank", "5000");
    store.Flush();
    recall.Append(1, RoundRecord{});
    for (const QString& link : {path, recallPath}) EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), folder.filePath(c.target));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"recall-player1.json", "vestrill.ini"}));
    EXPECT_EQ(told.failures, QStringList{path + " is not a regular file"});
  }
}

RoundRecord Credit(long long before, long long after) {
  RoundRecord r;
  r.kind = RoundRecord::Kind::credit;
  r.before = before;
  r.after = after;
  return r;
}

// A recall file that does not read whole is kept aside before the next
// append, and the player told; the rounds that do read stay. A round holding
// what the game never writes (sums that would overflow) is not read.
TEST(RecallFile, ADamagedFileIsKeptAsideAndItsGoodRoundsStay) {
  const QByteArray good = RoundsToJson({Credit(0, 5000), Credit(5000, 10000)});
  const struct {
    const char* name;
    QByteArray bytes;
    std::size_t kept;  // rounds read
  } cases[] = {
      {"truncated", good.left(good.size() - 9), 0},
      {"garbage", "\x89PNG\r\n\x1a\n\0\0", 0},
      {"not a list", R"({"kind":"credit"})", 0},
      {"hostile values",
       good.chopped(1) + R"(,{"kind":"spin","lines":2147483647,"coins":2,"before":-9223372036854775808,)"
                         R"("after":9223372036854775807},{"kind":"credit","before":-9223372036854775807,"after":1}])",
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString path = folder.filePath("recall-player1.json");
    Put(path, c.bytes);
    FileReport report;
    Told seen(report);
    FileRecallBook telling(folder.path(), &report);
    EXPECT_EQ(telling.Rounds(1).size(), c.kept);
    telling.Append(1, Credit(10000, 12500));
    const QStringList kept = KeptAside(folder.path());
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(Contents(folder.filePath(kept[0])), c.bytes);
    EXPECT_EQ(seen.damaged, QStringList{path + " " + folder.filePath(kept[0])});
    EXPECT_EQ(seen.failures, QStringList());
    EXPECT_EQ(FileRecallBook(folder.path()).Rounds(1).size(), c.kept + 1);
  }
}

}  // namespace
}  // namespace tavvy

// Reads that fail, and stores that cannot be used: the player is told, the
// file that could not be read is never written over in that run, and while
// the records cannot be used nothing else of the players is written either.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "players/qt_store.h"
#include "players/recall_book.h"
#include "players/record.h"
#include "players/series.h"
#include "tests/players/rounds.h"

namespace tavvy {
namespace {

QByteArray Contents(const QString& path) { return ReadWhole(path).bytes; }

// Every file of a slot that has played: records, pools, recall, series.
const char* const kSlotFiles[] = {"vestrill.ini", "allslot.ini", "recall-player1.json", "series-player1"};

// A session: the slot's money read, one round played and booked everywhere.
void PlayOneRound(QtSettingsStore& store, long long spent) {
  FileRecallBook recall(store);
  SeriesBook series(store);
  Player p;
  LoadPlayer(store, 1, p);
  const RoundRecord round = testing::Of(RoundRecord::Kind::spin, p.bank, p.bank - spent);
  p.bank = static_cast<std::int32_t>(round.after);
  ++p.games;
  p.grand += 1;
  SavePlayer(store, 1, p, SaveKind::Options);
  recall.Append(1, round);
  series.Append(1, round, 3);
  store.Flush();
}

struct Folder {
  QTemporaryDir dir;
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  std::map<QString, QByteArray> Snapshot() const {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::System)) files[name] = Contents(dir.filePath(name));
    return files;
  }
};

// A folder whose slot 1 holds bank 7520 after 9 games, a round in each book.
void Played(Folder& folder) {
  QtSettingsStore store(folder.dir.path());
  store.Set("vestrill", "player1", "bank", "7545");
  store.Set("vestrill", "player1", "games", "8");
  PlayOneRound(store, 25);
}

// Reads `path` as `failing` says, every other file as it is.
FileReader FailingAt(const QString& path, const QString& problem) {
  return [=](const QString& read) { return read == path ? FileRead{true, {}, problem} : ReadWhole(read); };
}

struct Told {
  explicit Told(FileReport& report) {
    report.onFailure = [this](const QString& path, const QString& problem) { failures << path + " " + problem; };
    report.onDamaged = [this](const QString& path, const QString&) { damaged << path; };
  }
  QStringList failures, damaged;
};

TEST(ReadFault, AFileThatDidNotReadIsToldAndNeverWrittenOver) {
  const QString eio = ReadProblemOf(EIO);
  for (const char* failing : kSlotFiles) {
    SCOPED_TRACE(failing);
    Folder folder;
    Played(folder);
    const auto before = folder.Snapshot();
    {
      QtSettingsStore store(folder.dir.path());
      store.reader = FailingAt(folder.Path(failing), eio);
      Told told(store.report);
      PlayOneRound(store, 25);
      PlayOneRound(store, 25);
      EXPECT_EQ(told.failures, QStringList{folder.Path(failing) + " " + eio});
      EXPECT_EQ(told.damaged, QStringList());
    }
    const auto after = folder.Snapshot();
    EXPECT_EQ(after.size(), before.size()) << "nothing kept aside, nothing new";
    for (const char* name : kSlotFiles) {
      // Without the records nothing of the slot is written; otherwise only
      // the file that did not read is left as it was.
      const bool kept = std::string_view(failing) == "vestrill.ini" || name == std::string_view(failing);
      EXPECT_EQ(after.at(name) == before.at(name), kept) << name;
    }
    QtSettingsStore reread(folder.dir.path());
    Player p;
    LoadPlayer(reread, 1, p);
    EXPECT_EQ(p.bank, std::string_view(failing) == "vestrill.ini" ? 7520 : 7470);
  }
}

// The records' file is there but cannot be used: the player is told once,
// and the play of that run leaves no trace in any file of the slot.
TEST(ReadFault, WhileTheRecordsCannotBeUsedNothingOfTheSlotIsWritten) {
  const struct {
    const char* name;
    std::function<void(const QString& path)> make;
    QString problem;  // what a fake reader says instead, where root reads anyway
  } cases[] = {
      {"a FIFO", [](const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, {}},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }, {}},
      {"a looping link", [](const QString& path) { ASSERT_TRUE(QFile::link(path, path)); }, {}},
      {"a dangling link", [](const QString& path) { ASSERT_TRUE(QFile::link(path + ".gone", path)); }, {}},
      {"unreadable", [](const QString& path) { ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)); },
       ReadProblemOf(EACCES)},
      {"too many files open", [](const QString& path) { ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)); },
       ReadProblemOf(EMFILE)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    const QString records = folder.Path("vestrill.ini");
    c.make(records);
    {
      QtSettingsStore store(folder.dir.path());
      if (!c.problem.isEmpty()) store.reader = FailingAt(records, c.problem);
      Told told(store.report);
      PlayOneRound(store, 25);
      PlayOneRound(store, 25);
      EXPECT_EQ(told.failures,
                QStringList{records + " " + (c.problem.isEmpty() ? QStringLiteral("is not a regular file") : c.problem)});
    }
    EXPECT_EQ(QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"vestrill.ini"});
  }
}

// The reader itself: what stands at the path, every byte, or why not.
TEST(ReadFault, ReadWholeTellsAnEmptyFileFromNoneAndFromNoFile) {
  Folder folder;
  const QString empty = folder.Path("empty"), fifo = folder.Path("fifo"), big = folder.Path("big");
  ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QByteArray bytes(200000, 'x');
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  const FileRead none = ReadWhole(folder.Path("none")), zero = ReadWhole(empty), pipe = ReadWhole(fifo);
  EXPECT_FALSE(none.present);
  EXPECT_TRUE(none.Usable());
  EXPECT_TRUE(zero.present);
  EXPECT_TRUE(zero.Usable());
  EXPECT_FALSE(zero.bytes.isNull()) << "an empty file is kept aside like any other";
  EXPECT_EQ(pipe.problem, "is not a regular file");
  EXPECT_EQ(ReadWhole(big).bytes, bytes);
}

}  // namespace
}  // namespace tavvy

// A short game of the real program, played again and again from the same
// files, each time with one system call on one of its files made to fail
// (strace's fault injection): a read, an open, a write, a sync, a close, a
// rename; the store's files and the history database with its log. After each, every file holds what was played, or the last good
// state and the player was told; never less, never a mix.
//
// Skipped where strace is not installed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <string_view>
#include <vector>
#include <sys/resource.h>

#include "players/qt_store.h"
#include "players/history.h"
#include "players/record.h"

namespace tavvy::testing {
namespace {

constexpr int kSteps = 2;  // actions of the auto player before it leaves: credit, a spin
constexpr std::size_t kAtOnce = 4;  // games run side by side: each mostly waits on its reels

// What the files of slot 1 hold.
struct Held {
  long long bank = 0, games = 0, grand = 0, major = 0, minor = 0;
  std::size_t recalled = 0;
  long long rounds = 0;  // in the series
  friend bool operator==(const Held&, const Held&) = default;
};

std::string Text(const Held& h) {
  return "bank " + std::to_string(h.bank) + " games " + std::to_string(h.games) + " pools " + std::to_string(h.grand) +
         " " + std::to_string(h.major) + " " + std::to_string(h.minor) + " recalled " + std::to_string(h.recalled) +
         " series " + std::to_string(h.rounds);
}

Held HeldIn(const QString& folder) {
  QtSettingsStore store(folder);
  Player p;
  LoadPlayer(store, 1, p);
  SqliteHistory history(store);
  return {p.bank, p.games, p.grand, p.major, p.minor, history.Rounds(1).size(), history.SeriesOf(1).rounds};
}

void CopyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QString& name : QDir(from).entryList(QDir::Files)) QFile::copy(from + '/' + name, to + '/' + name);
}

// What a run said: what it left with, and what the player was told.
struct Session {
  int exitCode = -1;
  bool left = false;
  Held played;  // the books, pools and round count as it left
  QStringList told;
};

// The game on `home`'s store, under `wrapper` (strace and its options, or
// nothing), with the file size limited to `sizeLimit` bytes when not zero.
std::unique_ptr<QProcess> Start(const QString& home, const QStringList& wrapper, rlim_t sizeLimit = 0) {
  QDir().mkpath(home + "/runtime");
  QFile::setPermissions(home + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  auto game = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", home + "/config");
  env.insert("XDG_RUNTIME_DIR", home + "/runtime");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  game->setProcessEnvironment(env);
  if (sizeLimit)
    game->setChildProcessModifier([sizeLimit] {
      const rlimit limit{sizeLimit, sizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
  const QStringList program = wrapper + QStringList{TAVVY_KILL_PLAYER, "7", "none", QString::number(kSteps)};
  game->start(program.front(), program.mid(1));
  EXPECT_TRUE(game->waitForStarted(10000));
  return game;
}

Session Finish(QProcess& game) {
  if (!game.waitForFinished(60000)) {
    ADD_FAILURE() << "the game did not leave";
    game.kill();
    game.waitForFinished();
  }
  Session run;
  run.exitCode = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
  long long owns[6] = {};
  for (const QByteArray& line : game.readAllStandardOutput().split('\n')) {
    if (line.startsWith("told ")) run.told << QString::fromUtf8(line.mid(5));
    if (line.startsWith("owns ")) {
      const QList<QByteArray> n = line.mid(5).split(' ');
      for (int i = 0; i < 6; ++i) owns[i] = n.value(i).toLongLong();
    }
    if (line.startsWith("leaves ")) {
      const QList<QByteArray> n = line.split(' ');  // leaves N rounds, pools G M N
      run.left = true;
      run.played.recalled = static_cast<std::size_t>(n.value(1).toLongLong());
      run.played.rounds = n.value(1).toLongLong();
      run.played.grand = n.value(4).toLongLong();
      run.played.major = n.value(5).toLongLong();
      run.played.minor = n.value(6).toLongLong();
    }
  }
  run.played.bank = owns[0];
  run.played.games = owns[1];
  return run;
}

Session Play(const QString& home, const QStringList& wrapper, rlim_t sizeLimit = 0) {
  return Finish(*Start(home, wrapper, sizeLimit));
}

// The files after a run from `before`: each part holds what was played, or
// what it held before and the player was told.
void ExpectNothingLost(const Held& before, const Session& run, const Held& after) {
  Held played = run.played;
  played.recalled = std::min<std::size_t>(before.recalled + played.recalled, kRecalledRounds);
  played.rounds += before.rounds;
  const bool told = !run.told.isEmpty();
  const auto part = [&](const char* name, auto field) {
    EXPECT_TRUE(after.*field == played.*field || (told && after.*field == before.*field))
        << name << ": holds " << after.*field << ", played " << played.*field << ", before " << before.*field
        << (told ? ", told" : ", not told");
  };
  part("bank", &Held::bank);
  part("games", &Held::games);
  part("grand", &Held::grand);
  part("major", &Held::major);
  part("minor", &Held::minor);
  part("recall", &Held::recalled);
  part("series", &Held::rounds);
  // The bank and the games move together: one record, written whole.
  EXPECT_EQ(after.bank == played.bank, after.games == played.games) << Text(after);
}

class Faults : public ::testing::Test {
 protected:
  // A first game makes every file; each run below starts from a copy.
  static void SetUpTestSuite() {
    strace_ = QStandardPaths::findExecutable("strace");
    good_ = std::make_unique<QTemporaryDir>();
    store_ = good_->path() + "/config/TavvySlots";
    {
      QtSettingsStore store(store_);
      store.Set("vestrill", "player1", "reelspeed", "1");  // the quickest reels
    }
    first_ = Play(good_->path(), {});
    before_ = HeldIn(store_);
  }
  static void TearDownTestSuite() { good_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(first_.left);
    ASSERT_EQ(first_.told, QStringList());
    ASSERT_GT(before_.recalled, 0u);
  }

  static inline QString strace_;
  static inline std::unique_ptr<QTemporaryDir> good_;
  static inline QString store_;
  static inline Session first_;
  static inline Held before_;
};

TEST_F(Faults, OneFailedCallOnAFileNeverLosesPlay) {
  if (strace_.isEmpty()) GTEST_SKIP() << "strace is not installed";
  struct Case {
    const char* call;
    const char* file;  // in the store's folder; "" for the folder itself
    const char* error;
    const char* told;  // what the player must be told
  };
  const Case cases[] = {
      {"read", "vestrill.ini", "EIO", "cannot be read: the disk reported an error"},
      {"read", "allslot.ini", "EIO", "cannot be read: the disk reported an error"},
      {"pread64", "history.db", "EIO", "cannot be read: the disk reported an error"},
      {"openat", "vestrill.ini", "EMFILE", "cannot be read: too many files are open"},
      {"openat", "history.db", "EACCES", "cannot be written: you have no permission to change it"},
      {"openat", "vestrill.ini.writing", "EACCES", "cannot be written: you have no permission to change it"},
      {"write", "vestrill.ini.writing", "ENOSPC", "cannot be written: the disk is full"},
      {"write", "allslot.ini.writing", "EDQUOT", "cannot be written: the disk is full"},
      {"pwrite64", "history.db-wal", "EFBIG", "cannot be written: the file would be larger than this system allows"},
      {"pwrite64", "history.db-wal", "ENOSPC", "cannot be written: the disk is full"},
      {"fdatasync", "history.db-wal", "EIO", "cannot be written: the disk reported an error"},
      {"fsync", "vestrill.ini.writing", "EIO", "cannot be written: the disk reported an error"},
      {"fsync", "", "EIO", "cannot be written: the disk reported an error"},
      {"close", "allslot.ini.writing", "EIO", "cannot be written: the disk reported an error"},
      {"rename", "vestrill.ini.writing", "EROFS", "cannot be written: the disk is read-only"},
      {"rename", "allslot.ini.writing", "EPERM", "cannot be written: you have no permission to change it"},
  };
  const auto check = [&](const Case& c, const QString& store, QProcess& game) {
    SCOPED_TRACE(std::string(c.call) + " of " + c.file + ": " + c.error);
    const Session run = Finish(game);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.left);
    const QString path = *c.file ? store + '/' + c.file : store;
    const QString failed = *c.file ? path : store + "/vestrill.ini";
    // The database's log is told as the database.
    const int suffix = failed.endsWith(".writing") ? 8 : failed.endsWith("-wal") ? 4 : 0;
    EXPECT_TRUE(run.told.contains(failed.chopped(suffix) + ' ' + c.told) ||
                (!*c.file && run.told.size() == 1 && run.told[0].endsWith(c.told)))
        << "told: " << run.told.join(" | ").toStdString();
    ExpectNothingLost(before_, run, HeldIn(store));
    // A file that could not be read is as it was.
    if (std::string_view(c.call) == "read" || (std::string_view(c.call) == "openat" && !failed.endsWith(".writing")))
      EXPECT_EQ(ReadWhole(path).bytes, ReadWhole(store_ + '/' + c.file).bytes);
  };
  for (std::size_t first = 0; first < std::size(cases); first += kAtOnce) {
    std::vector<std::unique_ptr<QTemporaryDir>> homes;
    std::vector<std::unique_ptr<QProcess>> games;
    for (std::size_t i = first; i < std::min(first + kAtOnce, std::size(cases)); ++i) {
      const Case& c = cases[i];
      homes.push_back(std::make_unique<QTemporaryDir>());
      const QString store = homes.back()->path() + "/config/TavvySlots";
      CopyFolder(store_, store);
      const QString call = QString::fromLatin1(c.call);
      games.push_back(Start(homes.back()->path(),
                            {strace_, "-f", "--seccomp-bpf", "-qq", "-o", "/dev/null", "-P",
                             *c.file ? store + '/' + c.file : store, "-e", "trace=" + call, "-e",
                             "inject=" + call + ":error=" + c.error + ":when=1"}));
    }
    for (std::size_t k = 0; k < games.size(); ++k)
      check(cases[first + k], homes[k]->path() + "/config/TavvySlots", *games[k]);
  }
}

// With writes limited in size (ulimit -f), the game goes on and says why
// nothing is saved: the size signal does not end it.
TEST_F(Faults, AFileSizeLimitIsToldNotFatal) {
  QTemporaryDir home;
  const QString store = home.path() + "/config/TavvySlots";
  CopyFolder(store_, store);
  const Session run = Play(home.path(), {}, 16);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_TRUE(run.left);
  ASSERT_EQ(run.told.size(), 1) << run.told.join(" | ").toStdString();
  EXPECT_TRUE(run.told[0].endsWith(" cannot be written: the file would be larger than this system allows"));
  EXPECT_EQ(HeldIn(store), before_);
}

// The program itself, not only the harness, ignores the signal: started
// under a limit of one block (ulimit -f 1), which its lock and store fit in
// and its scratch music does not, it comes up and leaves on SIGTERM.
TEST(FileSizeLimit, TheGameItselfIgnoresTheSizeSignal) {
  QTemporaryDir home;
  QDir().mkpath(home.path() + "/runtime");
  QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", home.path() + "/config");
  env.insert("XDG_RUNTIME_DIR", home.path() + "/runtime");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  game.setProcessEnvironment(env);
  game.setChildProcessModifier([] {
    const rlimit block{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &block);
  });
  game.start(TAVVY_GAME, {});
  ASSERT_TRUE(game.waitForStarted(10000));
  EXPECT_FALSE(game.waitForFinished(3000)) << "ended at start-up, exit " << game.exitCode();
  ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
  ASSERT_TRUE(game.waitForFinished(10000));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0);
}

}  // namespace
}  // namespace tavvy::testing

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

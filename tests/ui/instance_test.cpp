// A start that finds a lock on its store: a killed game's lock is taken over,
// whatever now has its process number and wherever it was written; a lock a
// live game holds without answering is refused with the reason said. The
// scratch folders that killed games left are removed, those of running games
// kept.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <utime.h>

namespace {

constexpr int kStartMs = 10000;

bool WaitFor(const std::function<bool()>& done, int ms = kStartMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QThread::msleep(20);
    QCoreApplication::processEvents();  // the games' ends and output
  }
  return true;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Games on two stores that share the user's runtime folder.
class Desktop {
 public:
  Desktop() {
    QDir(folder_.path()).mkdir("runtime");
    QFile::setPermissions(Runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  ~Desktop() {
    for (auto& game : games_) {
      game->kill();
      game->waitForFinished(kStartMs);
    }
  }
  QString Runtime() const { return folder_.filePath("runtime"); }
  QStringList Scratch() const { return QDir(Runtime()).entryList({"wembra-video-slots-*"}, QDir::Dirs); }
  // The lock file whose first line is `pid`.
  QString LockOf(qint64 pid) const {
    for (const QString& name : QDir(Runtime()).entryList({"tavvyslots-*.lock"}, QDir::Files))
      if (Contents(Runtime() + '/' + name).split('\n').value(0) == QByteArray::number(pid)) return Runtime() + '/' + name;
    return {};
  }

  QProcess& Start(const QString& store) {
    auto& game = games_.emplace_back(std::make_unique<QProcess>());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", folder_.filePath(store));
    env.insert("XDG_RUNTIME_DIR", Runtime());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    game->setProcessEnvironment(env);
    game->start(TAVVY_GAME, {});
    game->waitForStarted(kStartMs);
    return *game;
  }
  // Up: its lock taken and its scratch folder made.
  bool Up(QProcess& game, int scratchFolders) const {
    return WaitFor([&] {
      return game.state() == QProcess::Running && !LockOf(game.processId()).isEmpty() && Scratch().size() >= scratchFolders;
    });
  }

 private:
  QTemporaryDir folder_;
  std::vector<std::unique_ptr<QProcess>> games_;
};

void Backdate(const QString& path) {
  const time_t old = QDateTime::currentSecsSinceEpoch() - 3600;
  const utimbuf times{old, old};
  ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

TEST(Lock, AKilledGamesLockIsTakenOverAndARefusalSaysWhy) {
  Desktop desktop;
  QProcess& other = desktop.Start("other");  // a game on another store
  ASSERT_TRUE(desktop.Up(other, 1));
  const QString othersScratch = desktop.Scratch().value(0);
  const struct {
    const char* name;
    std::function<QByteArray(QList<QByteArray>)> lockSays;  // from what the killed game's lock said
    bool held;  // its owner still holds it, but does not answer
  } cases[] = {
      {"its number now another game's",
       [&](QList<QByteArray> lines) {
         lines[0] = QByteArray::number(other.processId());
         return lines.join('\n');
       },
       false},
      {"written on another host",
       [](QList<QByteArray> lines) {
         lines[2] = "elsewhere";
         return lines.join('\n');
       },
       false},
      {"held by a game that does not answer", [](QList<QByteArray> lines) { return lines.join('\n'); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QProcess& killed = desktop.Start("store");
    ASSERT_TRUE(desktop.Up(killed, 2));
    const QString lock = desktop.LockOf(killed.processId());
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    ASSERT_TRUE(killed.waitForFinished(kStartMs));
    const QByteArray says = c.lockSays(Contents(lock).split('\n'));
    {
      QFile file(lock);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(says);
    }
    const int holder = c.held ? ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC) : -1;
    if (c.held) {
      ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    }
    // What the killed game left, a while ago; the running game's folder is as old.
    QStringList left = desktop.Scratch();
    left.removeAll(othersScratch);
    ASSERT_EQ(left.size(), 1);
    Backdate(desktop.Runtime() + '/' + left[0]);
    Backdate(desktop.Runtime() + '/' + othersScratch);

    QProcess& next = desktop.Start("store");
    if (c.held) {
      QByteArray said;
      ASSERT_TRUE(WaitFor([&] { return (said += next.readAllStandardError()).contains("does not answer"); }));
      EXPECT_EQ(next.state(), QProcess::Running);  // saying so in a box
      EXPECT_EQ(Contents(lock), says);
      next.kill();
      next.waitForFinished(kStartMs);
      ::close(holder);
      QFile::remove(lock);
      QDir(desktop.Runtime() + '/' + left[0]).removeRecursively();
      continue;
    }
    ASSERT_TRUE(desktop.Up(next, 2)) << "the lock was not taken over";
    EXPECT_EQ(desktop.LockOf(next.processId()), lock);
    EXPECT_TRUE(WaitFor([&] { return !desktop.Scratch().contains(left[0]); }));
    EXPECT_TRUE(desktop.Scratch().contains(othersScratch));
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(kStartMs));
  }
  EXPECT_EQ(other.state(), QProcess::Running);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

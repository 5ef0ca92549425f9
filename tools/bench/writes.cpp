#include "tools/bench/writes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <vector>

#include "players/history.h"
#include "players/qt_store.h"
#include "players/record.h"

namespace {

std::atomic<long long> syncs{0};

template <class Sync>
int Counted(const char* name, int fd) {
  ++syncs;
  static const auto real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
  return real(fd);
}

}  // namespace

// Every sync of the process, SQLite's and the store's, counted on its way to the C library.
extern "C" int fsync(int fd) { return Counted<int (*)(int)>("fsync", fd); }
extern "C" int fdatasync(int fd) { return Counted<int (*)(int)>("fdatasync", fd); }

namespace tavvy::bench {
namespace {

// The bytes handed to write() and its kin so far, from /proc/self/io.
long long BytesWritten() {
  QFile io(QStringLiteral("/proc/self/io"));
  if (!io.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : io.readAll().split('\n'))
    if (line.startsWith("wchar:")) return line.mid(6).trimmed().toLongLong();
  return 0;
}

struct Rounds {
  QtSettingsStore& store;
  SqliteHistory& history;
  Player player;
  RoundRecord round;

  Rounds(QtSettingsStore& s, SqliteHistory& h) : store(s), history(h) {
    LoadPlayer(store, 1, player);
    if (player.round == 0) player.bank = 100'000'000;  // never short of the bet
    round.lines = 25;
    round.coins = 1;
    round.winningLines = {1, 7};
  }
  // One round as the game books it: the history first, then the store.
  void Play() {
    ++player.round;
    round.before = player.bank;
    round.win = player.round % 3 == 0 ? 40 : 0;
    player.bank += round.win - 25;
    player.games = static_cast<std::int32_t>(player.round);
    ++player.grand;  // every bet feeds the pools: both files change
    round.after = player.bank;
    history.Add(1, player.round, round, 6);
    SavePlayer(store, 1, player, SaveKind::Options);
  }
};

void Measure(Rounds& rounds, const QString& folder) {
  constexpr int kTimed = 200;
  const long long length = rounds.player.round;
  std::vector<double> times;
  const long long bytes = BytesWritten(), synced = syncs;
  for (int i = 0; i < kTimed; ++i) {
    QElapsedTimer clock;
    clock.start();
    rounds.Play();
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  std::printf("history of %lld rounds: median %.2f ms, 95th %.2f ms a round; %.0f bytes written, %.1f syncs a round\n",
              length, times[kTimed / 2], times[kTimed * 95 / 100],
              double(BytesWritten() - bytes) / kTimed, double(syncs - synced) / kTimed);
  std::printf("  files:");
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
    std::printf(" %s %lld", qPrintable(file.fileName()), static_cast<long long>(file.size()));
  std::printf("\n");
}

// `rounds` played into the files in `folder`, then 200 more measured.
void PlayAndMeasure(const QString& folder, long long rounds) {
  QtSettingsStore store(folder);
  SqliteHistory history(store);
  Rounds play(store, history);
  while (play.player.round < rounds) play.Play();
  Measure(play, folder);
}

}  // namespace

void WriteFigures() {
  // TMPDIR chooses the disk; TAVVY_BENCH_HISTORY the long history's length.
  const long long longest = qEnvironmentVariableIsSet("TAVVY_BENCH_HISTORY")
                                ? qEnvironmentVariableIntValue("TAVVY_BENCH_HISTORY")
                                : 100000;
  QTemporaryDir shortPlay;
  PlayAndMeasure(shortPlay.path(), 10);
  // The long history is played where syncs cost nothing (memory, where there
  // is some), then measured on the disk from its files.
  QTemporaryDir fill(QDir(QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath()).filePath("writes-XXXXXX"));
  {
    QtSettingsStore store(fill.path());
    SqliteHistory history(store);
    Rounds play(store, history);
    while (play.player.round < longest) play.Play();
  }
  QTemporaryDir longPlay;
  for (const QString& name : QDir(fill.path()).entryList(QDir::Files))
    QFile::copy(fill.filePath(name), longPlay.filePath(name));
  PlayAndMeasure(longPlay.path(), longest);
}

}  // namespace tavvy::bench

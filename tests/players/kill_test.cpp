// The real game is killed (SIGKILL: no handler, no exit) at random moments of
// a session played by the auto player: in a spin, a free-spin series, a
// gamble, a race, at rest. After each kill the store must hold exactly what
// the player owned at that moment, or a moment just before: the same
// session replayed on the fake clock says what those were. The next run
// starts from what the kill left. The series beside the store is checked too.
//
// CI kills a few times; TAVVY_KILLS sets how many.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <optional>
#include <cstdlib>
#include <random>

#include "players/qt_store.h"
#include "players/history.h"
#include "sim/autoplayer.h"
#include "sim/fake_machine.h"
#include "tests/players/game_fixture.h"

namespace tavvy::testing {
namespace {

// What the books of a moment say: the money and the counts that move with it.
struct Books {
  long long bank, games, wager, total, jackpotbank, invested;
  friend bool operator==(const Books&, const Books&) = default;
};

Books Of(const Player& p) { return {p.bank, p.games, p.wager, p.total, p.jackpotbank, p.amountinvested}; }

std::string Text(const Books& b) {
  return "bank " + std::to_string(b.bank) + " games " + std::to_string(b.games) + " wager " + std::to_string(b.wager) +
         " total " + std::to_string(b.total) + " jackpots " + std::to_string(b.jackpotbank) + " invested " +
         std::to_string(b.invested);
}

Books Stored(const QString& folder) {
  QtSettingsStore store(folder);
  Player p;
  LoadPlayer(store, 1, p);
  return Of(p);
}

void CopyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QString& name : QDir(from).entryList(QDir::Files)) QFile::copy(from + '/' + name, to + '/' + name);
}

// The history as the next start reads it: every round the store counts is
// in it, numbered one by one up to the store's count, and none more; the
// series counts them all and keeps every spin it had.
void ExpectTheHistoryOfTheStore(const QString& folder, const Books& stored, long long& seriesSpins) {
  QtSettingsStore store(folder);
  Player p;
  LoadPlayer(store, 1, p);
  SqliteHistory history(store);
  const std::vector<std::int64_t> numbers = history.Numbers(1);
  ASSERT_TRUE(history.Usable()) << "the kill left a history that cannot be used";
  ASSERT_EQ(numbers.size(), std::min<std::size_t>(static_cast<std::size_t>(p.round), kRecalledRounds));
  for (std::size_t i = 0; i < numbers.size(); ++i)
    EXPECT_EQ(numbers[i], p.round - static_cast<std::int64_t>(numbers.size() - 1 - i)) << "recalled round " << i;
  const Series& series = history.SeriesOf(1);
  EXPECT_EQ(series.rounds, p.round) << "the series counts other rounds than the store";
  const long long spins = series.Total().spins;
  EXPECT_GE(spins, seriesSpins) << "the kill lost spins the series had";
  EXPECT_LE(spins, stored.games) << "the series holds spins the books do not";
  seriesSpins = spins;
}

// The session as the auto player plays it on the fake clock: every state the
// store was given, and the state at which each step began.
struct Replay {
  std::vector<Books> states;
  std::vector<std::size_t> stepStart{0};  // stepStart[k]: the state current when step k began
};

Replay Play(const QString& folder, std::uint64_t seed, const std::string& focus, int steps) {
  QTemporaryDir copy;
  CopyFolder(folder, copy.path());
  QtSettingsStore store(copy.path());
  FakeScratch scratch;
  SeededDraws draws(seed);
  FakeMachine fake(draws);
  FakeControls& ui = fake.ui;
  Machine& machine = fake.machine;
  GameContext context{machine, machine.Ui(), fake.sound, fake.music, store, scratch};
  Replay replay;
  StartUp(context);
  replay.states.push_back(Of(machine.PaidOut()));
  const auto save = machine.persist;
  machine.persist = [&](const Player& record) {
    save(record);
    replay.states.push_back(Of(record));
  };
  AutoPlayer player(machine, draws, seed * 7919 + 1, AutoPlayer::FocusNamed(focus));
  player.onStep = [&](int) { replay.stepStart.push_back(replay.states.size() - 1); };
  while (player.steps <= steps)
    if (!ui.RunUntil([&] { return player.Step(); }, 3600000)) break;
  return replay;
}

// What the killed game said last: the step it had begun, and what the player
// owned when last looked at, with the step it was seen in.
struct Said {
  int step = 0;
  std::optional<Books> owned;
  int ownedInStep = 0;
};

Books Parse(const QByteArray& text) {
  const QList<QByteArray> n = text.split(' ');
  return {n.value(0).toLongLong(), n.value(1).toLongLong(), n.value(2).toLongLong(),
          n.value(3).toLongLong(), n.value(4).toLongLong(), n.value(5).toLongLong()};
}

// The real game on `folder`, killed once `phase` shows and a random while has
// passed.
Said RunAndKill(const QString& folder, const QString& runtime, std::uint64_t seed, const std::string& focus,
               const std::string& phase, int maxDelayMs, std::mt19937& rng) {
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", QFileInfo(folder).absolutePath());
  env.insert("XDG_RUNTIME_DIR", runtime);
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  game.setProcessEnvironment(env);
  game.setProcessChannelMode(QProcess::SeparateChannels);
  game.start(TAVVY_KILL_PLAYER, {QString::number(seed), QString::fromStdString(focus)});
  EXPECT_TRUE(game.waitForStarted(10000));
  Said said;
  QByteArray pending;
  const auto read = [&] {
    pending += game.readAllStandardOutput();
    bool seen = false;
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
      const QByteArray line = pending.left(end);
      if (line.startsWith("step ")) said.step = line.mid(5).toInt();
      if (line.startsWith("owns ")) {
        said.owned = Parse(line.mid(5));
        said.ownedInStep = said.step;
      }
      if (line == QByteArray("phase ") + phase.c_str()) seen = true;
    }
    return seen;
  };
  QElapsedTimer clock;
  clock.start();
  bool seen = false;
  while (!seen && clock.elapsed() < 60000 && game.state() == QProcess::Running) {
    game.waitForReadyRead(100);
    seen = read();
  }
  const int delay = std::uniform_int_distribution<int>(0, maxDelayMs)(rng);
  QElapsedTimer wait;
  wait.start();
  while (wait.elapsed() < delay) {
    game.waitForReadyRead(20);
    read();
  }
  ::kill(static_cast<pid_t>(game.processId()), SIGKILL);
  game.waitForFinished(10000);
  read();
  EXPECT_TRUE(seen) << "phase " << phase << " never came";
  return said;
}

TEST(Kill, TheStoreHoldsWhatThePlayerOwnedAtTheMomentOfTheKill) {
  const char* kills = std::getenv("TAVVY_KILLS");
  const int runs = kills && *kills ? std::atoi(kills) : 10;
  struct Target {
    const char* focus;
    const char* phase;
    int maxDelayMs;  // the kill comes at a random moment this long after the phase shows
  };
  const Target targets[] = {{"none", "spinning", 2500},  {"series", "series", 15000},
                            {"gamble", "gamble", 2500},  {"race", "race", 12000},
                            {"none", "ready", 600}};
  QTemporaryDir scratch;
  const QString folder = scratch.filePath("config/TavvySlots");
  const QString runtime = scratch.filePath("runtime");
  QDir().mkpath(folder);
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  {
    QtSettingsStore store(folder);
    store.Set("vestrill", "player1", "reelspeed", "1");  // the quickest reels
    store.Flush();
  }
  std::mt19937 rng(20261213);
  long long seriesSpins = 0;
  for (int run = 1; run <= runs; ++run) {
    const Target& target = targets[(run - 1) % std::size(targets)];
    SCOPED_TRACE(std::string("run ") + std::to_string(run) + ", killed in " + target.phase);
    QTemporaryDir before;
    CopyFolder(folder, before.path());
    const Said said = RunAndKill(folder, runtime, run, target.focus, target.phase, target.maxDelayMs, rng);
    const int step = said.step;
    const Replay replay = Play(before.path(), run, target.focus, step + 1);
    ASSERT_LT(static_cast<std::size_t>(step), replay.stepStart.size());
    const auto stepEnd = [&](int k) {
      return k + 1 < static_cast<int>(replay.stepStart.size()) ? replay.stepStart[k + 1] : replay.states.size() - 1;
    };
    // The kill came after the game had last said what the player owned, so
    // the store holds that or what followed it within the step.
    std::size_t first = replay.stepStart[step];
    if (said.owned) {
      first = replay.stepStart[said.ownedInStep];
      while (first < stepEnd(step) && !(replay.states[first] == *said.owned)) ++first;
      ASSERT_EQ(replay.states[first], *said.owned) << "the replay never owned what the game said";
    }
    const std::size_t last = stepEnd(step);
    const Books stored = Stored(folder);
    bool found = false;
    for (std::size_t i = first; i <= last && !found; ++i) found = replay.states[i] == stored;
    std::string expected;
    for (std::size_t i = first; i <= last; ++i) expected += "\n  " + Text(replay.states[i]);
    ASSERT_TRUE(found) << "killed in step " << step << ", the store holds\n  " << Text(stored)
                       << "\nbut the player owned one of" << expected;
    ExpectTheHistoryOfTheStore(folder, stored, seriesSpins);
    // Whatever the kill left (the lock of a dead game among it), the next run starts from it.
  }
}

}  // namespace
}  // namespace tavvy::testing

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

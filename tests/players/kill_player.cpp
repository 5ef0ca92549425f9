// The real game, played by the auto player on its own store, for the kill
// test: it prints "step N" before each action, "phase P" whenever the
// machine's phase changes and "owns B" whenever what the player owns
// changes, each line flushed at once. The last two are looked at whenever
// the game lets events run, so a kill after them knows what the player owned.
// What the player is told about the files is printed as "told PATH PROBLEM"
// and "damaged PATH KEPT"; a run that leaves by the exit says "leaves N
// rounds, pools G M N" first: the rounds it played and the pools it saves.
// Arguments: the seed, the focus of the first round, and optionally how many
// actions to take before leaving through the game's own exit.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "players/qt_store.h"
#include "players/history.h"
#include "sim/autoplayer.h"
#include "ui/game.h"

int main(int argc, char* argv[]) {
  std::signal(SIGXFSZ, SIG_IGN);  // as the game itself
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const int lastStep = argc > 3 ? std::atoi(argv[3]) : 0;
  const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  tavvy::testing::SeededDraws draws(seed);
  tavvy::QtSettingsStore store;
  tavvy::ui::Game game(draws, store);
  tavvy::SqliteHistory history(store);
  game.context.history = &history;
  store.report.onFailure = [](const QString& path, const QString& problem) {
    std::printf("told %s %s\n", qPrintable(path), qPrintable(problem));
    std::fflush(stdout);
  };
  store.report.onDamaged = [](const QString& path, const QString& keptAs) {
    std::printf("damaged %s %s\n", qPrintable(path), qPrintable(keptAs));
    std::fflush(stdout);
  };
  game.Start();
  game.window.show();
  int played = 0;  // rounds booked this run
  game.machine.onRound = [&played, booked = game.machine.onRound](const tavvy::RoundRecord& round) {
    booked(round);
    ++played;
  };
  tavvy::testing::AutoPlayer player(game.machine, draws, seed * 7919 + 1,
                                    tavvy::testing::AutoPlayer::FocusNamed(argc > 2 ? argv[2] : ""));
  player.onStep = [](int step) {
    std::printf("step %d\n", step);
    std::fflush(stdout);
  };
  // Told from a timer of its own, which also runs while an action is under
  // way (a timer never re-enters its own handler), at every pass of the
  // event loop.
  tavvy::Phase shown = tavvy::Phase::Count_;
  std::string owned;
  const auto tell = [&] {
    const tavvy::Phase phase = game.machine.CurrentPhase();
    if (phase != shown) {
      shown = phase;
      std::printf("phase %s\n", std::string(tavvy::PhaseName(phase)).c_str());
    }
    const tavvy::Player p = game.machine.PaidOut();
    const std::string owns = std::to_string(p.bank) + " " + std::to_string(p.games) + " " + std::to_string(p.wager) +
                             " " + std::to_string(p.total) + " " + std::to_string(p.jackpotbank) + " " +
                             std::to_string(p.amountinvested);
    if (owns != owned) {
      owned = owns;
      std::printf("owns %s\n", owns.c_str());
    }
    std::fflush(stdout);
  };
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, tell);
  watch.start(0);
  // One action at a time, as the replay on the fake clock takes them.
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    if (lastStep > 0 && player.steps >= lastStep && game.machine.CurrentPhase() == tavvy::Phase::Ready) {
      tell();  // what the exit saves, told first
      const tavvy::Player p = game.machine.PaidOut();
      std::printf("leaves %d rounds, pools %d %d %d\n", played, p.grand, p.major, p.minor);
      std::fflush(stdout);
      game.window.Quit();
    } else {
      player.Step();
    }
  });
  tick.start(5);
  return app.exec();
}

// What the benchmark's runs of the game share: a game of its own on a
// throwaway store, and ways to let the event loop turn.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include "players/qt_store.h"
#include "rules/random.h"
#include "sim/fake_controls.h"
#include "ui/game.h"

namespace tavvy::bench {

// Turns the event loop for `ms`, busily: for settling, not for measuring.
inline void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Waits `ms` in the event loop proper, asleep while nothing happens.
inline void Rest(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// A child's surroundings: throwaway folders in `home`, no sound, a platform.
inline QProcessEnvironment ChildEnvironment(const QTemporaryDir& home, const QString& platform,
                                            const QString& display = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QDir(home.path()).mkpath(QStringLiteral("config"));
  QDir(home.path()).mkpath(QStringLiteral("runtime"));
  QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
  env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
  return env;
}

// A game of its own in this process, on a throwaway store, silent.
struct BenchGame {
  BenchGame() {
    game.Start();
    game.window.show();
    Settle(200);
    game.machine.p.soundonoff = tavvy::kSoundOff;
  }
  QTemporaryDir scratch;
  tavvy::QtSettingsStore store{scratch.path()};
  tavvy::ScriptedRandom random;
  tavvy::ui::Game game{random, store};
};

// Runs a handler of the game on its loop to its end, the event loop turning meanwhile.
inline void PlayToEnd(tavvy::Machine& machine, tavvy::Task handler) {
  bool done = false;
  machine.Fire(tavvy::testing::Then(std::move(handler), [&done] { done = true; }));
  while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace tavvy::bench

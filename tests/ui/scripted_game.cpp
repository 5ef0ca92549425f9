// The game as a player starts it, on a real display, but with outcomes in a
// fixed order: a losing spin, a win (its gamble draws hearts), the jackpot
// race, a free-spin series (with TAVVY_ORCA_FULL set), and losing spins after
// that. The screen reader's test plays it by keyboard and knows what each
// step must say.
#include <QApplication>
#include <QLocale>
#include <array>
#include <deque>
#include <functional>

#include "assets/translations/language.h"
#include "players/qt_store.h"
#include "players/history.h"
#include "rules/random.h"
#include "ui/game.h"

int main(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("tavvyslots"));
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  // In the desktop's language, as the game starts.
  tavvy::UseLanguage(tavvy::ChooseLanguage(QLocale::system().uiLanguages()));
  tavvy::ScriptedRandom random;
  tavvy::QtSettingsStore store(tavvy::QtSettingsStore::DefaultFolder());
  tavvy::ui::Game game(random, store);
  tavvy::SqliteHistory history(store);
  game.context.history = &history;
  using tavvy::ScriptedRandom;
  // Each entry queues the draws of the next thing the game draws for.
  std::deque<std::function<void()>> script{
      [&] { random.QueueSpin({2, 1, 2, 1, 1}); },            // no win
      [&] { random.QueueSpin({2, 3, 8, 10, 7}); },           // a win
      [&] { random.queue.push_back(ScriptedRandom::For(1, 4)); },  // the card: hearts
      [&] { random.queue.push_back(ScriptedRandom::For(1, 300)); },  // the race
  };
  // The series takes a minute and more at the game's own pace: only in the long run.
  if (qEnvironmentVariableIsSet("TAVVY_ORCA_FULL")) script.push_back([&] { random.QueueSpin({1, 1, 1, 1, 7}); });
  random.onEmpty = [&] {
    // The horses run abreast; the last lane takes it (the winner's banner
    // flashes while the horses behind still move in the deciding tick).
    if (game.window.TimerRunning(tavvy::Timer::tmrdecidejackpot) || game.window.TimerRunning(tavvy::Timer::tmrflashwinner))
      return random.queue.push_back(0.9);
    if (script.empty()) return random.QueueSpin({2, 1, 2, 1, 1});
    script.front()();
    script.pop_front();
  };
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &game.window, [&game] { game.window.Quit(); });
  game.Start();
  game.machine.p.reelspeed = 1;
  game.window.Centre(tavvy::Window::tavvy);
  game.window.show();
  return app.exec();
}

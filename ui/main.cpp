// The composition root of TavvySlots.
#include <QApplication>

#include "game.h"
#include "qt_store.h"
#include "random.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Only the exits of the game end it; the popup may stand alone for a while.
  app.setQuitOnLastWindowClosed(false);
  tavvy::StdRandom random;
  tavvy::QtSettingsStore store;
  tavvy::ui::Game game(random, store);
  game.Start();
  // Placed before it is first shown, so it never jumps when it is activated.
  game.window.Centre(tavvy::Window::tavvy);
  game.window.show();
  return app.exec();
}

// The composition root of TavvySlots.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "game.h"
#include "qt_store.h"
#include "random.h"
#include "session.h"

namespace {

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Only the exits of the game end it; the popup may stand alone for a while.
  app.setQuitOnLastWindowClosed(false);
  const QString folder = tavvy::QtSettingsStore::DefaultFolder();
  tavvy::ui::SingleInstance instance(folder);
  if (!instance.Acquire()) return 0;

  tavvy::StdRandom random;
  tavvy::QtSettingsStore store(folder);
  tavvy::ui::Game game(random, store);
  tavvy::ui::MainWindow& window = game.window;
  store.onFailure = [&window](const QString& path, const QString& problem) {
    // Told once the window is up; play goes on either way.
    QTimer::singleShot(0, &window, [&window, path, problem] {
      QMessageBox::warning(&window, QStringLiteral("TavvySlots"),
                           QStringLiteral("Progress cannot be saved: %1 %2.\n\nYou can go on playing, but what "
                                          "happens from now on will not be kept when the game ends.")
                               .arg(path, problem));
    });
  };
  instance.onRaise = [&window] { BringToFront(window); };
  // Every other way of being asked to end runs the close box's exit.
  tavvy::ui::QuitOnSignals(&window, [&window] { window.Quit(); });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window] { window.Quit(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.Quit(); });
  tavvy::ui::QuitWhenDestroyed(window, [&window] { window.Quit(); });
  tavvy::ui::OnAbruptEnd([&game, &instance] {
    tavvy::ExitAtOnce(game.context);
    instance.Release();
  });

  game.Start();
  // Placed before it is first shown, so it never jumps when it is activated.
  window.Centre(tavvy::Window::tavvy);
  window.show();
  const int code = app.exec();
  tavvy::ui::OnAbruptEnd(nullptr);
  return code;
}

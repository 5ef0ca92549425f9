// The running game's place in the desktop session: one game per store, the
// signals and the session manager that end it, and a display that goes away.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace tavvy::ui {

// One game per configuration folder: the first takes a lock in the user's
// runtime folder and listens there; a second start asks the first to come to
// the front and ends without touching the store. A lock left by a killed
// game is taken over.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& storeFolder);
  // True when this is the only game on the store. Otherwise the running one
  // has been asked to come to the front.
  bool Acquire();
  // Runs in the first game when a second start asks for it.
  std::function<void()> onRaise;
  // Lets go of the lock and the socket, for an exit that skips the destructor.
  void Release();

 private:
  QString base_;  // the lock and the socket share it
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C in a terminal)
// run `quit` from the event loop: the handler only writes a byte.
void QuitOnSignals(QObject* owner, std::function<void()> quit);

// Runs `last` if the program ends through exit() behind the game's back, as
// the X11 connection does when the display goes away. Cleared with nullptr.
void OnAbruptEnd(std::function<void()> last);

// Runs `quit` when another program destroys the window's X11 window: the
// toolkit would go on without it, with no window and nothing saved.
void QuitWhenDestroyed(QWidget& window, std::function<void()> quit);

}  // namespace tavvy::ui

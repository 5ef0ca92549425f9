// The running game's place in the desktop session: one game per store, the
// signals and the session manager that end it, and a display that goes away.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace tavvy {
class SettingsStore;
}

namespace tavvy::ui {

// The language a run speaks: `chosen` (--lang) when given, else the one
// kept for the slot every run opens, else the first of the desktop's
// languages (most wanted first) the game speaks. Only reads the store.
QString StartLanguage(const QString& chosen, SettingsStore& store, const QStringList& desktop);

// One game per configuration folder: the first takes a lock in the user's
// runtime folder and listens there; a second start asks the first to come to
// the front and ends without touching the store. A lock whose owner does not
// listen is a killed game's (whatever process now has its number, on
// whatever host it was written) and is taken over, unless its owner still
// holds it: a game on its way up, waited for a while.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& storeFolder);
  // True when this is the only game on the store. Otherwise the running one
  // has come to the front, or Refusal() says why it could not.
  bool Acquire();
  QString Refusal() const { return refusal_; }
  // Runs in the first game when a second start asks for it.
  std::function<void()> onRaise;
  // Lets go of the lock and the socket, for an exit that skips the destructor.
  void Release();

 private:
  enum class Answer { Raised, Silent, Nobody };
  Answer AskOwner() const;
  void Listen();

  QString base_;  // the lock and the socket share it
  QString refusal_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

// The scratch folder of this game, held for as long as it runs, so that
// another start never takes it for a dead game's.
void HoldScratch(const QString& folder);
// Removes the scratch folders in the runtime folder that no game holds, left
// by games that were killed; a folder made moments ago may be a game's on
// its way up, and is left.
void RemoveDeadScratch();

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, Ctrl+C in a terminal)
// run `quit` from the event loop: the handler only writes a byte.
void QuitOnSignals(QObject* owner, std::function<void()> quit);

// Runs `last` if the program ends through exit() behind the game's back, as
// the X11 connection does when the display goes away. Cleared with nullptr.
void OnAbruptEnd(std::function<void()> last);

// Runs `quit` when another program destroys the window's X11 window: the
// toolkit would go on without it, with no window and nothing saved. Also
// when the close box is clicked while a notice blocks the window.
void QuitWhenDestroyed(QWidget& window, std::function<void()> quit);

}  // namespace tavvy::ui

/*
 * Keeps a single game on each saved-games folder by pairing a lock file with a local socket on
 * which the holder answers later starts. Acquire takes the lock, or asks the holder to raise its
 * window, and only after winning the lock does it call Listen. Alongside this, the file turns
 * SIGTERM, SIGHUP and SIGINT into a quit on the event loop and watches X11 for the window's close
 * box or destruction. It also runs a last callback at process exit, guards scratch folders with
 * flock so dead ones can be swept, and picks the starting language.
 */
#include "ui/session.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include "assets/translations/language.h"
#include "players/lifecycle.h"

namespace tavvy::ui {
namespace {

// Bounds each connect, write and read wait in AskOwner, so one question can take about three such
// waits.
constexpr int kWaitMs = 1000;
// How long a lock whose owner holds it but does not listen yet is waited for.
constexpr int kStartingMs = 3000;
// Folders changed within the last ten seconds are spared, so one just made, not yet locked by
// HoldScratch, is not swept.
constexpr int kScratchGraceS = 10;
const char* const kScratchPattern = "wembra-video-slots-*";

// Empty when the platform gives no runtime folder; BaseFor and RemoveDeadScratch both allow for
// that.
QString Runtime() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

// Where the lock and the socket of a store live: the user's runtime folder,
// which no other user can enter, else the store's own folder.
QString BaseFor(const QString& storeFolder) {
  const QFileInfo folder(storeFolder);
  // Canonical path when the folder exists, so a symlinked or relative spelling of the same folder
  // yields the same id.
  const QString canonical = folder.exists() ? folder.canonicalFilePath() : folder.absoluteFilePath();
  // The first 16 hex digits of the SHA-256 hash; the base becomes runtime/tavvyslots-<16 hex>, and
  // the lock and socket add .lock and .socket.
  const QString id = QString::fromLatin1(
      QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
  QString runtime = Runtime();
  if (runtime.isEmpty()) {
    QDir().mkpath(storeFolder);
    runtime = storeFolder;
  }
  return runtime + QStringLiteral("/tavvyslots-") + id;
}

// Index 0 is read by the notifier on the event loop and index 1 is written by the signal handler;
// both stay -1 until QuitOnSignals makes the pair.
int signalSockets[2] = {-1, -1};

// Runs inside the signal handler, so it only calls write(); a failed write is ignored.
void WriteByte(int) {
  const char byte = 1;
  [[maybe_unused]] const auto n = ::write(signalSockets[1], &byte, 1);
}

// A function-local static, so the atexit handler and OnAbruptEnd share one slot whatever the order
// of static initialisation.
std::function<void()>& AbruptEnd() {
  static std::function<void()> last;
  return last;
}

class DestroyWatch final : public QAbstractNativeEventFilter {
 public:
  DestroyWatch(QWidget& window, std::function<void()> quit) : window_(window), quit_(std::move(quit)) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask drops the bit X sets on events delivered by SendEvent, so a sent close request
    // still matches.
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
      // The close box: Qt drops it while a notice is open over the window.
      const auto* asked = static_cast<const xcb_client_message_event_t*>(message);
      // std::exchange empties quit_ before calling it, so quit runs at most once across both kinds
      // of event, and returning false lets Qt still handle the event.
      if (asked->window == window_.internalWinId() && asked->format == 32 && asked->data.data32[0] == DeleteWindow() && quit_)
        std::exchange(quit_, nullptr)();
      return false;
    }
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroyed->window == window_.internalWinId() && quit_) std::exchange(quit_, nullptr)();
    return false;
  }

 private:
  // Looked up once per process; XCB_ATOM_NONE when not running on X11. xcb allocates the reply,
  // hence the free.
  static xcb_atom_t DeleteWindow() {
    static const xcb_atom_t atom = [] {
      auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
      if (!x11) return xcb_atom_t{XCB_ATOM_NONE};
      xcb_connection_t* c = x11->connection();
      xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 16, "WM_DELETE_WINDOW"), nullptr);
      const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
      std::free(reply);
      return found;
    }();
    return atom;
  }
  QWidget& window_;
  std::function<void()> quit_;
};

}  // namespace

// Only the first call installs a filter; later calls, even for another window, do nothing.
void QuitWhenDestroyed(QWidget& window, std::function<void()> quit) {
  static DestroyWatch* watch = nullptr;
  if (watch) return;
  watch = new DestroyWatch(window, std::move(quit));
  QCoreApplication::instance()->installNativeEventFilter(watch);
}

SingleInstance::SingleInstance(const QString& storeFolder) : base_(BaseFor(storeFolder)) {}

// Returns true only while holding the lock and listening; it returns false when the running game
// was raised, or else with refusal_ set.
bool SingleInstance::Acquire() {
  lock_ = std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"));
  // Never stale by age while its game runs.
  lock_->setStaleLockTime(0);
  QElapsedTimer waited;
  waited.start();
  // tryLock(0) never blocks; e.g. an owner that is alive but not yet listening makes AskOwner
  // return Nobody, stale removal fail, and the loop retry every 100 ms until 3 s have passed.
  while (!lock_->tryLock(0)) {
    if (lock_->error() != QLockFile::LockFailedError) {
      refusal_ = QCoreApplication::translate("Start",
                                             "TavvySlots cannot make its lock file %1, which keeps two games off the same "
                                             "saved games. Check that the folder can be written to.")
                     .arg(lock_->fileName());
      return false;
    }
    switch (AskOwner()) {
      case Answer::Raised:
        return false;
      case Answer::Silent:
        refusal_ = QCoreApplication::translate("Start",
                                               "TavvySlots is already running on these saved games but does not answer. "
                                               "Close it, or end it, and start the game again.");
        return false;
      case Answer::Nobody:
        break;
    }
    // Nobody listens: a dead game's lock can be removed, a live owner's not.
    if (lock_->removeStaleLockFile()) continue;
    if (waited.elapsed() > kStartingMs) {
      qint64 pid = 0;
      QString host, application;
      lock_->getLockInfo(&pid, &host, &application);
      refusal_ = QCoreApplication::translate("Start",
                                             "Another TavvySlots (process %1) holds these saved games and does not answer. "
                                             "End it and start the game again.")
                     .arg(pid);
      return false;
    }
    QThread::msleep(100);
  }
  Listen();
  return true;
}

// Sends "raise" and needs the exact reply line "raised"; no connection gives Nobody, and a
// connection with no or wrong reply gives Silent.
SingleInstance::Answer SingleInstance::AskOwner() const {
  QLocalSocket running;
  running.connectToServer(base_ + QStringLiteral(".socket"));
  if (!running.waitForConnected(kWaitMs)) return Answer::Nobody;
  running.write("raise\n");
  running.waitForBytesWritten(kWaitMs);
  QElapsedTimer waited;
  waited.start();
  // Waits until a whole line arrives, kWaitMs passes in total, or a wait fails.
  while (!running.canReadLine() && waited.elapsed() < kWaitMs && running.waitForReadyRead(kWaitMs)) {
  }
  const bool raised = running.canReadLine() && running.readLine() == "raised\n";
  running.disconnectFromServer();
  return raised ? Answer::Raised : Answer::Silent;
}

void SingleInstance::Listen() {
  const QString socket = base_ + QStringLiteral(".socket");
  // A socket left by a killed game is ours to replace: we hold the lock.
  QLocalServer::removeServer(socket);
  // Only the same user can connect to the socket.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
    while (QLocalSocket* client = server_.nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      // Any full line counts as a request: its content is discarded, onRaise runs, then the reply
      // is sent.
      QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (!client->canReadLine()) return;
        client->readAll();
        if (onRaise) onRaise();
        client->write("raised\n");
        client->flush();
      });
    }
  });
  server_.listen(socket);
}

// The descriptor is never closed, so the shared lock lasts for the process's life and makes
// RemoveDeadScratch's exclusive try fail while this game runs.
void HoldScratch(const QString& folder) {
  if (folder.isEmpty()) return;
  // Kept open, and the lock with it, until the process ends.
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) ::flock(fd, LOCK_SH);
}

void RemoveDeadScratch() {
  const QString runtime = Runtime();
  if (runtime.isEmpty()) return;
  const QDateTime settled = QDateTime::currentDateTime().addSecs(-kScratchGraceS);
  for (const QFileInfo& folder : QDir(runtime).entryInfoList({QLatin1String(kScratchPattern)}, QDir::Dirs | QDir::Hidden)) {
    // Symlinks are skipped here and refused again by O_NOFOLLOW, so only real folders are locked
    // and removed.
    if (folder.isSymLink() || folder.lastModified() > settled) continue;
    const int fd = ::open(QFile::encodeName(folder.filePath()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // An exclusive lock without waiting succeeds only when no live process holds the shared one.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) QDir(folder.filePath()).removeRecursively();
    ::close(fd);
  }
}

// lock_ is null if Acquire never ran, hence the check.
void SingleInstance::Release() {
  server_.close();
  if (lock_) lock_->unlock();
}

void QuitOnSignals(QObject* owner, std::function<void()> quit) {
  // If the pair cannot be made, no handlers are installed and the signals keep their default
  // action.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return;
  auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, owner);
  // Each activation reads one byte and calls quit, so two signals call quit twice.
  QObject::connect(notifier, &QSocketNotifier::activated, owner, [quit = std::move(quit)] {
    char byte = 0;
    [[maybe_unused]] const auto n = ::read(signalSockets[0], &byte, 1);
    quit();
  });
  struct sigaction action {};
  action.sa_handler = WriteByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

// The exit hook is registered once; each call replaces the callback, and an empty one cancels it.
// At exit the callback is taken out and run once.
void OnAbruptEnd(std::function<void()> last) {
  static const bool registered = [] {
    std::atexit([] {
      if (auto last = std::exchange(AbruptEnd(), nullptr)) last();
    });
    return true;
  }();
  (void)registered;
  AbruptEnd() = std::move(last);
}

// An explicit choice wins; then the language kept in the first slot; then one chosen from the
// desktop's list.
QString StartLanguage(const QString& chosen, SettingsStore& store, const QStringList& desktop) {
  if (!chosen.isEmpty()) return chosen;
  const std::string kept = LanguageOf(store, kFirstSlot, Languages());
  return kept.empty() ? ChooseLanguage(desktop) : QString::fromStdString(kept);
}

}  // namespace tavvy::ui

#include "session.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xproto.h>

namespace tavvy::ui {
namespace {

constexpr int kWaitMs = 1000;

// Where the lock and the socket of a store live: the user's runtime folder,
// which no other user can enter, else the store's own folder.
QString BaseFor(const QString& storeFolder) {
  const QFileInfo folder(storeFolder);
  const QString canonical = folder.exists() ? folder.canonicalFilePath() : folder.absoluteFilePath();
  const QString id = QString::fromLatin1(
      QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty()) {
    QDir().mkpath(storeFolder);
    runtime = storeFolder;
  }
  return runtime + QStringLiteral("/tavvyslots-") + id;
}

int signalSockets[2] = {-1, -1};

void WriteByte(int) {
  const char byte = 1;
  [[maybe_unused]] const auto n = ::write(signalSockets[1], &byte, 1);
}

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
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroyed->window == window_.internalWinId() && quit_) std::exchange(quit_, nullptr)();
    return false;
  }

 private:
  QWidget& window_;
  std::function<void()> quit_;
};

}  // namespace

void QuitWhenDestroyed(QWidget& window, std::function<void()> quit) {
  static DestroyWatch* watch = nullptr;
  if (watch) return;
  watch = new DestroyWatch(window, std::move(quit));
  QCoreApplication::instance()->installNativeEventFilter(watch);
}

SingleInstance::SingleInstance(const QString& storeFolder) : base_(BaseFor(storeFolder)) {}

bool SingleInstance::Acquire() {
  lock_ = std::make_unique<QLockFile>(base_ + QStringLiteral(".lock"));
  // Never stale while its game runs; a dead owner's lock is taken over.
  lock_->setStaleLockTime(0);
  const QString socket = base_ + QStringLiteral(".socket");
  if (!lock_->tryLock(0)) {
    QLocalSocket running;
    running.connectToServer(socket);
    if (running.waitForConnected(kWaitMs)) {
      running.write("raise\n");
      running.waitForBytesWritten(kWaitMs);
      running.disconnectFromServer();
    }
    return false;
  }
  // A socket left by a killed game is ours to replace: we hold the lock.
  QLocalServer::removeServer(socket);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
    while (QLocalSocket* client = server_.nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      if (onRaise) onRaise();
    }
  });
  server_.listen(socket);
  return true;
}

void SingleInstance::Release() {
  server_.close();
  if (lock_) lock_->unlock();
}

void QuitOnSignals(QObject* owner, std::function<void()> quit) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return;
  auto* notifier = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, owner);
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

}  // namespace tavvy::ui

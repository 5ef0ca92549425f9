// An X server of a test's or a benchmark's own, for what only a real window
// shows.
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>

namespace tavvy::testing {

// Starts Xvfb on the first display from `first` on that no server holds and
// waits for its socket; returns ":n", or the empty text without Xvfb.
inline QString StartXvfb(QProcess& server, int first, int count = 20,
                         const QString& screen = QStringLiteral("1280x1024x24")) {
  for (int n = first; n < first + count; ++n) {
    if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
      continue;
    server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                          screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(5000)) return {};
    for (int wait = 0; wait < 250 && server.state() == QProcess::Running; ++wait) {
      if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) return QStringLiteral(":%1").arg(n);
      QThread::msleep(20);
    }
    return {};
  }
  return {};
}

}  // namespace tavvy::testing

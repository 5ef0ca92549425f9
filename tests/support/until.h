// Waits in the real window's tests. The game's tick runs a handler every
// 50 ms, so its loop is idle only between ticks, and QTRY's 50 ms steps can
// keep landing on a tick under way: poll between short bursts of events.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <functional>

namespace tavvy::testing {

inline bool Until(const std::function<bool()>& done, int ms = 20000) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qSleep(1);
  }
  return true;
}

}  // namespace tavvy::testing

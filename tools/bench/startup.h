// What the start-up benchmarks share: noting the first paint of a window,
// and the peak resident memory of the process.
#pragma once

#include <QEvent>
#include <QFile>
#include <QObject>
#include <QWidget>

namespace tavvy::bench {

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }
  bool seen = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == window_ && e->type() == QEvent::Paint) seen = true;
    return false;
  }

 private:
  QWidget* window_;
};

// VmHWM: the most this process has ever had resident, in KiB.
inline long PeakKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

}  // namespace tavvy::bench

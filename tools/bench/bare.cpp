// tavvy-bare: the yardstick for the game's start-up: a bare Qt window of the
// game's size with 60 labels, built with the same compiler and flags.
// --first-paint prints "paint <ms from main> rss <peak KiB>" once it has
// painted, and ends; otherwise it stays up until it is closed.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "tools/bench/startup.h"

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  const bool firstPaint = argc > 1 && std::strcmp(argv[1], "--first-paint") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setFixedSize(798, 600);
  for (int i = 0; i < 60; ++i) {
    auto* label = new QLabel(QStringLiteral("Label %1").arg(i), &window);
    label->move(10 + (i % 6) * 130, 10 + (i / 6) * 58);
  }
  tavvy::bench::FirstPaint painted(&window);
  window.show();
  if (!firstPaint) return app.exec();
  while (!painted.seen) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  std::printf("paint %lld rss %ld\n", static_cast<long long>(sinceMain.elapsed()), tavvy::bench::PeakKiB());
  return 0;
}

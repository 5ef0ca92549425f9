// tavvy-bare: the yardstick for the game's start-up: a bare Qt window of the
// game's size with 60 labels, built with the same compiler and flags.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "tools/bench/options.h"
#include "tools/bench/startup.h"

namespace {

constexpr tavvy::bench::Option kOptions[] = {
    {"--first-paint", "prints \"paint <ms from main> rss <peak KiB>\" once painted; ends"},
};
constexpr tavvy::bench::Usage kUsage{
    "tavvy-bare",
    "The yardstick of the game's start-up in tavvy-bench: a bare Qt window of the\n"
    "game's size with 60 labels. Without an option it stays up until it is closed.",
    kOptions};

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  // ChosenOption gives 0 for the one option and -1 for none; any other input ends the program
  // before QApplication opens a display.
  const bool firstPaint = tavvy::bench::ChosenOption(argc, argv, kUsage) == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.setFixedSize(798, 600);
  for (int i = 0; i < 60; ++i) {
    auto* label = new QLabel(QStringLiteral("Label %1").arg(i), &window);
    // Six columns 130 apart and ten rows 58 apart; label 59 sits at (660, 532).
    label->move(10 + (i % 6) * 130, 10 + (i / 6) * 58);
  }
  tavvy::bench::FirstPaint painted(&window);
  window.show();
  // Without the option it runs like any window, until it is closed.
  if (!firstPaint) return app.exec();
  while (!painted.seen) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // Time since main includes building QApplication, as the game's own figure does.
  std::printf("paint %lld rss %ld\n", static_cast<long long>(sinceMain.elapsed()), tavvy::bench::PeakKiB());
  return 0;
}

// tavvy-bench: figures of the real window, offscreen. Prints the reel
// animation's wall time against the sum of its frame pauses at each speed,
// the start-up time to the first painted frame and the peak memory.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <sys/resource.h>

#include "game.h"
#include "qt_store.h"
#include "record.h"
#include "random.h"
#include "speeds.h"

namespace {

// Notes the first paint of the main window.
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

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer sinceLaunch;
  sinceLaunch.start();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir scratch;
  tavvy::QtSettingsStore store(scratch.path());
  tavvy::ScriptedRandom random;
  tavvy::ui::Game game(random, store);
  FirstPaint firstPaint(&game.window);
  game.Start();
  game.window.show();
  while (!firstPaint.seen) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  std::printf("start-up to first painted frame: %lld ms\n", static_cast<long long>(sinceLaunch.elapsed()));

  tavvy::Machine& machine = game.machine;
  machine.p.soundonoff = 0;
  for (int r = 1; r <= tavvy::kReels; ++r) machine.m.outcome.reeltop[r] = -1875 * (3 * r);
  std::printf("%-6s %-7s %-12s %-12s %s\n", "speed", "frames", "pauses ms", "wall ms", "wall/pauses");
  for (const tavvy::ReelSpeed& speed : tavvy::kReelSpeeds) {
    machine.p.reelspeed = static_cast<std::int16_t>(speed.reelspeed);
    QCoreApplication::processEvents();
    const int framesBefore = game.window.Frames();
    QElapsedTimer clock;
    clock.start();
    machine.AnimateReels();
    const double wall = clock.nsecsElapsed() / 1e6;
    const int frames = game.window.Frames() - framesBefore;
    const double pauses = double(frames) * speed.framepause;
    std::printf("%-6d %-7d %-12.0f %-12.1f %.3f\n", speed.reelspeed, frames, pauses, wall, wall / pauses);
    QCoreApplication::processEvents();
  }
  // The write-through record: both files, each through a temporary file and a rename.
  std::vector<double> writes;
  for (int i = 0; i < 200; ++i) {
    tavvy::Player record = machine.p;
    record.bank = 1000 + i;
    QElapsedTimer clock;
    clock.start();
    tavvy::SavePlayer(store, 1, record, tavvy::SaveKind::Options);
    writes.push_back(clock.nsecsElapsed() / 1e6);
  }
  std::sort(writes.begin(), writes.end());
  std::printf("record write: median %.2f ms, 95th %.2f ms, max %.2f ms (%zu writes)\n", writes[writes.size() / 2],
              writes[writes.size() * 95 / 100], writes.back(), writes.size());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory (max RSS): %ld KiB\n", usage.ru_maxrss);
  return 0;
}

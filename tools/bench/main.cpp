// tavvy-bench: figures of the game, nothing asserted.
// - Start-up beside a bare Qt window of the same size with 60 labels
//   (tavvy-bare), each in fresh processes, medians of several runs taken in
//   turn: main to the first painted frame offscreen, and under X11 (an Xvfb
//   of its own, when Xvfb is installed) exec to the window being viewable;
//   the peak resident memory of each.
// - The reel animation's wall time against the sum of its frame pauses at
//   each speed, in the real window offscreen.
// - The longest stretch the event loop goes without turning, at rest, during
//   a spin and during a winning line's display.
// - The cost of writing the player's record.
// - The reels at scale 1, 2 and 3.6 beside the floor, a blit of the same
//   windows (tools/bench/reels.cpp), and the game's CPU and paints at rest.
// - A screen reader's wait on the real game at scale 3.6, at rest and
//   autoplaying (tools/bench/atspi.cpp).
// Each option of kOptions runs one part alone; the whole run starts itself
// with them, a child for each part.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

#include "players/qt_store.h"
#include "players/record.h"
#include "rules/random.h"
#include "rules/speeds.h"
#include "sim/fake_controls.h"
#include "sim/xvfb.h"
#include "tools/bench/atspi.h"
#include "tools/bench/harness.h"
#include "tools/bench/options.h"
#include "tools/bench/reels.h"
#include "tools/bench/startup.h"
#include "tools/bench/statistics.h"
#include "tools/bench/writes.h"
#include "ui/game.h"

namespace {

// In the order of kOptions.
enum Part { kFirstPaint, kAnimation, kResponsiveness, kWrites, kStatistics, kReels, kReelsOnly, kIdle, kAtspi };
constexpr tavvy::bench::Option kOptions[] = {
    {"--first-paint", "one start-up of the game; prints \"paint <ms> rss <KiB>\""},
    {"--animation", "the reel animation's wall time against its frame pauses"},
    {"--responsiveness", "the event loop's longest stall at rest, in spins and wins"},
    {"--writes", "a round's time, bytes written and syncs, at a short and a long history"},
    {"--statistics", "the time the statistics' ranges of a 10^6-round history take"},
    {"--reels", "the reels' CPU a frame beside the blit floor, at this screen's scale"},
    {"--reels-only", "the reels at scale 1, 2 and 3.6 and the game at rest, alone"},
    {"--idle", "the game's CPU and paints at rest (TAVVY_BENCH_IDLE_SECONDS, 60)"},
    {"--atspi", "a screen reader's wait on the game at scale 3.6, at rest and autoplaying"},
};
constexpr tavvy::bench::Usage kUsage{
    "tavvy-bench",
    "Prints figures of the game; nothing is asserted. Without an option it prints\n"
    "them all (some minutes), offscreen and, where Xvfb is installed, under an X\n"
    "server of its own. An option runs one part alone, on the platform that\n"
    "QT_QPA_PLATFORM names.",
    kOptions};

using tavvy::bench::BenchGame;
using tavvy::bench::ChildEnvironment;
using tavvy::bench::PlayToEnd;
using tavvy::bench::Settle;

constexpr int kRuns = 7;
constexpr int kRestingRuns = 3;
constexpr int kSettleMs = 500;  // start-up's own follow-up work shows in the memory too

// One start-up of the game in this process, as the child of a measurement.
int FirstPaintRun(QElapsedTimer& sinceMain) {
  QTemporaryDir scratch;
  tavvy::QtSettingsStore store(scratch.path());
  tavvy::StdRandom random;
  tavvy::ui::Game game(random, store);
  tavvy::bench::FirstPaint painted(&game.window);
  game.Start();
  game.window.show();
  while (!painted.seen) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  const long long paint = sinceMain.elapsed();
  Settle(kSettleMs);
  std::printf("paint %lld rss %ld\n", paint, tavvy::bench::PeakKiB());
  return 0;
}

struct Sample {
  double ms;
  long kib;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::optional<Sample> FirstPaint(const QString& program, const QStringList& arguments) {
  QTemporaryDir home;
  QProcess child;
  child.setProcessEnvironment(ChildEnvironment(home, QStringLiteral("offscreen")));
  child.start(program, arguments);
  if (!child.waitForFinished(30000)) return std::nullopt;
  const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
  if (words.size() < 4) return std::nullopt;
  return Sample{words[1].toDouble(), words[3].toLong()};
}

// A figure of /proc/<pid>/status in KiB: "VmHWM:" the peak resident memory, "VmRSS:" the present.
long StatusKiBOf(qint64 pid, const QByteArray& key) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Whether a viewable top-level window's title starts with `title`.
bool Viewable(xcb_connection_t* c, xcb_window_t root, const QByteArray& title) {
  bool found = false;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
    const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    if (!shown) continue;
    xcb_get_property_reply_t* name =
        xcb_get_property_reply(c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr);
    if (name) {
      found = QByteArray(static_cast<const char*>(xcb_get_property_value(name)), xcb_get_property_value_length(name))
                  .startsWith(title);
      free(name);
    }
  }
  free(tree);
  return found;
}

// Exec to the window viewable on an X server, and the memory `settleMs` later.
std::optional<Sample> Visible(const QString& display, const QString& program, const QByteArray& title,
                              int settleMs = kSettleMs, const QByteArray& memory = "VmHWM:") {
  xcb_connection_t* c = xcb_connect(display.toLatin1().constData(), nullptr);
  if (xcb_connection_has_error(c)) return std::nullopt;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  QTemporaryDir home;
  QProcess child;
  child.setProcessEnvironment(ChildEnvironment(home, QStringLiteral("xcb"), display));
  QElapsedTimer clock;
  clock.start();
  child.start(program, {});
  std::optional<Sample> sample;
  while (clock.elapsed() < 30000 && child.state() != QProcess::NotRunning) {
    if (Viewable(c, root, title)) {
      sample = Sample{clock.nsecsElapsed() / 1e6, 0};
      break;
    }
    QThread::usleep(500);
  }
  if (sample) {
    QThread::msleep(settleMs);
    sample->kib = StatusKiBOf(child.processId(), memory);
  }
  child.kill();
  child.waitForFinished(5000);
  xcb_disconnect(c);
  return sample;
}

void PrintComparison(const char* what, const std::vector<Sample>& game, const std::vector<Sample>& bare) {
  std::vector<double> gameMs, bareMs, gameKib, bareKib;
  for (const Sample& s : game) gameMs.push_back(s.ms), gameKib.push_back(s.kib);
  for (const Sample& s : bare) bareMs.push_back(s.ms), bareKib.push_back(s.kib);
  if (gameMs.empty() || bareMs.empty()) {
    std::printf("%-34s no figures\n", what);
    return;
  }
  const double gm = Median(gameMs), bm = Median(bareMs), gk = Median(gameKib) / 1024, bk = Median(bareKib) / 1024;
  std::printf("%-34s game %7.1f ms  bare %6.1f ms  ratio %4.2f | peak RSS game %5.1f MB  bare %5.1f MB  +%4.1f MB\n",
              what, gm, bm, gm / bm, gk, bk, gk - bk);
}

void StartUpFigures(const QString& self, const QString& display) {
  const QString bare = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tavvy-bare"));
  std::vector<Sample> game, plain;
  const QStringList firstPaint{QLatin1String(kOptions[kFirstPaint].flag)};
  for (int run = 0; run < kRuns; ++run) {
    if (auto s = FirstPaint(self, firstPaint)) game.push_back(*s);
    if (auto s = FirstPaint(bare, firstPaint)) plain.push_back(*s);
  }
  std::printf("start-up, medians of %d runs each, taken in turn:\n", kRuns);
  PrintComparison("  main to first paint (offscreen)", game, plain);
  if (display.isEmpty()) {
    std::printf("  exec to window viewable (X11):     no Xvfb\n");
    return;
  }
  game.clear();
  plain.clear();
  for (int run = 0; run < kRuns; ++run) {
    if (auto s = Visible(display, QStringLiteral(TAVVY_GAME), "Current Player")) game.push_back(*s);
    if (auto s = Visible(display, bare, "Bare")) plain.push_back(*s);
  }
  PrintComparison("  exec to window viewable (Xvfb)", game, plain);
  // What stays resident once start-up's follow-up work is done.
  game.clear();
  plain.clear();
  for (int run = 0; run < kRestingRuns; ++run) {
    if (auto s = Visible(display, QStringLiteral(TAVVY_GAME), "Current Player", 3000, "VmRSS:")) game.push_back(*s);
    if (auto s = Visible(display, bare, "Bare", 3000, "VmRSS:")) plain.push_back(*s);
  }
  std::vector<double> gameKib, bareKib;
  for (const Sample& s : game) gameKib.push_back(s.kib / 1024.0);
  for (const Sample& s : plain) bareKib.push_back(s.kib / 1024.0);
  const double g = Median(gameKib), b = Median(bareKib);
  std::printf("  resident 3 s after the window shows (Xvfb), medians of %d: game %5.1f MB  bare %5.1f MB  %+5.1f MB\n",
              kRestingRuns, g, b, g - b);
}

// The figures a child run of this program prints for `flag`, on a platform.
void ChildFigures(const QString& self, const char* flag, const char* heading, const QString& platform,
                  const QString& display, const QStringList& more = {}) {
  QTemporaryDir home;
  QProcess child;
  child.setProcessEnvironment(ChildEnvironment(home, platform, display));
  child.start(self, QStringList{QLatin1String(flag)} + more);
  child.waitForFinished(300000);
  std::printf("%s (%s):\n%s", heading,
              qPrintable(platform == QLatin1String("xcb") ? QStringLiteral("X11, Xvfb") : platform),
              child.readAllStandardOutput().constData());
}

// The longest stretch the event loop goes without turning, seen by a 1 ms
// timer: what a screen reader's call, a repaint or a signal waits for.
class LoopWatch {
 public:
  LoopWatch() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      worst_ = std::max(worst_, now - last_);
      last_ = now;
    });
  }
  void Start() {
    clock_.start();
    last_ = 0;
    worst_ = 0;
    timer_.start(1);
  }
  double StopMs() {
    timer_.stop();
    return worst_ / 1e6;
  }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0, worst_ = 0;
};

int ResponsivenessRun() {
  BenchGame bench;
  tavvy::Machine& machine = bench.game.machine;
  machine.p.bank = 5000;
  machine.p.reelspeed = 1;
  LoopWatch watch;
  watch.Start();
  Settle(1000);
  const double rest = watch.StopMs();
  bench.random.QueueSpin({2, 10, 22, 10, 2});  // three winning lines
  watch.Start();
  PlayToEnd(machine, machine.StartSpin());
  const double spin = watch.StopMs();
  watch.Start();
  Settle(2000);
  const double lines = watch.StopMs();
  std::printf("  at rest %.1f ms, during a spin %.1f ms, during a winning line's display %.1f ms\n", rest, spin, lines);
  return 0;
}

int AnimationRun() {
  BenchGame bench;
  tavvy::ui::Game& game = bench.game;
  tavvy::Machine& machine = game.machine;
  for (int r = 1; r <= tavvy::kReels; ++r) machine.m.outcome.reeltop[r] = -1875 * (3 * r);
  std::printf("%-6s %-7s %-12s %-12s %s\n", "speed", "frames", "pauses ms", "wall ms", "wall/pauses");
  for (const tavvy::ReelSpeed& speed : tavvy::kReelSpeeds) {
    machine.p.reelspeed = static_cast<std::int16_t>(speed.reelspeed);
    QCoreApplication::processEvents();
    const int framesBefore = game.window.Frames();
    QElapsedTimer clock;
    clock.start();
    PlayToEnd(machine, machine.AnimateReels());
    const double wall = clock.nsecsElapsed() / 1e6;
    const int frames = game.window.Frames() - framesBefore;
    const double pauses = double(frames) * speed.framepause;
    std::printf("%-6d %-7d %-12.0f %-12.1f %.3f\n", speed.reelspeed, frames, pauses, wall, wall / pauses);
    QCoreApplication::processEvents();
  }
  return 0;
}

// Everything, or with `reelsOnly` only the reels and the game at rest.
int AllFigures(bool reelsOnly) {
  const QString self = QCoreApplication::applicationFilePath();
  QProcess xvfb;
  // Large enough for the window at 3.6 times its designed size.
  const QString display = tavvy::testing::StartXvfb(xvfb, 80, 20, QStringLiteral("2900x2200x24"));
  if (!reelsOnly) {
    StartUpFigures(self, display);
    for (const auto& [flag, heading] : {std::pair{kOptions[kAnimation].flag, "reel animation"},
                                        std::pair{kOptions[kResponsiveness].flag,
                                                  "longest stall of the event loop, what a screen reader's call waits for"}}) {
      ChildFigures(self, flag, heading, QStringLiteral("offscreen"), {});
      if (!display.isEmpty()) ChildFigures(self, flag, heading, QStringLiteral("xcb"), display);
    }
  }
  tavvy::bench::ReelFigures(self, display);
  if (!display.isEmpty()) ChildFigures(self, kOptions[kIdle].flag, "the game at rest", QStringLiteral("xcb"), display);
  if (!reelsOnly) {
    tavvy::bench::AtspiRun(self, kOptions[kAtspi].flag);
    tavvy::bench::WriteFigures();
    tavvy::bench::StatisticsFigures();
  }
  xvfb.terminate();
  xvfb.waitForFinished(5000);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  const int part = tavvy::bench::ChosenOption(argc, argv, kUsage);
  // The whole run is offscreen; its children take the platform they are given.
  if (part < 0 || part == kReelsOnly || part == kAtspi) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  switch (part) {
    case kFirstPaint:
      return FirstPaintRun(sinceMain);
    case kAnimation:
      return AnimationRun();
    case kResponsiveness:
      return ResponsivenessRun();
    case kWrites:
      tavvy::bench::WriteFigures();
      return 0;
    case kStatistics:
      tavvy::bench::StatisticsFigures();
      return 0;
    case kReels:
      return tavvy::bench::ReelsRun();
    case kAtspi:
      return tavvy::bench::AtspiRun(QCoreApplication::applicationFilePath(), kOptions[kAtspi].flag);
    case kIdle: {
      const int seconds = qEnvironmentVariableIntValue("TAVVY_BENCH_IDLE_SECONDS");
      return tavvy::bench::IdleRun(seconds > 0 ? seconds : 60);
    }
    default:
      return AllFigures(part == kReelsOnly);
  }
}

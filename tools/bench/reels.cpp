/*
 * Measures the CPU each frame of the game's reel animation takes, beside a floor: plain widgets
 * that copy strips drawn beforehand into the same five reel rectangles. The floor runs the same
 * number of frames at each speed, with the same pauses. ReelsRun runs the game first, to learn the
 * reels' geometry and each speed's frame count. It then hides the game, runs Floor and prints both
 * against the floor's CPU per frame. ReelFigures runs ReelsRun in child processes under X at three
 * scale factors. IdleRun measures the game's CPU and paint events at rest. PaintCounter, installed
 * on the application, counts paints for each of them.
 */
#include "tools/bench/reels.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

#include "rules/speeds.h"
#include "rules/tables.h"
#include "tools/bench/harness.h"

namespace tavvy::bench {
namespace {

constexpr int kCell = 125;       // a symbol's designed side
constexpr int kFloorCells = 8;   // enough to scroll a window of three and a bit
// Scroll steps are in twips: 15 to a pixel at scale 1.
constexpr int kTwipsPerPixel = 15;

// CPU of this process so far, every thread, user and system, in ms.
double CpuMs() {
  // Counts every thread of the process, user and system time.
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(use.ru_utime) + ms(use.ru_stime);
}

// One reel window of the floor: a strip drawn once at the device's pixels,
// copied unscaled from where the reel stands.
class FloorReel : public QWidget {
 public:
  FloorReel(QWidget* parent, int reel, double scale) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    const double ratio = devicePixelRatioF();
    // The side in device pixels, rounded up; taking off 1e-6 keeps a float error such as
    // 250.0000001 from adding a pixel, so scale 3.6 at ratio 1 gives 450.
    side_ = static_cast<int>(std::ceil(kCell * scale * ratio - 1e-6));
    // Takes the @2x art once a cell is more than 1% over 125 pixels: scale 1 uses the plain art,
    // scale 2 (250) the @2x art.
    const bool twice = kCell * scale * ratio > kCell * 1.01;
    QImage art(QStringLiteral(":/pictures/strips/reel%1%2.png").arg(reel).arg(twice ? QStringLiteral("@2x") : QString()));
    // With ratio 1, width() is in image pixels: one cell of art, as the strip is one cell wide.
    art.setDevicePixelRatio(1);
    const int artCell = art.width();
    strip_ = QPixmap(side_, side_ * kFloorCells);
    QPainter painter(&strip_);
    // Smooths only when the art must be resized.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, artCell != side_);
    painter.drawImage(QRectF(strip_.rect()), art, QRectF(0, 0, artCell, artCell * kFloorCells));
    painter.end();
    // With the strip's ratio set, the source rectangle in paintEvent is in device pixels, so the
    // copy is one to one.
    strip_.setDevicePixelRatio(ratio);
  }
  // Wraps at four cells, so at least four cells of strip always lie under the source rectangle's
  // top.
  void Advance(double devicePixels) { top_ = std::fmod(top_ + devicePixels, side_ * (kFloorCells - 4.0)); }

 protected:
  // Opaque painting (set in the constructor) means nothing is cleared first; the copy covers the
  // whole widget. The top is rounded so the copy starts on a pixel.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const double ratio = strip_.devicePixelRatio();
    painter.drawPixmap(QPointF(0, 0), strip_, QRectF(0, std::round(top_), width() * ratio, height() * ratio));
  }

 private:
  QPixmap strip_;
  int side_ = 0;
  double top_ = 0;
};

// Counts the paint events any widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(int& count) : count_(count) {}

 protected:
  // Returns false so every event still reaches its target; it only counts.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  // Bound to the caller's counter, which must outlive this filter.
  int& count_;
};

struct Figures {
  int frames = 0;
  int paints = 0;  // paint events, every widget's
  double cpuMs = 0, wallMs = 0, pausesMs = 0;
  // Handed to Floor so the floor draws as many frames at each speed.
  std::array<int, kReelSpeeds.size()> framesAt{};     // by speed
  std::array<double, kReelSpeeds.size()> stretch{};  // wall over pauses, by speed
};

Figures Game(tavvy::ui::Game& game) {
  tavvy::Machine& machine = game.machine;
  // Every reel is given a stop of -1875 times 3r (-5625 for reel 1, -28125 for reel 5), the same
  // stops for every run.
  for (int r = 1; r <= tavvy::kReels; ++r) machine.m.outcome.reeltop[r] = -1875 * (3 * r);
  Figures f;
  for (std::size_t s = 0; s < kReelSpeeds.size(); ++s) {
    machine.p.reelspeed = static_cast<std::int16_t>(kReelSpeeds[s].reelspeed);
    // Lets pending events settle before anything is counted.
    QCoreApplication::processEvents();
    const int before = game.window.Frames();
    // A filter for each speed; destroying it at the end of the loop body takes it off the
    // application.
    PaintCounter counter(f.paints);
    qApp->installEventFilter(&counter);
    const double cpu = CpuMs();
    QElapsedTimer clock;
    clock.start();
    PlayToEnd(machine, machine.AnimateReels());
    const double wall = clock.nsecsElapsed() / 1e6;
    const int frames = game.window.Frames() - before;
    f.cpuMs += CpuMs() - cpu;
    f.frames += frames;
    f.framesAt[s] = frames;
    f.wallMs += wall;
    f.pausesMs += frames * kReelSpeeds[s].framepause;
    // 1.0 means the frames cost nothing beyond their pauses.
    f.stretch[s] = wall / (frames * kReelSpeeds[s].framepause);
  }
  return f;
}

// The floor: as many frames at each speed as the game showed, each a
// synchronous repaint of the five windows and the same pause after it.
Figures Floor(QWidget& shape, const std::array<QRect, 6>& windows, const std::array<int, kReelSpeeds.size()>& frames,
              double scale) {
  QWidget top;
  top.setWindowTitle(QStringLiteral("Floor"));
  top.setAttribute(Qt::WA_OpaquePaintEvent);
  // The game window's own geometry.
  top.setGeometry(shape.geometry());
  // Index 0 stays empty; reels are numbered from 1, as in the game.
  std::array<FloorReel*, 6> reels{};
  for (int r = 1; r <= tavvy::kReels; ++r) {
    reels[r] = new FloorReel(&top, r, scale);
    reels[r]->setGeometry(windows[r]);
  }
  top.show();
  Settle(300);
  Figures f;
  for (std::size_t s = 0; s < kReelSpeeds.size(); ++s) {
    // Device pixels a frame: a step of 150 twips at scale 2 and ratio 1 gives 20 pixels.
    const double step = kReelSpeeds[s].scrollstep * scale * top.devicePixelRatioF() / kTwipsPerPixel;
    PaintCounter counter(f.paints);
    qApp->installEventFilter(&counter);
    const double cpu = CpuMs();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < frames[s]; ++i) {
      // Each window dirty, then painted and shown at once, as the game shows a frame.
      for (int r = 1; r <= tavvy::kReels; ++r) reels[r]->Advance(step), reels[r]->update();
      // Delivers the pending update request now, so the five windows are painted before the pause.
      QCoreApplication::sendPostedEvents(&top, QEvent::UpdateRequest);
      // Rest sleeps in the event loop rather than spinning, so the pause costs no CPU.
      Rest(kReelSpeeds[s].framepause);
    }
    const double wall = clock.nsecsElapsed() / 1e6;
    f.cpuMs += CpuMs() - cpu;
    f.frames += frames[s];
    f.wallMs += wall;
    f.pausesMs += frames[s] * kReelSpeeds[s].framepause;
    f.stretch[s] = wall / (frames[s] * kReelSpeeds[s].framepause);
  }
  return f;
}

void Print(const char* what, const Figures& f, double floorPerFrame) {
  // At least 1, so a run with no frames does not divide by zero.
  const double perFrame = f.cpuMs / std::max(1, f.frames);
  std::printf("    %-5s %5d frames  CPU %6.2f ms/frame  x%4.2f floor  wall/pauses", what, f.frames, perFrame,
              perFrame / floorPerFrame);
  for (double s : f.stretch) std::printf(" %5.3f", s);
  std::printf("  (all %5.3f)  %.1f paints/frame\n", f.wallMs / f.pausesMs, double(f.paints) / std::max(1, f.frames));
}

}  // namespace

int ReelsRun() {
  BenchGame bench;
  tavvy::ui::MainWindow& window = bench.game.window;
  const double scale = window.property("sceneScale").toDouble();
  std::array<QRect, 6> windows{};
  for (int r = 1; r <= tavvy::kReels; ++r) windows[r] = window.Widget({tavvy::Ctl::Picture, r})->geometry();
  // The window's size in device pixels.
  const QSize shown = window.size() * window.devicePixelRatioF();
  const Figures game = Game(bench.game);
  // Hidden, so the floor's window draws alone.
  window.hide();
  const Figures floor = Floor(window, windows, game.framesAt, scale);
  const double floorPerFrame = floor.cpuMs / std::max(1, floor.frames);
  std::printf("  screen x%.2f, window %d x %d pixels, speeds", window.devicePixelRatioF(), shown.width(), shown.height());
  for (const tavvy::ReelSpeed& speed : kReelSpeeds) std::printf(" %d", speed.reelspeed);
  std::printf(":\n");
  Print("game", game, floorPerFrame);
  Print("floor", floor, floorPerFrame);
  return 0;
}

void ReelFigures(const QString& self, const QString& display) {
  std::printf("reels beside the floor (a blit of the same windows from strips drawn at the screen's pixels), X11:\n");
  if (display.isEmpty()) {
    std::printf("  no Xvfb\n");
    return;
  }
  for (const char* factor : {"1", "2", "3.6"}) {
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = ChildEnvironment(home, QStringLiteral("xcb"), display);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(factor));
    child.setProcessEnvironment(env);
    // The reel part's option, run on the display and scale set above.
    child.start(self, {QStringLiteral("--reels")});
    child.waitForFinished(300000);
    std::printf("%s", child.readAllStandardOutput().constData());
    std::fflush(stdout);
  }
}

int IdleRun(int seconds) {
  BenchGame bench;
  // Three seconds first, so start-up's follow-up work is not counted.
  Rest(3000);
  int paints = 0;
  PaintCounter counter(paints);
  qApp->installEventFilter(&counter);
  const double cpu = CpuMs();
  QElapsedTimer clock;
  clock.start();
  Rest(seconds * 1000);
  const double used = CpuMs() - cpu;
  std::printf("  %d s shown and left alone: CPU %.0f ms (%.3f %% of a core), %d paint events\n", seconds, used,
              100 * used / clock.elapsed(), paints);
  return 0;
}

}  // namespace tavvy::bench

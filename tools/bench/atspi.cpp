/*
 * Works in two stages. In the parent, AtspiRun checks for dbus-run-session and pyatspi, then
 * starts this program again with the same flag under a session bus of its own, marked by kOnBus.
 * In that re-run, OnBus starts an Xvfb, then the game and the Python reader, which share one
 * environment and so meet on that bus and display. OnBus then relays the reader's lines. The
 * parent prints only indented lines. Both stages return 0 whatever happens, so the rest of the
 * benchmark goes on.
 */
#include "tools/bench/atspi.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "sim/xvfb.h"
#include "tools/bench/harness.h"

namespace tavvy::bench {
namespace {

// Set only for the re-run, so it knows it is already on its own bus.
constexpr const char* kOnBus = "TAVVY_BENCH_ON_BUS";
constexpr const char* kScale = "3.6";
constexpr int kRestSeconds = 10;
constexpr int kPlaySeconds = 30;

// Asks first, kills after 5 s; the second wait reaps a killed process.
void Stop(QProcess& process) {
  process.terminate();
  if (!process.waitForFinished(5000)) process.kill();
  process.waitForFinished(5000);
}

// On the bus: the game and the reader side by side.
int OnBus() {
  QProcess xvfb;
  // Room for the window at 3.6 times its designed size and a usual frame.
  const QString display = tavvy::testing::StartXvfb(xvfb, 120, 20, QStringLiteral("3000x2400x24"));
  // Without a display nothing is measured, and 0 lets the other parts go on.
  if (display.isEmpty()) {
    std::printf("  no Xvfb\n");
    return 0;
  }
  QTemporaryDir home;
  QProcessEnvironment env = ChildEnvironment(home, QStringLiteral("xcb"), display);
  env.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(kScale));
  // Makes Qt offer its accessibility tree over AT-SPI without waiting for a screen reader to be
  // detected.
  env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
  QProcess game;
  game.setProcessEnvironment(env);
  // Discards the game's output, so only the reader's lines reach the parent.
  game.setStandardOutputFile(QProcess::nullDevice());
  game.start(QStringLiteral(TAVVY_GAME), {});
  QProcess reader;
  reader.setProcessEnvironment(env);
  reader.setProcessChannelMode(QProcess::MergedChannels);
  reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TAVVY_ATSPI_READER), QString::number(kRestSeconds),
                                                   QString::number(kPlaySeconds)});
  // The reader's 40 s of rest and play, with 60 s to spare.
  reader.waitForFinished((kRestSeconds + kPlaySeconds + 60) * 1000);
  // Every line ends up indented by exactly two spaces, which is what the parent keeps.
  for (const QByteArray& line : reader.readAllStandardOutput().trimmed().split('\n'))
    std::printf("  %s\n", line.startsWith("  ") ? line.mid(2).constData() : line.constData());
  // The X server goes last, as the game runs on it.
  Stop(reader);
  Stop(game);
  Stop(xvfb);
  return 0;
}

}  // namespace

int AtspiRun(const QString& self, const char* flag) {
  // Inside the re-run.
  if (qEnvironmentVariableIsSet(kOnBus)) return OnBus();
  std::printf("a button's name read over AT-SPI, game at scale %s (X11, Xvfb, a bus of its own):\n", kScale);
  // So the heading shows before a wait of up to 160 s.
  std::fflush(stdout);
  const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
  // Runs Python once to see whether pyatspi imports.
  if (bus.isEmpty() || QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) != 0) {
    std::printf("  needs dbus-run-session and python3-pyatspi\n");
    return 0;
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QLatin1String(kOnBus), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  child.setStandardErrorFile(QProcess::nullDevice());
  // Runs `self flag` inside a new session bus; the environment carries kOnBus into it.
  child.start(bus, {QStringLiteral("--"), self, QLatin1String(flag)});
  // Longer than the re-run's own 100 s wait for the reader.
  child.waitForFinished((kRestSeconds + kPlaySeconds + 120) * 1000);
  // The figures and the reader's complaints, indented; not the bus daemons' chatter.
  for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
    if (line.startsWith("  ")) std::printf("%s\n", line.constData());
  return 0;
}

}  // namespace tavvy::bench

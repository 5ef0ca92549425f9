// The composition root of TavvySlots.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <optional>

#include "game.h"
#include "qt_store.h"
#include "random.h"
#include "session.h"

namespace {

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

// --help and --version answer and end the program (0); anything else on the
// command line is an error (2). Nothing else is read from it.
std::optional<int> CommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("A video slot machine for play money."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    const QString error = parser.positionalArguments().isEmpty()
                              ? parser.errorText()
                              : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    std::fprintf(stderr, "tavvyslots: %s\nTry 'tavvyslots --help'.\n", qPrintable(error));
    return 2;
  }
  if (parser.isSet(help)) {
    std::printf("%s", qPrintable(parser.helpText()));
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("tavvyslots %s\n", TAVVY_VERSION);
    return 0;
  }
  return std::nullopt;
}

// A box of its own for each message, which the game does not wait for.
void Tell(QWidget& window, const QString& text) {
  QTimer::singleShot(0, &window, [&window, text] {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("TavvySlots"), text, QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
  });
}

// A start that found the game running says why it did not bring it to the
// front, if it could not; then ends.
int Refuse(QApplication& app, const QString& why) {
  if (why.isEmpty()) return 0;
  std::fprintf(stderr, "tavvyslots: %s\n", qPrintable(why));
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("TavvySlots"), why, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(box, &QMessageBox::finished, &app, [] { QCoreApplication::exit(1); });
  box->show();
  return app.exec();
}

}  // namespace

// --help and --version need no display: they are answered before the
// window system is asked for.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i)
    for (const char* ask : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
      if (std::strcmp(argv[i], ask) == 0) return true;
  return false;
}

void Name() {
  QCoreApplication::setApplicationName(QStringLiteral("tavvyslots"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TAVVY_VERSION));
}

int main(int argc, char* argv[]) {
  if (AsksForHelpOrVersion(argc, argv)) {
    QCoreApplication app(argc, argv);
    Name();
    return CommandLine(QCoreApplication::arguments()).value_or(0);
  }
  QApplication app(argc, argv);
  Name();
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tavvyslots.TavvySlots"));
  // What Qt reads itself (-platform and the like) is gone from the arguments here.
  if (const auto done = CommandLine(QApplication::arguments())) return *done;
  // Only the exits of the game end it; the popup may stand alone for a while.
  app.setQuitOnLastWindowClosed(false);
  const QString folder = tavvy::QtSettingsStore::DefaultFolder();
  tavvy::ui::SingleInstance instance(folder);
  if (!instance.Acquire()) return Refuse(app, instance.Refusal());
  tavvy::ui::RemoveDeadScratch();

  tavvy::StdRandom random;
  tavvy::QtSettingsStore store(folder);
  tavvy::ui::Game game(random, store);
  tavvy::FileRecallBook recall(store);
  game.context.recall = &recall;
  tavvy::ui::MainWindow& window = game.window;
  // Told once the window is up, in a box that waits for no one; play goes on either way.
  store.report.onFailure = [&window](const QString& path, const QString& problem) {
    Tell(window, QStringLiteral("Progress cannot be saved: %1 %2.\n\nYou can go on playing. Until a save works "
                                "again, what you play is kept only while the game runs.")
                     .arg(QDir::toNativeSeparators(path), problem));
  };
  store.report.onDamaged = [&window](const QString& path, const QString& keptAs) {
    Tell(window, QStringLiteral("Part of %1 could not be read: it is damaged or too large.\n\nEverything that "
                                "could be read is used. The file as it was is kept as %2.")
                     .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(keptAs)));
  };
  instance.onRaise = [&window] { BringToFront(window); };
  // Every other way of being asked to end runs the close box's exit.
  tavvy::ui::QuitOnSignals(&window, [&window] { window.Quit(); });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window] { window.Quit(); });
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.Quit(); });
  tavvy::ui::QuitWhenDestroyed(window, [&window] { window.Quit(); });
  tavvy::ui::OnAbruptEnd([&game, &instance] {
    tavvy::ExitAtOnce(game.context);
    instance.Release();
  });

  game.Start();
  if (const QString music = game.scratch.Path(); !music.isEmpty()) tavvy::ui::HoldScratch(QFileInfo(music).path());
  // Sized and placed before it is first shown, so it never jumps when it is activated.
  window.FitToScreen();
  window.Centre(tavvy::Window::tavvy);
  window.show();
  const int code = app.exec();
  tavvy::ui::OnAbruptEnd(nullptr);
  return code;
}

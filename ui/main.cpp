// The composition root of TavvySlots.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <optional>

#include "assets/translations/language.h"
#include "players/qt_store.h"
#include "rules/random.h"
#include "ui/game.h"
#include "ui/session.h"

namespace {

void BringToFront(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

void Name() {
  QCoreApplication::setApplicationName(QStringLiteral("tavvyslots"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TAVVY_VERSION));
}

// The options Qt's application object reads itself, with a value or without:
// let through here, for QApplication to take.
constexpr const char* kQtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "geometry", "qwindowicon", "icon",
                                           "qwindowtitle", "title", "session", "display", "name", "visual",
                                           "style", "stylesheet"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

// Read before anything asks for the display, so that a mistyped argument is
// told as such (exit status 2) even where no window can open. --help and
// --version answer and end the program (0). Qt's own options are accepted as
// Qt accepts them, with one dash or two. Nothing else is read from the line
// but --lang, whose language is left in `language`.
std::optional<int> CommandLine(int argc, char* argv[], QString& language) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("A video slot machine for play money.\n"
                     "Qt's own options, such as -platform and -display, are accepted too."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Displays version information."));
  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("Shows the game in <language> (%1) for this run.")
                                    .arg((QStringList{QStringLiteral("en")} + tavvy::Translations()).join(u", ")),
                                QStringLiteral("language"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(lang);
  for (const char* name : kQtValueOptions) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlagOptions) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const bool parsed = parser.parse(arguments);
  if (!parsed || !parser.positionalArguments().isEmpty() ||
      (parser.isSet(lang) && !tavvy::Speaks(parser.value(lang)))) {
    const QString error = !parsed ? parser.errorText()
                          : !parser.positionalArguments().isEmpty()
                              ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first())
                              : QStringLiteral("No translation into '%1'.").arg(parser.value(lang));
    std::fprintf(stderr, "tavvyslots: %s\nTry 'tavvyslots --help'.\n", qPrintable(error));
    return 2;
  }
  if (parser.isSet(help)) {
    // The usage line names the program as it was started; that needs no display.
    QCoreApplication app(argc, argv);
    Name();
    std::printf("%s", qPrintable(parser.helpText()));
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("tavvyslots %s\n", TAVVY_VERSION);
    return 0;
  }
  language = parser.value(lang);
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

int main(int argc, char* argv[]) {
  // A file-size limit must fail the write (EFBIG), which the player is told
  // of, not end the game and the play with it.
  std::signal(SIGXFSZ, SIG_IGN);
  QString language;
  if (const auto done = CommandLine(argc, argv, language)) return *done;
  // Set before the display is opened: the window system links the windows
  // to the desktop entry (its name and icon) through it.
  QGuiApplication::setDesktopFileName(QStringLiteral("example.tavvyslots.TavvySlots"));
  QApplication app(argc, argv);
  Name();
  const QString folder = tavvy::QtSettingsStore::DefaultFolder();
  // Before any window or text is made, the refusal of a second start
  // included. The store is only read here: nothing of it is written before
  // the lock below is held.
  {
    tavvy::QtSettingsStore reader(folder);
    language = tavvy::ui::StartLanguage(language, reader, QLocale::system().uiLanguages());
  }
  if (!tavvy::UseLanguage(language))
    std::fprintf(stderr, "tavvyslots: the %s translation cannot be read; the game stays English\n",
                 qPrintable(language));
  // Only the exits of the game end it; the popup may stand alone for a while.
  app.setQuitOnLastWindowClosed(false);
  tavvy::ui::SingleInstance instance(folder);
  if (!instance.Acquire()) return Refuse(app, instance.Refusal());
  tavvy::ui::RemoveDeadScratch();

  tavvy::StdRandom random;
  tavvy::QtSettingsStore store(folder);
  tavvy::ui::Game game(random, store);
  tavvy::SqliteHistory history(store);
  game.context.history = &history;
  tavvy::ui::MainWindow& window = game.window;
  // Told once the window is up, in a box that waits for no one; play goes on either way.
  store.report.onFailure = [&window](const QString& path, const QString& problem) {
    Tell(window, QCoreApplication::translate("Files", "Progress cannot be saved: %1 %2.\n\nYou can go on playing. "
                                                      "Until a save works again, what you play is kept only while the game runs.")
                     .arg(QDir::toNativeSeparators(path), problem));
  };
  store.report.onDamaged = [&window](const QString& path, const QString& keptAs) {
    Tell(window, QCoreApplication::translate("Files", "Part of %1 could not be read: it is damaged or too large.\n\n"
                                                      "Everything that could be read is used. The file as it was is kept as %2.")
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

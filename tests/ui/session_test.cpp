// The real game in its own process, ended every way a desktop session ends
// it: a signal, a display that goes away, a window destroyed by another
// program, a second start on the same store, a store it cannot use.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QStandardPaths>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <xcb/xcb.h>

#include "sim/xvfb.h"

namespace {

constexpr int kStartMs = 10000;

// One player's store and runtime folder, and the game started on them.
class Session {
 public:
  Session() {
    QDir().mkpath(Store());
    QDir(folder_.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(Runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QString Store() const { return folder_.filePath(QStringLiteral("config/TavvySlots")); }
  QString Runtime() const { return folder_.filePath(QStringLiteral("runtime")); }

  void Seed(const QString& key, const QString& value) {
    QSettings(Store() + QStringLiteral("/vestrill.ini"), QSettings::IniFormat).setValue(QStringLiteral("player1/") + key, value);
  }
  // The first AUTO ON notice, read once already.
  void NoticeRead() {
    QSettings(Store() + QStringLiteral("/morvaneslot.ini"), QSettings::IniFormat).setValue(QStringLiteral("notice/autoplay"), -1);
  }
  QString Stored(const QString& key) const {
    return QSettings(Store() + QStringLiteral("/vestrill.ini"), QSettings::IniFormat)
        .value(QStringLiteral("player1/") + key)
        .toString();
  }
  bool ExitSaved() const {
    return QSettings(Store() + QStringLiteral("/vestrill.ini"), QSettings::IniFormat).contains(QStringLiteral("player1/sizescreen"));
  }
  QStringList Scratch() const {
    return QDir(Runtime()).entryList({QStringLiteral("wembra-video-slots-*")}, QDir::Dirs);
  }

  // Starts a game; `display` empty runs it offscreen. `audio` names SDL's
  // audio driver; a real one keeps the game's error output to be read.
  QProcess& Start(const QString& display = {}, const QString& audio = QStringLiteral("dummy")) {
    auto* game = new QProcess;
    games_.emplace_back(game);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), audio);
    if (display.isEmpty()) {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
      env.insert(QStringLiteral("DISPLAY"), display);
    }
    game->setProcessEnvironment(env);
    game->setProcessChannelMode(audio == QLatin1String("dummy") ? QProcess::ForwardedErrorChannel
                                                                 : QProcess::SeparateChannels);
    game->start(QStringLiteral(TAVVY_GAME), {});
    return *game;
  }
  // Up: its scratch music is written, so start-up has run.
  bool Up() const { return !Scratch().isEmpty(); }

 private:
  QTemporaryDir folder_;
  std::vector<std::unique_ptr<QProcess>> games_;
};

// An X server of the test's own.
class Display {
 public:
  // A number no other server of this run has had, so that no test ever
  // talks to the server of the test before it, still on its way out.
  Display() {
    static int next = 90 + static_cast<int>(QCoreApplication::applicationPid() % 50) * 4;
    const QString name = tavvy::testing::StartXvfb(server_, next);
    if (name.isEmpty()) return;
    next = name.mid(1).toInt() + 1;
    // One connection of the test's own, kept: a poll that connects anew
    // each time would crowd the server the game connects to.
    (void)QTest::qWaitFor(
        [&] {
          xcb_connection_t* c = xcb_connect(name.toLatin1().constData(), nullptr);
          if (!xcb_connection_has_error(c)) conn_ = c;
          else xcb_disconnect(c);
          return conn_ || server_.state() == QProcess::NotRunning;
        },
        kStartMs);
    if (conn_) name_ = name;
  }
  ~Display() { Close(); }
  QString Name() const { return name_; }
  void Close() {
    if (conn_) xcb_disconnect(conn_);
    conn_ = nullptr;
    server_.terminate();
    server_.waitForFinished(kStartMs);
  }
  // The top-level windows on view whose title starts with `title`.
  std::vector<xcb_window_t> Windows(const QByteArray& title) const {
    std::vector<xcb_window_t> found;
    xcb_connection_t* c = conn_;
    if (!c) return found;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      xcb_get_window_attributes_reply_t* attributes =
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
      const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
      free(attributes);
      if (!viewable) continue;
      xcb_get_property_reply_t* name =
          xcb_get_property_reply(c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr);
      const QByteArray text(static_cast<const char*>(xcb_get_property_value(name)), xcb_get_property_value_length(name));
      if (text.startsWith(title)) found.push_back(children[i]);
      free(name);
    }
    free(tree);
    return found;
  }
  void Destroy(xcb_window_t window) const {
    xcb_destroy_window(conn_, window);
    xcb_flush(conn_);
  }
  // The close box, as a window manager sends it.
  void AskToClose(xcb_window_t window) const {
    xcb_client_message_event_t asked{};
    asked.response_type = XCB_CLIENT_MESSAGE;
    asked.format = 32;
    asked.window = window;
    asked.type = Atom("WM_PROTOCOLS");
    asked.data.data32[0] = Atom("WM_DELETE_WINDOW");
    asked.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&asked));
    xcb_flush(conn_);
  }

 private:
  xcb_atom_t Atom(const char* name) const {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
  }
  QProcess server_;
  QString name_;
  xcb_connection_t* conn_ = nullptr;
};

}  // namespace

class SessionTest : public QObject {
  Q_OBJECT

 private slots:
  // Each way the session ends the game runs the close box's exit: the record
  // saved with what the player holds, and no scratch file left behind.
  void endsThroughTheExit_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"SIGTERM", "SIGHUP", "SIGINT", "display closed", "window destroyed"}) QTest::newRow(how) << how;
  }
  void endsThroughTheExit() {
    QFETCH(QString, how);
    const bool needsDisplay = how == QLatin1String("display closed") || how == QLatin1String("window destroyed");
    std::optional<Display> x;
    if (needsDisplay && x.emplace().Name().isEmpty()) QSKIP("no Xvfb");
    Display& display = *x;
    Session session;
    session.Seed(QStringLiteral("bank"), QStringLiteral("1234"));
    QProcess& game = session.Start(needsDisplay ? x->Name() : QString());
    QVERIFY(QTest::qWaitFor([&] { return session.Up(); }, kStartMs));
    if (how == QLatin1String("display closed")) {
      display.Close();
    } else if (how == QLatin1String("window destroyed")) {
      std::vector<xcb_window_t> windows;
      QVERIFY(QTest::qWaitFor([&] { return !(windows = display.Windows("Current Player")).empty(); }, kStartMs));
      display.Destroy(windows.front());
    } else {
      const int signal = how == QLatin1String("SIGTERM") ? SIGTERM : how == QLatin1String("SIGHUP") ? SIGHUP : SIGINT;
      ::kill(static_cast<pid_t>(game.processId()), signal);
    }
    QVERIFY(game.waitForFinished(kStartMs));
    QVERIFY(session.ExitSaved());
    QCOMPARE(session.Stored(QStringLiteral("bank")), QStringLiteral("1234"));
    QCOMPARE(session.Scratch(), QStringList());
  }

  // The close box ends the game, saving, with a notice open over it too:
  // the first AUTO ON notice, and the notice that autoplay reached its limit.
  // Played by keyboard: twelve Tabs reach AUTO ON on a new player's game.
  void closeBoxEndsTheGame_data() {
    QTest::addColumn<QString>("open");
    for (const char* open : {"no notice", "first AUTO ON notice", "limit notice"}) QTest::newRow(open) << open;
  }
  void closeBoxEndsTheGame() {
    QFETCH(QString, open);
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (open != QLatin1String("no notice") && xdotool.isEmpty()) QSKIP("no xdotool");
    Display display;
    if (display.Name().isEmpty()) QSKIP("no Xvfb");
    Session session;
    session.Seed(QStringLiteral("bank"), QStringLiteral("1234"));
    session.Seed(QStringLiteral("autoplayspins"), QStringLiteral("1"));
    if (open == QLatin1String("limit notice")) session.NoticeRead();
    QProcess& game = session.Start(display.Name());
    std::vector<xcb_window_t> windows;
    QVERIFY(QTest::qWaitFor([&] { return session.Up() && !(windows = display.Windows("Current Player")).empty(); }, kStartMs));
    const auto xdo = [&](const QStringList& arguments) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("DISPLAY"), display.Name());
      QProcess run;
      run.setProcessEnvironment(env);
      run.start(xdotool, arguments);
      return run.waitForFinished(kStartMs) && run.exitCode() == 0;
    };
    if (open != QLatin1String("no notice")) {
      QVERIFY(xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(windows.front())}));
      QVERIFY(xdo(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
                  << QStringList(12, QStringLiteral("Tab")) << QStringLiteral("Return")));
      // The limit's notice comes after autoplay's one spin.
      QVERIFY(QTest::qWaitFor([&] { return !display.Windows("TavvySlots").empty(); }, 3 * kStartMs));
    }
    display.AskToClose(windows.front());
    QVERIFY(game.waitForFinished(kStartMs));
    QCOMPARE(game.exitCode(), 0);
    QVERIFY(session.ExitSaved());
  }

  // A second start on the same store leaves the first one playing and the
  // store untouched.
  void oneGamePerStore() {
    Session session;
    session.Seed(QStringLiteral("bank"), QStringLiteral("777"));
    QProcess& first = session.Start();
    // Up, and its record written through once (it is written again only when it changes).
    QVERIFY(QTest::qWaitFor([&] { return session.Up() && session.Stored(QStringLiteral("games")) == QLatin1String("0"); },
                            kStartMs));
    QFile file(session.Store() + QStringLiteral("/vestrill.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QProcess& second = session.Start();
    QVERIFY(second.waitForFinished(kStartMs));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(session.Scratch().size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    first.terminate();
    QVERIFY(first.waitForFinished(kStartMs));
  }

  // The command line, read before the display is asked for: --help and
  // --version answer, anything else is refused with exit status 2, where no
  // display can be opened, and before a store is touched. Qt's own options
  // pass, and --lang with a language the game speaks.
  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage:";
    QTest::newRow("-?") << QStringList{"-?"} << 0 << "Usage:";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "tavvyslots 1.0";
    QTest::newRow("Qt's option") << QStringList{"-platform", "offscreen", "-v"} << 0 << "tavvyslots 1.0";
    QTest::newRow("unknown option") << QStringList{"--frob"} << 2 << "Unknown option 'frob'";
    QTest::newRow("not offered") << QStringList{"--help-all"} << 2 << "Unknown option 'help-all'";
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << 2 << "Missing value after '-platform'";
    QTest::newRow("argument") << QStringList{"slots.ini"} << 2 << "Unexpected argument 'slots.ini'";
    QTest::newRow("help names --lang") << QStringList{"--help"} << 0 << "--lang <language>";
    QTest::newRow("a language spoken") << QStringList{"--lang", "fr_CA", "--version"} << 0 << "tavvyslots 1.0";
    QTest::newRow("a language not spoken") << QStringList{"--lang", "xx"} << 2 << "No translation into 'xx'";
    QTest::newRow("--lang without its value") << QStringList{"--lang"} << 2 << "Missing value after '--lang'";
  }
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    Session session;
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), session.Store() + QStringLiteral("/.."));
    // X11 with no display to open: whatever reaches the window system aborts.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(TAVVY_GAME), arguments);
    QVERIFY(game.waitForFinished(kStartMs));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), status);
    const QString output = QString::fromLocal8Bit(game.readAllStandardOutput() + game.readAllStandardError());
    QVERIFY2(output.contains(says), qPrintable(output));
    QVERIFY(QDir(session.Store()).entryList(QDir::Files).isEmpty());
  }

  // The audio device is opened only once sound is on: with sound off not a
  // word from the sound library, even on a machine without a sound card;
  // with sound on at most one line says there is none.
  void soundDeviceOnlyWithSoundOn_data() {
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("lines");
    QTest::newRow("off") << "0" << 0;
    QTest::newRow("on") << "-1" << 1;
  }
  void soundDeviceOnlyWithSoundOn() {
    QFETCH(QString, sound);
    QFETCH(int, lines);
    Session session;
    session.Seed(QStringLiteral("soundonoff"), sound);
    // ALSA itself, which lists every card it cannot find on stderr.
    QProcess& game = session.Start({}, QStringLiteral("alsa"));
    QVERIFY(QTest::qWaitFor([&] { return session.Up(); }, kStartMs));
    game.terminate();
    QVERIFY(game.waitForFinished(kStartMs));
    const QString output = QString::fromLocal8Bit(game.readAllStandardError());
    const QStringList aboutSound =
        output.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("ALSA|sound|audio"),
                                                                   QRegularExpression::CaseInsensitiveOption));
    QVERIFY2(aboutSound.size() <= lines, qPrintable(output));
  }

  // A FIFO in place of the store starts the game all the same.
  void fifoStoreStarts() {
    Session session;
    QVERIFY(mkfifo(QFile::encodeName(session.Store() + QStringLiteral("/vestrill.ini")).constData(), 0600) == 0);
    QProcess& game = session.Start();
    QVERIFY(QTest::qWaitFor([&] { return session.Up(); }, kStartMs));
    game.terminate();
    QVERIFY(game.waitForFinished(kStartMs));
    QCOMPARE(game.exitCode(), 0);
  }

  // A store that cannot be written says so once, and the game plays on.
  void unwritableStoreSaysSoOnce() {
    Display display;
    if (display.Name().isEmpty()) QSKIP("no Xvfb");
    Session session;
    QDir(session.Store()).removeRecursively();
    QFile(session.Store()).open(QIODevice::WriteOnly);  // a file where the folder should be
    QProcess& game = session.Start(display.Name());
    QVERIFY(QTest::qWaitFor([&] { return !display.Windows("Current Player").empty(); }, kStartMs));
    QVERIFY(QTest::qWaitFor([&] { return !display.Windows("TavvySlots").empty(); }, kStartMs));
    QTest::qWait(1500);
    QCOMPARE(display.Windows("TavvySlots").size(), size_t{1});
    QCOMPARE(game.state(), QProcess::Running);
    game.terminate();
    QVERIFY(game.waitForFinished(kStartMs));
  }
};

QTEST_GUILESS_MAIN(SessionTest)
#include "tests/ui/session_test.moc"

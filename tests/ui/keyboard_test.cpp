// A whole game played with the keyboard alone, on the real windows: every key
// goes to the widget that holds the focus, as a player's keys do, and no key
// ever presses a button other than the one that showed the focus.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <utility>

#include "players/qt_store.h"
#include "rules/random.h"
#include "tests/support/until.h"
#include "ui/game.h"
#include "ui/items.h"

using tavvy::Ctl;
using tavvy::ControlRef;
using tavvy::PictureButton;

namespace {

// Which button a key may press: none, the one that had the focus, or (an
// arrow in a group of choices) the one the focus moves to with the choice.
enum class Acts { none, focused, focusedAfter };

struct MenuEntry {
  const char* name;     // the entry's accessible name
  const char* window;   // the window it opens, by object name; none for a view of the game
  ControlRef way_back;  // the view's way back, when it opens no window
};

// Every entry above EXIT; each opens and is left by the keyboard alone.
const MenuEntry kEntries[] = {
    {"Statistics", "statistics", {}},
    {"Last games", "lastgames", {}},
    {"Autoplay limits", "autolimits", {}},
    {"About", "abouttavvy", {}},
    {"Pay table", nullptr, {Ctl::btnunloadpays}},
    {"Paylines", nullptr, {Ctl::Btnreturn2game}},
};

QString Describe(const QObject* o) {
  if (!o) return QStringLiteral("nothing");
  const auto* w = qobject_cast<const QWidget*>(o);
  const QString name = w && !w->accessibleName().isEmpty() ? w->accessibleName() : o->objectName();
  return QStringLiteral("%1 '%2' in %3")
      .arg(QLatin1String(o->metaObject()->className()), name,
           w ? w->window()->objectName() + QLatin1Char('/') + w->window()->windowTitle() : QString());
}

}  // namespace

// A step of the game by a helper that checks as it goes: the game stops at the first failure.
#define DO(...)                                \
  do {                                         \
    __VA_ARGS__;                               \
    if (QTest::currentTestFailed()) return;    \
  } while (false)

class KeyboardTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  std::unique_ptr<tavvy::QtSettingsStore> store_;
  tavvy::ScriptedRandom random_;
  std::unique_ptr<tavvy::ui::Game> game_;
  // The buttons that acted since the last key, in order.
  QList<QPointer<QObject>> acted_;

  QWidget* W(ControlRef c) { return game_->window.Widget(c); }
  QString Text(Ctl id) { return static_cast<QLabel*>(W({id}))->text(); }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  static QString FocusName() { return Focus() ? Focus()->accessibleName() : QString(); }
  bool Ready() { return game_->window.Loop().Idle(); }
  // A key has had its effect once the loop is idle, or while a win's lines
  // flash: they pause between flashes until the player moves on, and the loop
  // is idle only for moments a poll from outside seldom meets.
  bool Settled() { return Ready() || game_->window.TimerRunning(tavvy::Timer::tmrlineflash); }
  static bool Until(const std::function<bool()>& done, int ms = 20000) { return tavvy::testing::Until(done, ms); }

  // Every button of every window reports when it acts, the game's picture
  // buttons through their actions, Qt's through their signals.
  void Watch() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      // The picture buttons have no meta-object of their own: findChildren would take any widget.
      for (QWidget* w : top->findChildren<QWidget*>()) {
        auto* b = dynamic_cast<PictureButton*>(w);
        if (!b || b->property("watched").toBool()) continue;
        b->setProperty("watched", true);
        for (std::function<void()>* action : {&b->down, &b->click, &b->activate})
          if (*action) *action = [this, b, was = *action] { acted_ << b; was(); };
      }
      for (auto* b : top->findChildren<QAbstractButton*>()) {
        if (b->property("watched").toBool()) continue;
        b->setProperty("watched", true);
        connect(b, &QAbstractButton::pressed, this, [this, b] { acted_ << b; });
        connect(b, &QAbstractButton::clicked, this, [this, b] { acted_ << b; });
      }
    }
  }

  // The focus is on a control the player can see and use; on the game's own
  // keys, with the focus frame.
  void CheckFocus(const char* step) {
    const auto usable = [this](QWidget* f) { return f && f->isVisible() && f->isEnabled() && f != f->window() && Seen(f); };
    QTRY_VERIFY2(usable(Focus()), qPrintable(QStringLiteral("%1: the focus is on %2%3")
                                                 .arg(QLatin1String(step), Describe(Focus()),
                                                      Seen(Focus()) ? QString() : QStringLiteral(", unframed"))));
  }

  // One key to the focused widget, and the buttons it pressed.
  void Key(int key, Acts acts) {
    Watch();
    QPointer<QWidget> focused = Focus();
    QVERIFY2(focused, "no focus before the key");
    const QString was = Describe(focused);
    acted_.clear();
    QTest::keyClick(focused.data(), static_cast<Qt::Key>(key));
    QVERIFY2(Until([this] { return Settled(); }), qPrintable(was + QStringLiteral(": the game never settled") + LoopState()));
    QObject* allowed = acts == Acts::focusedAfter ? Focus() : focused.data();
    for (const auto& actor : acted_)
      QVERIFY2(actor == allowed, qPrintable(QStringLiteral("key %1 on %2 pressed %3").arg(key).arg(was, Describe(actor))));
    QVERIFY2((acts != Acts::none) == !acted_.isEmpty(),
             qPrintable(QStringLiteral("key %1 on %2 pressed %3 buttons").arg(key).arg(was).arg(acted_.size())));
  }

  // The focus, seen: on the game's own keys, only with the focus frame.
  bool Seen(QWidget* f) { return f && (f->window() != &game_->window || tavvy::KeyboardFocus(f)); }

  // Tab, as a player would, until the focus is on `target`, seen.
  void TabTo(const std::function<bool(QWidget*)>& target, const QString& what) {
    QTest::qWait(0);
    for (int i = 0; i < 60 && !(Seen(Focus()) && target(Focus())); ++i) {
      Key(Qt::Key_Tab, Acts::none);
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY2(Focus() && target(Focus()), qPrintable(QStringLiteral("Tab never reached %1").arg(what)));
    CheckFocus(qPrintable(what));
  }
  void TabTo(QWidget* w) { TabTo([w](QWidget* f) { return f == w; }, Describe(w)); }

  // Enter on the focused control, which must be `w`.
  void Enter(QWidget* w) {
    QCOMPARE(Focus(), w);
    Key(Qt::Key_Return, Acts::focused);
  }

  static QWidget* OpenWindow(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String(name) && top->isVisible()) return top;
    return nullptr;
  }

  QString LoopState() {
    auto& l = game_->window.Loop();
    const auto next = l.NextWake();
    return QStringLiteral(" depth %1 next %2").arg(l.Depth()).arg(next ? *next - l.Now() : -999999);
  }
  static QString Windows() {
    QString all;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible()) all += QStringLiteral(" [%1 %2]").arg(top->metaObject()->className(), top->windowTitle());
    return all;
  }
  void WaitForPlay(const char* step) {
    QVERIFY2(Until([this] { return Ready() && game_->window.KeyPreview(); }),
                 qPrintable(QStringLiteral("%1: the game is not ready for play (idle %2, key preview %3, tick %4)")
                                .arg(QLatin1String(step))
                                .arg(Ready())
                                .arg(game_->window.KeyPreview())
                                .arg(game_->window.TimerRunning(tavvy::Timer::tmrtick))
                                + Windows() + LoopState()));
  }

 private slots:
  void initTestCase() {
    store_ = std::make_unique<tavvy::QtSettingsStore>(folder_.path());
    game_ = std::make_unique<tavvy::ui::Game>(random_, *store_);
    game_->Start();
    game_->machine.p.reelspeed = 1;
    game_->window.show();
    game_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game_->window));
  }

  void wholeGame() {
    tavvy::Machine& machine = game_->machine;
    DO(WaitForPlay("start"));

    // Credit, lines and bet.
    DO(TabTo(W({Ctl::coinsin})));
    const int empty = machine.p.bank;
    DO(Enter(W({Ctl::coinsin})));
    QVERIFY(machine.p.bank > empty);
    DO(CheckFocus("credit inserted"));
    // A lines button plays a spin too: this one loses.
    DO(TabTo(W({Ctl::paylines, 5})));
    random_.QueueSpin({2, 1, 2, 1, 7});
    const int credit = machine.p.bank;
    DO(Enter(W({Ctl::paylines, 5})));
    DO(WaitForPlay("lines set"));
    QCOMPARE(machine.p.bank, credit - 25);
    DO(CheckFocus("lines set"));
    DO(TabTo(W({Ctl::betperline, 2})));
    DO(Enter(W({Ctl::betperline, 2})));
    DO(CheckFocus("bet set"));
    QCOMPARE(int(machine.m.linesplayed), 25);
    QCOMPARE(int(machine.m.linebet), 2);

    // A winning spin by the space bar, whatever holds the focus.
    DO(WaitForPlay("bet set"));
    const int bank = machine.p.bank;
    const int bet = machine.TotalBet();
    random_.QueueSpin({2, 3, 8, 10, 7});
    DO(Key(Qt::Key_Space, Acts::none));
    QVERIFY(Until([&] { return Settled() && Text(Ctl::labwin).toInt() > 0 && W({Ctl::doublebutton})->isEnabled(); }));
    const int win = Text(Ctl::labwin).toInt();
    // The win's lines flash until the player moves on: the frame comes back meanwhile.
    QVERIFY(game_->window.TimerRunning(tavvy::Timer::tmrlineflash));
    DO(CheckFocus("spun"));

    // Gamble it on red, win, and take it.
    DO(TabTo(W({Ctl::doublebutton})));
    DO(Enter(W({Ctl::doublebutton})));
    QVERIFY(Until([&] { return W({Ctl::betred})->isVisible() && W({Ctl::betred})->isEnabled() && Ready(); }));
    DO(CheckFocus("gamble open"));
    DO(TabTo(W({Ctl::betred})));
    random_.queue.push_back(tavvy::ScriptedRandom::For(1, 4));  // hearts: red wins
    DO(Enter(W({Ctl::betred})));
    DO(CheckFocus("card turned"));
    QCOMPARE(W({Ctl::piccardholder})->accessibleName(), QString("Card: hearts"));
    DO(TabTo([](QWidget* f) { return f->accessibleName() == QLatin1String("Take win"); }, QStringLiteral("TAKE WIN")));
    DO(Enter(Focus()));
    QTRY_COMPARE(machine.p.bank, bank - bet + 2 * win);
    DO(WaitForPlay("win taken"));
    DO(CheckFocus("win taken"));
    // On the next spin, not on INSERT CREDIT, which Enter would press unasked.
    QCOMPARE(Focus(), W({Ctl::paylines, 5}));

    // Every entry of the side menu, opened and left again.
    for (const MenuEntry& entry : kEntries) {
      const QString name = QLatin1String(entry.name);
      DO(TabTo(W({Ctl::btnmenu})));
      DO(Enter(W({Ctl::btnmenu})));
      QTRY_VERIFY(W({Ctl::menupic})->isVisible());
      DO(CheckFocus("menu open"));
      for (int i = 0; i < 8 && FocusName() != name; ++i) DO(Key(Qt::Key_Down, Acts::none));
      QCOMPARE(FocusName(), name);
      DO(Enter(Focus()));
      if (entry.window) {
        QTRY_VERIFY2(OpenWindow(entry.window) && QApplication::activeWindow() == OpenWindow(entry.window), entry.name);
        DO(CheckFocus(entry.name));
        DO(Key(Qt::Key_Escape, Acts::none));
        QTRY_VERIFY2(!OpenWindow(entry.window), qPrintable(name + QStringLiteral(" stays open after Escape")));
        if (QWidget* open = OpenWindow(entry.window)) open->close();
      } else {
        QVERIFY(Until([&] { return W(entry.way_back)->isVisible() && Ready(); }));
        // The entry is gone with the menu: the focus goes to the view's way back.
        DO(CheckFocus(entry.name));
        QCOMPARE(Focus(), W(entry.way_back));
        if (entry.way_back.id == Ctl::Btnreturn2game) {
          // The arrows show each line in turn, as a hover over its marker does.
          QWidget* status = game_->window.findChild<QWidget*>("status");
          for (const auto& [key, said] : {std::pair{Qt::Key_Up, "Line 25: "}, {Qt::Key_Up, "Line 24: "},
                                          {Qt::Key_Down, "Line 25: "}, {Qt::Key_Down, "Line 1: "}}) {
            DO(Key(key, Acts::none));
            QTRY_VERIFY2(status->accessibleName().contains(QLatin1String(said)), qPrintable(status->accessibleName()));
          }
          QTRY_VERIFY(W({Ctl::Lineflash, 1})->isVisible());
          QCOMPARE(Focus(), W(entry.way_back));
        }
        DO(Enter(W(entry.way_back)));
        QTRY_VERIFY(!W(entry.way_back)->isVisible());
      }
      QTRY_COMPARE(QApplication::activeWindow(), &game_->window);
      DO(WaitForPlay(entry.name));
      DO(CheckFocus(qPrintable(name + QStringLiteral(" left"))));
    }

    // OPTIONS: another player's slot, then Escape.
    DO(TabTo(W({Ctl::btnopenmenu})));
    DO(Enter(W({Ctl::btnopenmenu})));
    QTRY_VERIFY(OpenWindow("tavvyoptions") && QApplication::activeWindow() == OpenWindow("tavvyoptions"));
    QWidget* options = OpenWindow("tavvyoptions");
    DO(CheckFocus("options open"));
    auto* slot1 = options->findChild<QRadioButton*>(QStringLiteral("machine1"));
    auto* slot2 = options->findChild<QRadioButton*>(QStringLiteral("machine2"));
    QVERIFY(slot1 && slot1->isChecked() && slot2);
    // Tab enters the group at the chosen slot; the arrow moves the choice with the focus.
    DO(TabTo(slot1));
    DO(Key(Qt::Key_Down, Acts::focusedAfter));
    QCOMPARE(Focus(), slot2);
    QVERIFY(slot2->isChecked());
    QCOMPARE(machine.m.playerslot, std::string("2"));
    DO(CheckFocus("player changed"));
    DO(Key(Qt::Key_Escape, Acts::none));
    QTRY_VERIFY2(!OpenWindow("tavvyoptions"), "OPTIONS stays open after Escape");
    QTRY_COMPARE(QApplication::activeWindow(), &game_->window);
    DO(WaitForPlay("options left"));
    DO(CheckFocus("options left"));

    // Autoplay by Enter to a limit of two spins: AUTO OFF holds the focus
    // throughout, and after the notice that says why it stopped, Escape
    // leaves the keyboard on the game.
    if (machine.p.bank < 2 * machine.TotalBet()) {
      DO(TabTo(W({Ctl::coinsin})));
      DO(Enter(W({Ctl::coinsin})));
    }
    machine.p.autostopspins = 2;
    machine.m.autoplaynotice = -1;
    for (int i = 0; i < 2; ++i) random_.QueueSpin({2, 1, 2, 1, 7});
    DO(TabTo(W({Ctl::autoplayon})));
    QTest::keyClick(W({Ctl::autoplayon}), Qt::Key_Return);
    QWidget* off = W({Ctl::autoplayoff});
    QVERIFY(Until([&] { return machine.m.autoplaying != 0 && off->isVisible(); }));
    for (const int spins = machine.p.games; machine.m.autoplaying != 0 && machine.p.games < spins + 2; QTest::qWait(20))
      QTRY_VERIFY2(machine.m.autoplaying == 0 || (Focus() == off && Seen(off)), qPrintable(Describe(Focus())));
    QTRY_VERIFY_WITH_TIMEOUT(OpenWindow("notice"), 20000);
    QTest::keyClick(Focus(), Qt::Key_Escape);
    QTRY_VERIFY(!OpenWindow("notice"));
    machine.p.autostopspins = 0;
    DO(WaitForPlay("autoplay stopped"));
    DO(CheckFocus("autoplay stopped"));

    // AUTO OFF by Enter and the space bar in the same moment between
    // autoplay's spins, while a tick of the game runs: the space bar plays
    // one spin by hand.
    for (int i = 0; i < 10; ++i) random_.QueueSpin({2, 1, 2, 1, 7});
    DO(TabTo(W({Ctl::autoplayon})));
    QTest::keyClick(W({Ctl::autoplayon}), Qt::Key_Return);
    const int before = machine.p.games;
    int games = 0;
    game_->window.Loop().onSuspend = [&](tavvy::Scheduler::Suspension at) {
      if (games || at.wait != tavvy::Scheduler::Wait::Events || machine.p.games <= before || !machine.m.autoplaying ||
          machine.CurrentPhase() != tavvy::Phase::Ready || Focus() != off)
        return;
      games = machine.p.games;
      QTest::keyClick(off, Qt::Key_Return);
      QTest::keyClick(Focus(), Qt::Key_Space);
    };
    QVERIFY(Until([&] { return games > 0; }));
    game_->window.Loop().onSuspend = nullptr;
    QVERIFY2(Until([&] { return machine.p.games > games && Ready(); }, 5000), "the space bar was dropped");
    QCOMPARE(machine.m.autoplaying, 0);
    QCOMPARE(machine.p.games, games + 1);
    DO(WaitForPlay("spun after AUTO OFF"));
    DO(CheckFocus("spun after AUTO OFF"));

    // EXIT from the side menu ends the game.
    DO(TabTo(W({Ctl::btnmenu})));
    DO(Enter(W({Ctl::btnmenu})));
    for (int i = 0; i < 8 && FocusName() != QLatin1String("Exit"); ++i) DO(Key(Qt::Key_Down, Acts::none));
    DO(Enter(W({Ctl::xit})));
    QVERIFY(game_->window.ShutDown());
    QVERIFY(!game_->window.isVisible());
    QCOMPARE(random_.beyondScript, 0);
  }
};

QTEST_MAIN(KeyboardTest)
#include "tests/ui/keyboard_test.moc"

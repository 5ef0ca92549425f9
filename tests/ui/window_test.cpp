// The real main window, offscreen, wired to the real machine.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "players/qt_store.h"
#include "rules/numbers.h"
#include "rules/random.h"
#include "rules/speeds.h"
#include "sim/fake_controls.h"
#include "tests/support/until.h"
#include "ui/game.h"
#include "ui/items.h"
#include "ui/layout.h"
#include "windows/popup.h"
#include "windows/placement.h"

using tavvy::Ctl;
using tavvy::ControlRef;
using tavvy::Px;

Q_DECLARE_METATYPE(ControlRef)

class WindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  std::unique_ptr<tavvy::QtSettingsStore> store_;
  tavvy::ScriptedRandom random_;
  std::unique_ptr<tavvy::ui::Game> game_;

  QWidget* W(ControlRef c) { return game_->window.Widget(c); }
  // Opens the audio device as sound switched on does; false without one.
  bool AudioDevice() {
    tavvy::Machine& machine = game_->machine;
    const std::int16_t sound = machine.p.soundonoff;
    machine.p.soundonoff = -1;
    const bool ready = game_->audio.Ready();
    machine.p.soundonoff = sound;
    return ready;
  }
  QString Text(Ctl id) { return static_cast<QLabel*>(W({id}))->text(); }
  // Tab until `w` has the focus, as a player would.
  bool TabTo(QWidget* w) {
    for (int i = 0; i < 80 && QApplication::focusWidget() != w; ++i) QTest::keyClick(&game_->window, Qt::Key_Tab);
    return QApplication::focusWidget() == w;
  }
  // A key or a spin has had its effect: the loop is idle, or a win's lines
  // flash, which keep it busy but for moments.
  bool Settled() { return game_->window.Loop().Idle() || game_->window.TimerRunning(tavvy::Timer::tmrlineflash); }
  // The focus is on `w`, and shows.
  static bool Framed(QWidget* w) { return QApplication::focusWidget() == w && w->isVisible() && tavvy::KeyboardFocus(w); }

 private slots:
  void initTestCase() {
    store_ = std::make_unique<tavvy::QtSettingsStore>(folder_.path());
    game_ = std::make_unique<tavvy::ui::Game>(random_, *store_);
    game_->Start();
    game_->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game_->window));
  }

  // The designed client area, when the screen has room for it.
  void designedClientArea() {
    QCOMPARE(game_->window.size(), QSize(798, 600));
    QCOMPARE(game_->window.Scale(), 1.0);
  }

  // Enlarged or shrunk, the whole scene scales uniformly, letterboxed.
  void sceneScalesWithTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("twice") << QSize(1596, 1200) << 2.0 << QPoint(0, 0);
    QTest::newRow("wide") << QSize(1000, 600) << 1.0 << QPoint(101, 0);
    QTest::newRow("half") << QSize(399, 400) << 0.5 << QPoint(0, 50);
  }
  void sceneScalesWithTheWindow() {
    QFETCH(QSize, size);
    QFETCH(double, scale);
    QFETCH(QPoint, origin);
    game_->window.resize(size);
    const double shown = game_->window.Scale();
    // Edges scale, so neighbours meet as designed.
    const auto at = [&](QPoint offset, int x, int y, int w, int h) {
      return QRect(offset + QPoint(qRound(x * scale), qRound(y * scale)),
                   offset + QPoint(qRound((x + w) * scale) - 1, qRound((y + h) * scale) - 1));
    };
    const QRect reel = W({Ctl::Picture, 4})->geometry();
    const QRect coins = W({Ctl::coinsin})->geometry();
    game_->window.resize(798, 600);
    QCOMPARE(shown, scale);
    QCOMPARE(reel, at(origin, 473, 48, 126, 376));
    QCOMPARE(coins, at(QPoint(), 6, 11, 95, 75));
    QCOMPARE(W({Ctl::Picture, 4})->geometry(), QRect(473, 48, 126, 376));
  }

  // Keys of the window before the game's own handler: M switches the sound,
  // F11 full screen, Tab and Enter reach and press the buttons, and none of
  // them stops the space bar from spinning next.
  void windowKeys() {
    tavvy::Machine& machine = game_->machine;
    const int sound = machine.p.soundonoff;
    QTest::keyClick(&game_->window, Qt::Key_M);
    QCOMPARE(int(machine.p.soundonoff), sound == -1 ? 0 : -1);
    QTest::keyClick(&game_->window, Qt::Key_M);
    QCOMPARE(int(machine.p.soundonoff), sound);
    QTest::keyClick(&game_->window, Qt::Key_F11);
    QVERIFY(game_->window.isFullScreen());
    QTest::keyClick(&game_->window, Qt::Key_F11);
    QVERIFY(!game_->window.isFullScreen());
    W({Ctl::betperline, 3})->setFocus();
    QTest::keyClick(&game_->window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), W({Ctl::betperline, 4}));
    QTest::keyClick(&game_->window, Qt::Key_Return);
    QCOMPARE(int(machine.m.linebet), 10);
    machine.BetperlineDown(1);
    QCOMPARE(machine.m.keycount, 0);
  }

  // The pay table states the return of the bet and payout level in force,
  // worked out as the PAR sheet works it out, and goes with the pay table.
  void payTableStatesTheReturn() {
    tavvy::Machine& machine = game_->machine;
    machine.p.machinepay = 6;
    machine.m.linesplayed = 25;
    machine.m.linebet = 1;
    game_->window.Show({Ctl::btnunloadpays}, true);
    const auto* statement = game_->window.findChild<QLabel*>("returnstatement");
    QVERIFY(statement && statement->isVisible());
    QVERIFY2(statement->text().startsWith("At Realistic, 25 lines and 1 coin a line, this machine returns on average $ 0.94 of every $ 1 bet"),
             qPrintable(statement->text()));
    // The payout level changed in OPTIONS while the pay table shows.
    machine.p.machinepay = 3;
    QTRY_VERIFY2(statement->text().startsWith("At Dream Machine !!"), qPrintable(statement->text()));
    game_->window.Show({Ctl::btnunloadpays}, false);
    QVERIFY(!statement->isVisible());
  }

  void buttonsAreNamedForScreenReaders() {
    QAccessibleInterface* coins = QAccessible::queryAccessibleInterface(W({Ctl::coinsin}));
    QVERIFY(coins);
    QCOMPARE(coins->role(), QAccessible::Button);
    QCOMPARE(coins->text(QAccessible::Name), QString("Insert credit"));
    QAccessibleInterface* red = QAccessible::queryAccessibleInterface(W({Ctl::betred}));
    QCOMPARE(red->text(QAccessible::Name), QString("Bet on red"));
  }

  void startLayout_data() {
    QTest::addColumn<ControlRef>("control");
    QTest::addColumn<QRect>("geometry");  // pixels, relative to the parent
    QTest::addColumn<bool>("visible");
    QTest::newRow("reel window 4") << ControlRef{Ctl::Picture, 4} << QRect(473, 48, 126, 376) << true;
    QTest::newRow("strip 4, 3 px right") << ControlRef{Ctl::reel, 4} << QRect(3, 0, 125, 3625) << true;
    QTest::newRow("cell 4, bottom of reel 2") << ControlRef{Ctl::flasher, 4} << QRect(0, 250, 125, 125) << false;
    QTest::newRow("cell 7, top of reel 3") << ControlRef{Ctl::flasher, 7} << QRect(0, 0, 125, 125) << false;
    QTest::newRow("marker 24") << ControlRef{Ctl::lin, 24} << QRect(745, 404, 26, 28) << true;
    // As wide as the scene: never into the letterbox beside it.
    QTest::newRow("panel") << ControlRef{Ctl::panfreespin} << QRect(0, 489, 798, 108) << true;
    QTest::newRow("insert credit") << ControlRef{Ctl::coinsin} << QRect(6, 11, 95, 75) << true;
    QTest::newRow("auto off inside auto on") << ControlRef{Ctl::autoplayoff} << QRect(0, 0, 96, 46) << false;
    QTest::newRow("side menu") << ControlRef{Ctl::menupic} << QRect(0, 263, 121, 177) << false;
    QTest::newRow("no-money panel") << ControlRef{Ctl::pannomoney} << QRect(176, 184, 459, 148) << false;
    QTest::newRow("take win") << ControlRef{Ctl::takewin} << QRect(648, 491, 123, 42) << false;
  }
  void startLayout() {
    QFETCH(ControlRef, control);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    QCOMPARE(W(control)->geometry(), geometry);
    QCOMPARE(!W(control)->isHidden(), visible);
  }

  // The credit in dollars keeps to its room before the LINES caption painted
  // at x 251, however long the amount: a long one is drawn smaller, one that
  // fits at the designed size.
  void creditKeepsToItsRoom_data() {
    QTest::addColumn<qlonglong>("cents");
    QTest::addColumn<bool>("designedSize");
    QTest::newRow("$ 0") << 0LL << true;
    QTest::newRow("$ 49.75") << 4975LL << true;
    QTest::newRow("$ 2049.75") << 204975LL << false;
    QTest::newRow("$ 10549.75") << 1054975LL << false;
    QTest::newRow("$ 999999.99") << 99999999LL << false;
  }
  void creditKeepsToItsRoom() {
    QFETCH(qlonglong, cents);
    QFETCH(bool, designedSize);
    constexpr int kLinesCaption = 251;
    auto& window = game_->window;
    auto* label = static_cast<QLabel*>(W({Ctl::Lblcredit}));
    const QRect room = label->geometry();
    QVERIFY(room.right() < kLinesCaption);
    window.SetText({Ctl::Lblcredit}, "");
    const QImage bare = window.grab().toImage();
    window.SetText({Ctl::Lblcredit}, tavvy::MoneyText(cents));
    const QImage shown = window.grab().toImage();
    const double points = label->font().pointSizeF();
    game_->machine.ShowBank();
    // What the text changed on the display strip, between the credit in coins and WIN.
    QRect drawn;
    for (int y = 0; y < 45; ++y)
      for (int x = 110; x < 400; ++x)
        if (shown.pixel(x, y) != bare.pixel(x, y)) drawn |= QRect(x, y, 1, 1);
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(room.contains(drawn) && drawn.right() < kLinesCaption,
             qPrintable(QString("drawn over x %1..%2, y %3..%4").arg(drawn.left()).arg(drawn.right()).arg(drawn.top()).arg(drawn.bottom())));
    QCOMPARE(points == 9.75, designedSize);
  }

  // Each upper control covers the lower one where they overlap.
  void stacking_data() {
    QTest::addColumn<ControlRef>("lower");
    QTest::addColumn<ControlRef>("upper");
    QTest::newRow("segments beneath reels") << ControlRef{Ctl::Lineflash, 1} << ControlRef{Ctl::Picture, 1};
    QTest::newRow("frame above segments") << ControlRef{Ctl::Lineflash, 6} << ControlRef{Ctl::jackpotframe};
    QTest::newRow("card above frame") << ControlRef{Ctl::jackpotframe} << ControlRef{Ctl::piccardholder};
    QTest::newRow("start line above frame") << ControlRef{Ctl::jackpotframe} << ControlRef{Ctl::Line1};
    QTest::newRow("menu above reel 1") << ControlRef{Ctl::Picture, 1} << ControlRef{Ctl::menupic};
    QTest::newRow("message above reels") << ControlRef{Ctl::Picture, 5} << ControlRef{Ctl::pannomoney};
    QTest::newRow("panel above take win") << ControlRef{Ctl::takewin} << ControlRef{Ctl::panfreespin};
    QTest::newRow("panel above spins left") << ControlRef{Ctl::spinsleft} << ControlRef{Ctl::panfreespin};
    QTest::newRow("cell above strip") << ControlRef{Ctl::reel, 3} << ControlRef{Ctl::flasher, 8};
  }
  void stacking() {
    QFETCH(ControlRef, lower);
    QFETCH(ControlRef, upper);
    QWidget* parent = W(lower)->parentWidget();
    QCOMPARE(W(upper)->parentWidget(), parent);
    QVERIFY(parent->children().indexOf(W(lower)) < parent->children().indexOf(W(upper)));
  }

  // A drawn payline shows in the margins and gaps, never over a reel window.
  void segmentBeneathReels() {
    auto& window = game_->window;
    const ControlRef segment{Ctl::Lineflash, 1};
    window.SetLine(segment, {870, 3825, 11160, 3825}, {0, 255, 255});
    window.Show(segment, true);
    const QImage shot = window.grab().toImage();
    window.Show(segment, false);
    const QColor cyan(0, 255, 255);
    QCOMPARE(shot.pixelColor(62, 255), cyan);   // left margin
    QCOMPARE(shot.pixelColor(199, 255), cyan);  // gap between reels 1 and 2
    QVERIFY(shot.pixelColor(130, 255) != cyan); // over reel 1
  }

  // The pressed look: the button hides while held; its action runs on the press.
  void pictureButtonHeld_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("linebet");
    QTest::newRow("enabled") << true << 10;
    QTest::newRow("disabled") << false << 1;
  }
  void pictureButtonHeld() {
    QFETCH(bool, enabled);
    QFETCH(int, linebet);
    game_->machine.m.linebet = 1;
    QWidget* button = W({Ctl::betperline, 4});
    button->setEnabled(enabled);
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(button->isHidden(), enabled);
    QCOMPARE(int(game_->machine.m.linebet), linebet);
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->isHidden());
    button->setEnabled(true);
    game_->machine.BetperlineDown(1);
  }

  // AUTO ON with too little credit: the spin is refused and autoplay ends,
  // so the release must bring back AUTO ON, not AUTO OFF.
  void autoOnRefusedShowsAutoOnAgain() {
    tavvy::Machine& machine = game_->machine;
    const int bank = machine.p.bank;
    machine.p.bank = 0;
    machine.m.autoplaynotice = -1;
    store_->Set("morvaneslot", "notice", "autoplay", "-1");
    QTRY_VERIFY(game_->window.KeyPreview());
    random_.queue.push_back(tavvy::ScriptedRandom::For(2, 300));  // not the jackpot feature
    QWidget* on = W({Ctl::autoplayon});
    QTest::mousePress(on, Qt::LeftButton);
    QTest::mouseRelease(on, Qt::LeftButton);
    QCOMPARE(int(machine.m.autoplaying), 0);
    QVERIFY(!on->isHidden());
    QVERIFY(W({Ctl::autoplayoff})->isHidden());
    machine.p.bank = bank;
    game_->window.Show({Ctl::pannomoney}, false);
  }

  // AUTO ON pressed while a spin of the player's own turns, or the first
  // time ever, when its notice opens: the release's choice of the button it
  // brings back waits for the press to act; AUTO OFF shows once autoplay is
  // on, never neither of them.
  void autoOnReleaseShowsAutoOff_data() {
    QTest::addColumn<bool>("inASpin");
    QTest::newRow("in a spin") << true;
    QTest::newRow("first ever, with its notice") << false;
  }
  void autoOnReleaseShowsAutoOff() {
    QFETCH(bool, inASpin);
    tavvy::Machine& machine = game_->machine;
    machine.p.reelspeed = 1;
    machine.m.autoplaynotice = inASpin ? -1 : 0;
    store_->Set("morvaneslot", "notice", "autoplay", inASpin ? "-1" : "0");
    if (machine.p.bank < 20 * machine.TotalBet()) machine.Fire(machine.CoinsinDown());
    game_->window.Show({Ctl::coinsin}, true);
    QVERIFY(tavvy::testing::Until([&] { return game_->window.Loop().Idle() && game_->window.KeyPreview(); }));
    for (int i = 0; i < 6; ++i) random_.QueueSpin({2, 1, 2, 1, 1});  // no win
    if (inASpin) {
      machine.Fire(machine.StartSpin());
      QCOMPARE(machine.CurrentPhase(), tavvy::Phase::Spinning);
    }
    QWidget* on = W({Ctl::autoplayon});
    QWidget* off = W({Ctl::autoplayoff});
    QTest::mousePress(on, Qt::LeftButton);
    QTest::mouseRelease(on, Qt::LeftButton);
    if (!inASpin) {
      QVERIFY(tavvy::testing::Until([] { return QApplication::activeModalWidget() != nullptr; }));
      QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
    }
    QVERIFY(tavvy::testing::Until([&] { return machine.m.autoplaying != 0; }));
    QVERIFY(tavvy::testing::Until([&] { return !off->isHidden(); }, 5000));
    QVERIFY(on->isHidden());
    QTest::mousePress(off, Qt::LeftButton);
    QTest::mouseRelease(off, Qt::LeftButton);
    QVERIFY(tavvy::testing::Until([&] { return machine.m.autoplaying == 0 && !on->isHidden(); }));
    QVERIFY(tavvy::testing::Until([&] { return game_->window.Loop().Idle(); }));
    random_.queue.clear();
    // Offscreen, no window takes the activation back from a closed box.
    game_->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game_->window));
  }

  // Only enabled markers draw: outside the payline view, 1 to 25 draw nothing.
  void disabledMarkerDrawsNothing() {
    for (int k = 1; k <= 6; ++k) game_->window.Show({Ctl::Lineflash, k}, false);
    QTest::mouseMove(W({Ctl::lin, 14}));
    QTest::mouseMove(W({Ctl::lin, 14}), QPoint(3, 3));
    for (int k = 1; k <= 6; ++k) QVERIFY(W({Ctl::Lineflash, k})->isHidden());
  }

  void spaceBarSpins_data() {
    QTest::addColumn<QList<int>>("stops");
    QTest::addColumn<QString>("labwin");
    QTest::addColumn<int>("won");
    QTest::newRow("no win") << QList<int>{2, 1, 2, 1, 7} << "No Win" << 0;
    QTest::newRow("pays 50") << QList<int>{2, 3, 8, 10, 7} << "50" << 50;
  }
  void spaceBarSpins() {
    QFETCH(QList<int>, stops);
    QFETCH(QString, labwin);
    QFETCH(int, won);
    tavvy::Machine& machine = game_->machine;
    machine.p.reelspeed = 1;
    if (machine.p.bank < machine.TotalBet()) machine.Fire(machine.CoinsinDown());
    QTRY_VERIFY(game_->window.KeyPreview());
    const int bank = machine.p.bank;
    random_.QueueSpin({stops[0], stops[1], stops[2], stops[3], stops[4]});
    QTest::keyClick(&game_->window, Qt::Key_Space);
    QTRY_COMPARE(Text(Ctl::labwin), labwin);
    const int after = bank - machine.TotalBet() + won;
    QTRY_COMPARE(Text(Ctl::panelbank), QString::number(after));
    QCOMPARE(machine.p.bank, after);
  }

  // Rounded to whole pixels, every strip comes to rest exactly on its stop.
  void animationEndsAtRest_data() {
    QTest::addColumn<int>("reelspeed");
    for (const auto& speed : tavvy::kReelSpeeds)
      QTest::addRow("reelspeed %d", speed.reelspeed) << speed.reelspeed;
  }
  void animationEndsAtRest() {
    QFETCH(int, reelspeed);
    tavvy::Machine& machine = game_->machine;
    machine.p.reelspeed = static_cast<std::int16_t>(reelspeed);
    for (int r = 1; r <= tavvy::kReels; ++r) machine.m.outcome.reeltop[r] = -1875 * (reelspeed + 4 * r - 3);
    // The window's loop plays the frames on the wall clock.
    bool done = false;
    machine.Fire(tavvy::testing::Then(machine.AnimateReels(), [&done] { done = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
    for (int r = 1; r <= tavvy::kReels; ++r)
      QCOMPARE(W({Ctl::reel, r})->y(), Px(machine.m.outcome.reeltop[r]));
  }

  // Absent clips stay empty and play nothing; the rest load from the resources.
  void soundBank() {
    if (!AudioDevice()) QSKIP("no audio device");
    QVERIFY(game_->sound.Loaded(tavvy::Clip::RESOURCE_ID_104));
    QVERIFY(!game_->sound.Loaded(tavvy::Clip::RESOURCE_ID_155));
    game_->sound.Play(tavvy::Clip::RESOURCE_ID_155);
  }

  // Start-up leaves the soundfont alone; a series' music is made ready beside
  // play and is there when the series asks for it, and collecting frees it.
  void musicLoadsOnlyForASeries() {
    if (!AudioDevice()) QSKIP("no audio device");
    QVERIFY(!game_->music.Loaded());
    game_->music.Prepare();
    game_->music.Open();
    game_->music.Play();
    QVERIFY(game_->music.Loaded());
    game_->music.Stop();
    game_->music.Close();
    QVERIFY(!game_->music.Loaded());
    game_->music.Open();  // as start-up left it
  }

  // The scratch file lies in a fresh folder of its own that only its user
  // may enter, and is never written through a link planted in its place.
  void scratchMusicFile() {
    tavvy::ui::ScratchMusicFile scratch, other;
    scratch.CreateDirectory();
    other.CreateDirectory();
    const QFileInfo file(scratch.Path());
    QVERIFY(file.absolutePath().startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    QVERIFY(file.absolutePath() != QFileInfo(other.Path()).absolutePath());
    QCOMPARE(QFileInfo(file.absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());
    scratch.WriteFile();
    QVERIFY(QFileInfo(scratch.Path()).size() > 0);
    scratch.DeleteFile();
    scratch.RemoveDirectory();
    QVERIFY(!QFileInfo::exists(file.absolutePath()));

    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    QFile(target).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(target, other.Path()));
    other.WriteFile();
    QCOMPARE(QFileInfo(target).size(), 0);
    other.DeleteFile();
    other.RemoveDirectory();
  }

  // INSERT CREDIT comes first; from the window itself one Tab reaches it.
  void insertCreditFirstInTabOrder() {
    QTRY_VERIFY(game_->window.KeyPreview());
    // Earlier cases inserted credit through the machine, which leaves the button pressed.
    game_->window.Show({Ctl::coinsin}, true);
    game_->window.setFocus();
    QTest::keyClick(&game_->window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), W({Ctl::coinsin}));
  }

  // Enter on a button that hides while pressed: the focus stays on it, shown,
  // and the next Enter presses it again, never the button after it.
  void enterPressesOnlyTheFocusedButton_data() {
    QTest::addColumn<ControlRef>("button");
    QTest::addColumn<int>("linebet");
    QTest::addColumn<int>("lines");
    QTest::newRow("insert credit") << ControlRef{Ctl::coinsin} << 1 << 1;
    QTest::newRow("bet 20") << ControlRef{Ctl::betperline, 5} << 20 << 1;
    QTest::newRow("25 lines") << ControlRef{Ctl::paylines, 5} << 1 << 25;
  }
  void enterPressesOnlyTheFocusedButton() {
    QFETCH(ControlRef, button);
    QFETCH(int, linebet);
    QFETCH(int, lines);
    tavvy::Machine& machine = game_->machine;
    QTRY_VERIFY(game_->window.KeyPreview());
    machine.BetperlineDown(1);
    machine.Fire(machine.PaylinesDown(1));
    QVERIFY(tavvy::testing::Until([this] { return game_->window.Loop().Idle(); }));
    QVERIFY(TabTo(W(button)));
    for (int press = 1; press <= 2; ++press) {
      QTest::keyClick(&game_->window, Qt::Key_Return);
      QVERIFY(tavvy::testing::Until([this] { return game_->window.Loop().Idle(); }));
      QVERIFY2(Framed(W(button)), qPrintable(QString("press %1").arg(press)));
    }
    QCOMPARE(int(machine.m.linebet), linebet);
    QCOMPARE(int(machine.m.linesplayed), lines);
    QCOMPARE(int(machine.m.autoplaying), 0);
    machine.BetperlineDown(1);
  }

  // MENU by keyboard: Enter opens the side menu and puts the focus on its
  // first entry, the arrows and Tab walk it, Escape closes it back to MENU.
  void sideMenuByKeyboard() {
    QTRY_VERIFY(game_->window.KeyPreview());
    QWidget* menu = W({Ctl::btnmenu});
    QVERIFY(TabTo(menu));
    QTest::keyClick(&game_->window, Qt::Key_Return);
    QTRY_VERIFY(W({Ctl::menupic})->isVisible());
    const auto focused = [] { return QApplication::focusWidget()->accessibleName(); };
    QCOMPARE(focused(), QString("Last games"));
    QTest::keyClick(&game_->window, Qt::Key_Tab);
    QCOMPARE(focused(), QString("Autoplay limits"));
    QTest::keyClick(&game_->window, Qt::Key_Down);
    QCOMPARE(focused(), QString("Statistics"));
    QTest::keyClick(&game_->window, Qt::Key_Down);
    QCOMPARE(focused(), QString("About"));
    for (int up = 0; up < 4; ++up) QTest::keyClick(&game_->window, Qt::Key_Up);
    QCOMPARE(focused(), QString("Exit"));
    QVERIFY(W({Ctl::menupic})->isVisible());
    QTest::keyClick(&game_->window, Qt::Key_Escape);
    QTRY_VERIFY(!W({Ctl::menupic})->isVisible());
    QVERIFY(Framed(menu));
  }

  // The views the side menu opens stand in the middle of the game's window,
  // wherever it is and however large, with the focus on the way back.
  void sideMenuViewsOpenCentred_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("last games") << "lastgames";
    QTest::newRow("statistics") << "statistics";
  }
  void sideMenuViewsOpenCentred() {
    QFETCH(QString, name);
    tavvy::ui::MainWindow& window = game_->window;
    const QRect was = window.geometry();
    window.setGeometry(300, 200, 1500, 1000);
    QTRY_COMPARE(window.geometry().size(), QSize(1500, 1000));
    (name == "lastgames" ? window.onLastGames : window.onStatistics)();
    QWidget* view = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name && w->isVisible()) view = w;
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    const QPoint off = view->frameGeometry().center() - window.frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 2, qPrintable(QString("%1, %2 from the middle").arg(off.x()).arg(off.y())));
    QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name), QString("Return to Game"));
    QPointer<QWidget> alive(view);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!alive || !alive->isVisible());
    window.setGeometry(was);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
  }

  // A card bet by Enter: the buttons are disabled while the card turns, and
  // the focus comes back, framed, to RED after a win and to a key still on
  // view after a loss.
  void cardBetKeepsTheKeyboardFocus() {
    tavvy::Machine& machine = game_->machine;
    machine.p.reelspeed = 1;
    if (machine.p.bank < machine.TotalBet()) machine.Fire(machine.CoinsinDown());
    game_->window.Show({Ctl::coinsin}, true);
    QTRY_VERIFY(game_->window.KeyPreview());
    random_.QueueSpin({2, 3, 8, 10, 7});  // pays 50
    QTest::keyClick(&game_->window, Qt::Key_Space);
    QTRY_COMPARE(Text(Ctl::labwin), QString("50"));
    QVERIFY(tavvy::testing::Until([this] { return Settled() && game_->window.KeyPreview(); }));
    machine.Fire(machine.DoublebuttonDown());
    QVERIFY(tavvy::testing::Until([this] { return W({Ctl::betred})->isVisible() && W({Ctl::betred})->isEnabled() && game_->window.Loop().Idle(); }));
    QVERIFY(TabTo(W({Ctl::betred})));
    random_.queue.push_back(tavvy::ScriptedRandom::For(1, 4));  // hearts: red wins
    QTest::keyClick(&game_->window, Qt::Key_Return);
    QVERIFY(tavvy::testing::Until([this] { return game_->window.Loop().Idle(); }));
    QVERIFY(Framed(W({Ctl::betred})));
    random_.queue.push_back(tavvy::ScriptedRandom::For(2, 4));  // clubs: red loses
    QTest::keyClick(&game_->window, Qt::Key_Return);
    QVERIFY(tavvy::testing::Until([this] { return !W({Ctl::betred})->isVisible() && game_->window.Loop().Idle(); }));
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now && Framed(now));
  }

  // The jackpot race: the horses blend into the track, with no box of
  // another green around them; and once it has run, the gamble looks beside
  // the card as it did before any race.
  void raceLeavesNoTrace() {
    tavvy::Machine& machine = game_->machine;
    auto& window = game_->window;
    machine.p.reelspeed = 1;
    using tavvy::testing::Until;
    const auto rest = [&] { return Until([&] { return Settled() && window.KeyPreview() && !W({Ctl::betred})->isVisible(); }); };
    const auto win = [&] {
      if (machine.p.bank < machine.TotalBet()) machine.Fire(machine.CoinsinDown());
      window.Show({Ctl::coinsin}, true);
      if (!rest()) return false;
      random_.QueueSpin({2, 3, 8, 10, 7});  // pays 50
      QTest::keyClick(&window, Qt::Key_Space);
      return Until([&] { return Text(Ctl::labwin) == "50" && Settled() && window.KeyPreview(); });
    };
    // The window beside the card, on each side, in an open gamble.
    const auto besideCard = [&] {
      machine.Fire(machine.DoublebuttonDown());
      const bool open = Until([&] { return W({Ctl::betred})->isVisible() && W({Ctl::betred})->isEnabled() && window.Loop().Idle(); });
      const QRect card = W({Ctl::piccardholder})->geometry();
      window.setFocus();  // no key framed by earlier keyboard play
      const QImage shot = window.grab().toImage();
      machine.Fire([&machine] { machine.CancelbetClick(); });
      const QImage left = shot.copy(card.left() - 16, card.top(), 16, card.height());
      const QImage right = shot.copy(card.right() + 1, card.top(), 16, card.height());
      return open ? std::make_pair(left, right) : std::make_pair(QImage(), QImage());
    };
    QVERIFY(win());
    const auto before = besideCard();
    QVERIFY(!before.first.isNull());
    QVERIFY(rest());

    if (machine.p.bank < machine.TotalBet()) machine.Fire(machine.CoinsinDown());
    window.Show({Ctl::coinsin}, true);
    QVERIFY(rest());
    random_.queue.push_back(tavvy::ScriptedRandom::For(1, 300));  // the jackpot feature
    random_.onEmpty = [this] { random_.queue.push_back(0.9); };
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(Until([&] { return window.TimerRunning(tavvy::Timer::tmrdecidejackpot) && window.Loop().Idle(); }));
    // Each horse's corners show the track as it is where no horse runs.
    const QImage racing = window.grab().toImage();
    for (int i = 1; i <= 10; ++i) window.Show({Ctl::horse, i}, false);
    const QImage track = window.grab().toImage();
    for (int i = 1; i <= 10; ++i) window.Show({Ctl::horse, i}, true);
    for (int i = 1; i <= 10; ++i) {
      const QRect horse = W({Ctl::horse, i})->geometry();
      for (const QPoint corner : {horse.topLeft(), horse.topRight() - QPoint(2, 0), horse.bottomLeft() - QPoint(0, 2),
                                  horse.bottomRight() - QPoint(2, 2)})
        for (int dy = 0; dy < 3; ++dy)
          for (int dx = 0; dx < 3; ++dx) {
            const QPoint at = corner + QPoint(dx, dy);
            QVERIFY2(racing.pixel(at) == track.pixel(at), qPrintable(QString("horse %1 at %2,%3").arg(i).arg(at.x()).arg(at.y())));
          }
    }
    // The race run out tick by tick.
    for (const tavvy::Timer t : {tavvy::Timer::tmrdecidejackpot, tavvy::Timer::tmrflashwinner})
      while (window.TimerRunning(t)) {
        QVERIFY(Until([&] { return window.Loop().Idle(); }));
        machine.Fire(machine.OnTimer(t));
      }
    random_.onEmpty = nullptr;
    random_.queue.clear();

    QVERIFY(win());
    const auto after = besideCard();
    QVERIFY(!after.first.isNull());
    QVERIFY(rest());
    QCOMPARE(after.first, before.first);
    QCOMPARE(after.second, before.second);
  }

  // The reality check, once its minutes have passed and only between spins:
  // a notice in the game's look, said to a screen reader once, that holds
  // autoplay until Enter answers it. AUTO ON is tagged while a limit is set.
  void realityCheckHoldsAutoplay() {
    tavvy::Machine& machine = game_->machine;
    machine.p.reelspeed = 1;
    machine.m.autoplaynotice = -1;
    if (machine.p.bank < 20 * machine.TotalBet()) machine.Fire(machine.CoinsinDown());
    game_->window.Show({Ctl::coinsin}, true);
    QVERIFY(tavvy::testing::Until([this] { return Settled() && game_->window.KeyPreview(); }));
    machine.p.autostopspins = 2;
    game_->window.MarkLimits();
    QCOMPARE(W({Ctl::autoplayon})->accessibleDescription(), QString("Stops after 2 spins"));
    // The sitting's clock as the test tells it, far ahead of the real one.
    constexpr long long kHour = 3'600'000;
    game_->CheckReality(kHour);  // switched off: a later interval counts from here
    machine.p.realitycheck = 15;
    for (int i = 0; i < 8; ++i) random_.QueueSpin({2, 3, 8, 10, 7});
    machine.Fire(machine.AutoplayOnDown());
    const auto notice = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "notice" && w->isVisible()) return w;
      return static_cast<QWidget*>(nullptr);
    };
    // What a reader says of it: its words' label.
    const auto words = [&] { return notice()->findChild<QLabel*>("words")->accessibleName(); };
    // Due in the middle of the first spin: it waits for the machine's rest.
    QCOMPARE(machine.CurrentPhase(), tavvy::Phase::Spinning);
    game_->CheckReality(kHour + 15 * 60'000);
    QTRY_COMPARE(machine.CurrentPhase(), tavvy::Phase::Ready);
    QVERIFY(!notice());
    const int games = machine.p.games;
    game_->CheckReality(kHour + 15 * 60'000 + 1000);
    QTRY_VERIFY(notice());
    QVERIFY(words().startsWith("Reality check"));
    // The reader says a dialog as it opens: the notification must not say it again.
    QVERIFY(game_->window.findChild<QWidget*>("status")->accessibleName() != words());
    QTest::qWait(1500);
    QCOMPARE(machine.p.games, games);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!notice());
    // Autoplay goes on to its limit, then says why it stopped.
    QTRY_VERIFY_WITH_TIMEOUT(notice(), 20000);
    QCOMPARE(words(), QString("Autoplay stopped after 2 spins, the limit you set."));
    QCOMPARE(machine.m.autoplaying, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!notice());
    machine.p.autostopspins = 0;
    machine.p.realitycheck = 0;
    game_->window.MarkLimits();
    QVERIFY(W({Ctl::autoplayon})->accessibleDescription().isEmpty());
  }

  // AUTO LIMITS' OK restarts the reality check's interval only when the
  // interval changed: reopening the window must not put the check off.
  void limitsOkRestartsTheRealityCheckOnlyWhenChanged() {
    tavvy::Machine& machine = game_->machine;
    QVERIFY(tavvy::testing::Until([this] { return Settled() && game_->window.KeyPreview(); }));
    const auto notice = [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "notice" && w->isVisible()) return w;
      return static_cast<QWidget*>(nullptr);
    };
    const auto okWith = [this](int minutes) {
      game_->window.onAutoplayLimits();
      auto* dialog = game_->window.findChild<QDialog*>("autolimits");
      QVERIFY(dialog);
      auto* reality = dialog->findChild<QComboBox*>("reality");
      reality->setCurrentIndex(reality->findData(minutes));
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      QTRY_VERIFY(!game_->window.findChild<QDialog*>("autolimits"));
    };
    // The sitting's clock as the test tells it, an hour past the real one.
    constexpr long long kHour = 3'600'000;
    machine.p.realitycheck = 0;
    game_->CheckReality(kHour);  // the interval counts from here once switched on
    machine.p.realitycheck = 15;
    okWith(15);
    game_->CheckReality(kHour + 14 * 60'000);
    QTest::qWait(200);
    QVERIFY2(!notice(), "OK with nothing changed restarted the interval");
    // A changed interval counts from the real now, an hour before the test's clock.
    okWith(30);
    game_->CheckReality(kHour);
    QTRY_VERIFY(notice());
    notice()->findChild<QPushButton*>()->click();
    QTRY_VERIFY(!notice());
    machine.p.realitycheck = 0;
  }

  // The real-money popup: both buttons named, the way back holds the
  // focus, and Escape leaves it for the game.
  void popupLeftByKeyboard() {
    game_->window.ShowWindow(tavvy::Window::popuptavvy, true);
    tavvy::Popup* popup = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = dynamic_cast<tavvy::Popup*>(w); p && p->isVisible()) popup = p;
    QVERIFY(popup);
    const auto buttons = popup->findChildren<tavvy::PictureButton*>();
    QCOMPARE(buttons.size(), 2);
    for (auto* b : buttons) QVERIFY(!QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty());
    QCOMPARE(popup->focusWidget()->accessibleName(), QString("Return to the free game"));
    QPointer<QWidget> alive(popup);
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!alive || !alive->isVisible());
    QVERIFY(game_->window.isVisible());
  }

  // Last: QUIT ends the game only while the machine is ready, Ctrl+Q at any
  // time; afterwards nothing runs any more.
  void quitWhileReady() {
    int exits = 0;
    game_->window.onExit = [&exits] { ++exits; };
    QWidget* quit = W({Ctl::btnquit});
    game_->window.SetKeyPreview(false);
    QTest::mouseClick(quit, Qt::LeftButton);
    QCOMPARE(exits, 0);
    QTest::keyClick(&game_->window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(exits, 1);
    QVERIFY(game_->window.ShutDown());
    QVERIFY(game_->window.ShutDown());
    QVERIFY(!game_->window.TimerRunning(tavvy::Timer::tmrtick));
    QTest::mouseClick(quit, Qt::LeftButton);
    QCOMPARE(exits, 1);
  }
};

QTEST_MAIN(WindowTest)
#include "tests/ui/window_test.moc"

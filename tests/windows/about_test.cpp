// The about window and the popup with the platform replaced: no link really
// opens, no network is asked and no box waits for a click.
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "rules/random.h"
#include "tests/players/memory_store.h"
#include "tests/windows/text_room.h"
#include "ui/game.h"
#include "windows/popup.h"
#include "windows/aboutwindow.h"

using tavvy::Window;
using tavvy::about::AboutWindow;
using tavvy::about::Web;

namespace {

struct Box {
  QMessageBox::Icon icon;
  QString title, text;
};

// Stands in for the network, the shell and the message boxes, and records them.
struct FakePlatform {
  bool online = true;
  bool opens = true;
  int failsLater = 0;          // the launcher's exit code, when it fails after starting
  QStringList opened;          // fully encoded
  QList<Qt::CursorShape> cursorWhileOpening;
  QList<Box> boxes;
  int mainShown = 0;

  Web MakeWeb() {
    Web web;
    web.platform.connected = [this] { return online; };
    web.platform.open = [this](const QUrl& url, std::function<void(int)> failedLater) {
      opened << url.toString(QUrl::FullyEncoded);
      const QCursor* cursor = QGuiApplication::overrideCursor();
      cursorWhileOpening << (cursor ? cursor->shape() : Qt::ArrowCursor);
      if (opens && failsLater && failedLater) failedLater(failsLater);
      return opens;
    };
    web.platform.message = [this](QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text) {
      boxes << Box{icon, title, text};
    };
    web.platform.showMain = [this] { ++mainShown; };
    return web;
  }
};

const QString kCasinoNotice = QStringLiteral(
    "Website Golden Palms Casino\n"
    " Please be Patient as this may take a little time !! You are being taken via Wembra-Slots to a secure web "
    "site that encrypts all transmitted  data according to the secure HTTPS protocol.\n"
    "Security that is provided by an SSL certificate protects sensitive information entered into that site as it "
    "travels from the site to a server.\n");

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT

  tavvy::testing::MemoryStore store_;
  tavvy::ScriptedRandom random_;
  std::unique_ptr<tavvy::ui::Game> game_;  // registers the pictures, and opens the about window as the game does
  FakePlatform fake_;
  std::unique_ptr<AboutWindow> about_;
  std::unique_ptr<tavvy::Popup> popup_;

  // The three links, each clicked on the window that carries it; returns that window.
  QWidget* Click(const QString& link) {
    if (link == "Picture1") {
      QTest::mouseClick(popup_->findChild<QWidget*>(link), Qt::LeftButton, {}, QPoint(250, 100));
      return popup_.get();
    }
    about_->findChild<QPushButton*>(link)->click();
    return about_.get();
  }

 private slots:
  void initTestCase() { game_ = std::make_unique<tavvy::ui::Game>(random_, store_); }

  void init() {
    fake_ = FakePlatform();
    about_ = std::make_unique<AboutWindow>(fake_.MakeWeb());
    about_->setAttribute(Qt::WA_DeleteOnClose, false);
    popup_ = std::make_unique<tavvy::Popup>(nullptr, fake_.MakeWeb());
    popup_->setAttribute(Qt::WA_DeleteOnClose, false);
    about_->show();
    popup_->show();
  }

  void cleanup() {
    about_.reset();
    popup_.reset();
  }

  void linkWithoutConnection_data() {
    QTest::addColumn<QString>("link");
    QTest::newRow("web site") << "cmdwembra";
    QTest::newRow("feedback") << "cmdfeedback";
    QTest::newRow("casino") << "Picture1";
  }
  void linkWithoutConnection() {
    QFETCH(QString, link);
    fake_.online = false;
    QWidget* asking = Click(link);
    QVERIFY(fake_.opened.isEmpty());
    QCOMPARE(fake_.mainShown, 1);
    QCOMPARE(fake_.boxes.size(), 1);
    QCOMPARE(fake_.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(fake_.boxes[0].title, QString("Internet Connection Status"));
    QCOMPARE(fake_.boxes[0].text, QString("You need to connect your computer to the internet."));
    QVERIFY(asking->isVisible());
  }

  void linkWithConnection_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("boxes");  // the casino is announced first
    QTest::newRow("web site") << "cmdwembra" << "https://www.tavvyslots.example/" << 0;
    QTest::newRow("feedback") << "cmdfeedback" << "mailto:feedback@tavvyslots.example?subject=Anything%20you%20wish" << 0;
    QTest::newRow("casino") << "Picture1" << "https://www.goldenpalms.example/play?ref=tavvy" << 1;
  }
  void linkWithConnection() {
    QFETCH(QString, link);
    QFETCH(QString, url);
    QFETCH(int, boxes);
    QWidget* asking = Click(link);
    QCOMPARE(fake_.opened, QStringList{url});
    QCOMPARE(fake_.boxes.size(), boxes);
    if (boxes) {
      QCOMPARE(fake_.boxes[0].icon, QMessageBox::Information);
      QCOMPARE(fake_.boxes[0].title, QString());
      QCOMPARE(fake_.boxes[0].text, kCasinoNotice);
    }
    QCOMPARE(fake_.mainShown, 0);
    QVERIFY(asking->isVisible());
  }

  // The popup's link goes through ExecuteLink: busy while the shell works,
  // a box when it fails, and the pointer normal again either way.
  void executeLink_data() {
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("failsLater");
    QTest::newRow("opened") << true << 0;
    QTest::newRow("shell failed") << false << 0;
    QTest::newRow("launcher failed after starting") << true << 4;
  }
  void executeLink() {
    QFETCH(bool, opens);
    QFETCH(int, failsLater);
    fake_.opens = opens;
    fake_.failsLater = failsLater;
    Click("Picture1");
    QCOMPARE(fake_.cursorWhileOpening, QList<Qt::CursorShape>{Qt::WaitCursor});
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    const bool failed = !opens || failsLater;
    QCOMPARE(fake_.boxes.size(), failed ? 2 : 1);
    if (!failed) return;
    const Box& box = fake_.boxes[1];
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.title, QString("ExecuteLink"));
    const QString head = "error Opening Link to https://www.goldenpalms.example/play?ref=tavvy\r\n\r\n";
    QVERIFY2(box.text.startsWith(head), qPrintable(box.text));
    bool number = false;
    box.text.mid(head.size()).toInt(&number);
    QVERIFY2(number, qPrintable(box.text));
  }

  void returnClosesAndShowsMain() {
    QWidget* about = new AboutWindow(fake_.MakeWeb());
    QPointer<QWidget> alive(about);
    about->show();
    QTest::mouseClick(about->findChild<QWidget*>("Btnxit"), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QCOMPARE(fake_.mainShown, 1);
    QTRY_VERIFY(alive.isNull());  // released, so the next opening builds it afresh
  }

  // The popup: no minimise or maximise, and in the middle of the screen when
  // it opens and whenever it is activated.
  void popupStaysCentred() {
    tavvy::Popup popup({}, fake_.MakeWeb());
    QVERIFY(!(popup.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    popup.show();
    const QPoint centre = popup.screen()->geometry().center();
    QVERIFY((popup.frameGeometry().center() - centre).manhattanLength() <= 2);
    popup.move(0, 0);
    game_->window.activateWindow();
    QTRY_VERIFY(!popup.isActiveWindow());
    popup.activateWindow();
    QTRY_VERIFY((popup.frameGeometry().center() - centre).manhattanLength() <= 2);
  }

  void feedbackLink() {
    QCOMPARE(tavvy::about::FeedbackLink(tavvy::about::Links{}),
             QString("mailto:feedback@tavvyslots.example?subject=Anything you wish"));
  }

  // ABOUT in the game: one window however often it is asked for, a new one
  // after it closed.
  void gameOpensOneAboutWindow() {
    auto abouts = [] {
      QList<AboutWindow*> found;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = dynamic_cast<AboutWindow*>(w); a && a->isVisible()) found << a;
      return found;
    };
    about_.reset();
    game_->machine.AboutClick();
    game_->machine.AboutClick();
    QCOMPARE(abouts().size(), 1);
    AboutWindow* first = abouts()[0];
    QCOMPARE(first->size(), QSize(382, 178));
    QCOMPARE(first->windowTitle(), QString("Tavvy Slots"));
    QVERIFY(!(first->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Centred when it opens and again whenever it is activated.
    const QPoint centre = first->screen()->geometry().center();
    QVERIFY((first->frameGeometry().center() - centre).manhattanLength() <= 2);
    first->move(0, 0);
    game_->window.activateWindow();
    QTRY_VERIFY(!first->isActiveWindow());
    first->activateWindow();
    QTRY_VERIFY((first->frameGeometry().center() - centre).manhattanLength() <= 2);
    QPointer<AboutWindow> alive(first);
    first->close();
    QTRY_VERIFY(alive.isNull());
    game_->machine.AboutClick();
    QCOMPARE(abouts().size(), 1);
    abouts()[0]->close();
  }

  // In every language each label's and button's words fit the room they
  // have, by the fonts' own metrics, and keep clear of each other.
  void wordsFitInEveryLanguage_data() {
    QTest::addColumn<QString>("qm");  // none: English
    QTest::newRow("en") << QString();
    for (const QString& language : QStringLiteral(TAVVY_TEST_TRANSLATIONS).split(u',')) {
      const QStringList codeAndFile = language.split(u'=');
      QTest::newRow(qPrintable(codeAndFile[0])) << codeAndFile[1];
    }
  }
  void wordsFitInEveryLanguage() {
    QFETCH(QString, qm);
    QTranslator translator;
    if (!qm.isEmpty()) {
      QVERIFY(translator.load(qm));
      QCoreApplication::installTranslator(&translator);
    }
    auto about = std::make_unique<AboutWindow>(fake_.MakeWeb());
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    const tavvy::testing::TextFaults found = tavvy::testing::FindTextFaults(*about);
    QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join(u'\n')));
    QCOMPARE(found.checked, 6);  // four labels, two buttons
    about.reset();
    QCoreApplication::removeTranslator(&translator);
  }
};

QTEST_MAIN(AboutTest)
#include "tests/windows/about_test.moc"

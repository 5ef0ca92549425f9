// The game switches language at once, the main window shown and OPTIONS
// open: by a choice in the Language row, and by another slot that keeps
// another language. The captioned pictures, the controls' names and the
// row's own texts follow; the player's money and bet do not move.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "assets/translations/language.h"
#include "players/qt_store.h"
#include "players/record.h"
#include "rules/random.h"
#include "tests/support/until.h"
#include "ui/game.h"

using tavvy::Ctl;
using tavvy::ControlRef;

namespace {

struct Money {
  long long bank;
  int lines, coins;
  bool operator==(const Money&) const = default;
};

}  // namespace

class LiveLanguageTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  std::unique_ptr<tavvy::QtSettingsStore> store_;
  tavvy::ScriptedRandom random_;
  std::unique_ptr<tavvy::ui::Game> game_;
  QImage betAtStart_;

  QWidget* W(ControlRef c) { return game_->window.Widget(c); }
  QImage Bet() { return W({Ctl::betperline, 1})->grab().toImage(); }
  Money Now() { return {game_->machine.p.bank, game_->machine.m.linesplayed, game_->machine.m.linebet}; }
  static QWidget* Options() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String("tavvyoptions") && top->isVisible()) return top;
    return nullptr;
  }
  // Made anew by a switch: looked up every time.
  static QComboBox* Row() { return Options()->findChild<QComboBox*>(QStringLiteral("language")); }
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }
  // The language, the pictures, the names and the row all in `code`.
  void Check(const QString& code) {
    QCOMPARE(tavvy::LanguageInUse(), code);
    const bool english = code == QLatin1String("en");
    QCOMPARE(Bet() == betAtStart_, english);
    QCOMPARE(W({Ctl::betperline, 1})->accessibleName() == QLatin1String("Bet 1 coin per line"), english);
    // The status line's words of the last round, and a meter's name with its value.
    QCOMPARE(static_cast<QLabel*>(W({Ctl::labwin}))->text() == QLatin1String("No Win"), english);
    QVERIFY2(W({Ctl::lbltotallast})->accessibleName().endsWith(QLatin1String("$1.25")),
             qPrintable(W({Ctl::lbltotallast})->accessibleName()));
    QCOMPARE(Row()->accessibleName() == QLatin1String("Language"), english);
    QCOMPARE(Row()->itemText(1), QStringLiteral("English"));  // each language by its own name
  }

 private slots:
  void initTestCase() {
    store_ = std::make_unique<tavvy::QtSettingsStore>(folder_.path());
    tavvy::KeepLanguage(*store_, 2, "fr");
    game_ = std::make_unique<tavvy::ui::Game>(random_, *store_);
    game_->Start();
    game_->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&game_->window));
    betAtStart_ = Bet();
    game_->machine.p.bank = 1234;
    game_->machine.BetperlineDown(3);
    game_->window.SetText({Ctl::labwin}, "No Win");  // as a lost spin leaves it
    game_->machine.BtnopenmenuDown();
    QTRY_VERIFY(Options() && Row());
    QVERIFY(Row()->isEnabled());
  }

  // Each choice in the row: en -> de -> es -> en, OPTIONS open throughout.
  void aChoiceSwitchesAtOnce() {
    const Money before = Now();
    for (const char* code : {"de", "es", "en"}) {
      QComboBox* row = Row();
      row->setFocus();
      const int index = row->findData(QString::fromLatin1(code));
      row->setCurrentIndex(index);
      emit row->activated(index);
      Settle();
      Check(QString::fromLatin1(code));
      QCOMPARE(Now(), before);
      QCOMPARE(Options()->focusWidget(), Row());  // the player stays where they chose
    }
    QCOMPARE(tavvy::LanguageOf(*store_, 1, tavvy::Languages()), std::string("en"));
  }

  // Another slot brings the language it keeps, and the first one's back.
  void aSlotBringsItsLanguage() {
    for (const auto& [slot, code] : {std::pair{2, "fr"}, std::pair{1, "en"}}) {
      Options()->findChild<QRadioButton*>(QStringLiteral("machine%1").arg(slot))->click();
      Settle();
      QCOMPARE(game_->machine.m.playerslot, std::to_string(slot));
      Check(QString::fromLatin1(code));
    }
  }

  void cleanupTestCase() {
    if (QWidget* options = Options()) options->close();
    game_.reset();
  }
};

QTEST_MAIN(LiveLanguageTest)
#include "tests/ui/live_language_test.moc"

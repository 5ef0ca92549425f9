// The texts of the main window's labels keep to their rooms in every
// language the game speaks, at the designed size and at twice it: a label of
// fixed size shows its longest text whole, the no-credit message stays inside
// its panel, and WIN's status stays inside the scene.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "players/qt_store.h"
#include "rules/controls.h"
#include "rules/machine.h"
#include "rules/random.h"
#include "rules/words.h"
#include "ui/game.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitTranslations() { Q_INIT_RESOURCE(translations); }

namespace {

using tavvy::Ctl;
using tavvy::ControlRef;
using tavvy::Machine;
using tavvy::ui::MainWindow;

// The largest stake the gamble's labels are shown with: a win of 25 lines at
// 20 coins a line doubled a few times.
constexpr long long kStake = 9'999'999;

std::string Words(const char* context, const char* source, const char* disambiguation, int n) {
  return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

struct Shown {
  ControlRef control;
  std::string text;  // empty: the text the window made the label with
};

// Each label with the longest texts it shows, in the language installed.
std::vector<Shown> LongestTexts() {
  using tavvy::Arg;
  using tavvy::Translate;
  return {
      {{Ctl::risklab}, Arg(Translate("Gamble", "At Risk  %1"), kStake)},
      {{Ctl::risklab}, Machine::LostCard()},
      {{Ctl::risklab}, {}},
      {{Ctl::lblblackred}, Arg(Translate("Gamble", "Black/Red Win = %1"), 2 * kStake)},
      {{Ctl::lblsuit}, Arg(Translate("Gamble", "Suit Win = %1"), 4 * kStake)},
      {{Ctl::labwin}, Machine::Wish(true)},
      {{Ctl::labwin}, Machine::Wish(false)},
      {{Ctl::labwin}, Translate("Status", "No Win")},
      {{Ctl::labwin}, Translate("Status", "         No Win")},
      {{Ctl::pannomoney}, {}},
  };
}

// What the text needs beyond its room, in pixels; none when it fits.
QString Overflow(const QLabel& label, const QRect& scene) {
  if (label.property("autosize").toBool()) {
    const QRect at = label.geometry();
    return scene.contains(at) ? QString() : QStringLiteral("reaches x %1 of a scene ending at %2").arg(at.right()).arg(scene.right());
  }
  const QRect room = label.contentsRect();
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect needed = QFontMetrics(label.font()).boundingRect(room, flags, label.text());
  return room.contains(needed) ? QString()
                               : QStringLiteral("needs %1 x %2 in a room of %3 x %4")
                                     .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
}

}  // namespace

class RoomsTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  QTranslator translator_;

  void Speak(const QString& code) {
    QCoreApplication::removeTranslator(&translator_);
    tavvy::SetTranslator(nullptr);
    if (code == QLatin1String("en")) return;
    QVERIFY(translator_.load(QStringLiteral(":/i18n/tavvyslots_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&translator_);
    tavvy::SetTranslator(Words);
  }

 private slots:
  void initTestCase() { InitTranslations(); }
  void cleanupTestCase() { Speak(QStringLiteral("en")); }

  void labelsKeepToTheirRooms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scale");
    for (const char* code : {"en", "de", "es", "fr"})
      for (int scale : {1, 2}) QTest::addRow("%s %dx", code, scale) << QString::fromLatin1(code) << scale;
  }
  void labelsKeepToTheirRooms() {
    QFETCH(QString, language);
    QFETCH(int, scale);
    Speak(language);
    // Made in the language, as the game makes its window after choosing one.
    tavvy::QtSettingsStore store(folder_.path());
    tavvy::ScriptedRandom random;
    tavvy::ui::Game game(random, store);
    game.Start();
    MainWindow& window = game.window;
    window.resize(MainWindow::kSceneWidth * scale, MainWindow::kSceneHeight * scale);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect scene((window.width() - MainWindow::kSceneWidth * scale) / 2,
                      (window.height() - MainWindow::kSceneHeight * scale) / 2, MainWindow::kSceneWidth * scale,
                      MainWindow::kSceneHeight * scale);
    QStringList faults;
    for (const Shown& shown : LongestTexts()) {
      auto* label = qobject_cast<QLabel*>(window.Widget(shown.control));
      QVERIFY(label);
      if (!shown.text.empty()) window.SetText(shown.control, shown.text);
      label->show();
      if (const QString over = Overflow(*label, scene); !over.isEmpty())
        faults << QStringLiteral("%1 '%2' %3").arg(QString::fromStdString(tavvy::ControlLabel(shown.control)), label->text(), over);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }
};

QTEST_MAIN(RoomsTest)
#include "tests/ui/rooms_test.moc"

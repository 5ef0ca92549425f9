// Every side window in every language the game speaks: no text clipped, none
// outside its window, none over a neighbour. Run at the designed scale and
// again under QT_SCALE_FACTOR=2, where the fonts are drawn at twice the pixels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

#include "rules/random.h"
#include "tests/players/memory_store.h"
#include "tests/players/rounds.h"
#include "tests/support/qt_app.h"
#include "tests/windows/text_room.h"
#include "ui/game.h"
#include "windows/aboutwindow.h"
#include "windows/limits_dialog.h"
#include "windows/notice.h"
#include "windows/options_window.h"
#include "windows/popup.h"
#include "windows/recall_window.h"
#include "windows/statistics_window.h"

namespace tavvy {
namespace {

using testing::App;
using testing::LaidOver;

struct Language {
  std::string code;
  QString qm;  // none: English
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

std::vector<Language> Languages() {
  std::vector<Language> all{{"en", {}}};
  for (const QString& language : QStringLiteral(TAVVY_TEST_TRANSLATIONS).split(u',')) {
    const QStringList codeAndFile = language.split(u'=');
    all.push_back({codeAndFile[0].toStdString(), codeAndFile[1]});
  }
  return all;
}

// A player with a name of some length and every figure of the statistics at
// its longest, or near it.
void Played(Player& p) {
  p.currentplayer = "Samantha";
  p.games = 123456;
  p.wager = 9876543;
  p.total = 8765432;
  p.bank = 1000000;
  p.amountinvested = 2000000;
  p.howmanyspins = 4321;
  p.grandwon = 12;
  p.majorwon = 34;
  p.minorwon = 56;
  p.autostopspins = 250;
  p.autostoploss = 10000;
  p.autostopwin = 10000;
  p.realitycheck = 120;
}

// Rounds of every kind, a free spin in a series that holds its total among them.
std::vector<RoundRecord> Rounds() {
  std::vector<RoundRecord> rounds = testing::EveryKind();
  RoundRecord held = rounds[1];
  held.held = RoundRecord::Held{123450, 246900};
  rounds.insert(rounds.begin() + 2, held);
  rounds[3].won = false;
  return rounds;
}

// Play at two payout levels, each figure known, and a long sitting lost.
StatisticsWindow* Statistics() {
  Series series;
  series.rounds = 12345;
  series.credit = 250000;
  series.jackpots = 3;
  series.points = {{1000, true}, {-250000, false, true}, {1234567}, {-99999}};
  Measured m;
  m.spins = 12345;
  m.baseReturn = m.freeReturn = m.raceReturn = m.totalReturn = m.hitFrequency = 0.123456;
  m.triggers = 0.004;
  for (Band* b : {&m.base, &m.free, &m.race, &m.total, &m.hit}) *b = {0.95, 0.85, 1.05, true};
  m.trigger = {0.005, 0.003, 0.007, true};
  m.levels = {3, 6};
  return new StatisticsWindow(series, m, Sitting{3 * 3600 + 59 * 60, -123456, 999}, '.');
}

// A window in one of its states, laid out and shown.
struct Case {
  const char* name;
  std::function<QWidget*(ui::Game&)> open;
  LaidOver laidOver;
};

QWidget* Options(ui::Game& game, std::initializer_list<const char*> clicks) {
  auto* options = new OptionsWindow(game.context, {});
  options->setAttribute(Qt::WA_DeleteOnClose, false);
  options->Load();
  for (const char* name : clicks) options->findChild<QAbstractButton*>(QLatin1String(name))->click();
  return options;
}

QWidget* Recalled(int shown) {
  auto* games = new RecallWindow(Rounds(), '.');
  games->Show(shown);
  return games;
}

const LaidOver kOptionsLaidOver = {
    {"fastslow", "speedlab"},      // the chosen speed covers the hint
    {"sounds1", "sounds2"},        // OFF's ground tucks under ON, as it always did
    {"Amtpayout1", "Amtpayout2"},  // Loose's ground ends a pixel into the next
};

std::vector<Case> Cases() {
  std::vector<Case> cases = {
      {"about", [](ui::Game&) { return new about::AboutWindow(about::Web{}); }, {}},
      // The way back lies on the picture.
      {"popup", [](ui::Game&) { return new Popup({}, about::Web{}); }, {{"Picture1", "SSCommand2"}}},
      {"options", [](ui::Game& g) { return Options(g, {}); }, kOptionsLaidOver},
      {"options, slowest, counter on", [](ui::Game& g) { return Options(g, {"setspeed4", "wincounter1"}); },
       kOptionsLaidOver},
      {"options, fastest, counter and sound off",
       [](ui::Game& g) { return Options(g, {"setspeed0", "wincounter2", "sounds2"}); }, kOptionsLaidOver},
      {"options, a vacant slot", [](ui::Game& g) { return Options(g, {"machine3"}); }, kOptionsLaidOver},
      {"statistics", [](ui::Game&) { return Statistics(); }, {}},
      {"statistics, nothing played",
       [](ui::Game&) { return new StatisticsWindow(Series{}, Measured{}, Sitting{}, '.'); }, {}},
      {"last games, none", [](ui::Game&) { return new RecallWindow({}, '.'); }, {}},
      {"auto limits", [](ui::Game& g) { return new LimitsDialog(g.machine.p); }, {}},
      // The longest of the notices that tell why autoplay stopped, as the rules word them.
      {"notice", [](ui::Game& g) {
         return OpenNotice(g.window, QCoreApplication::translate("Autoplay", "Autoplay stopped: the balance fell by %1 "
                                                                "since it began, reaching your limit of %2.")
                                         .arg(QStringLiteral("$ 99999.99"), QStringLiteral("$ 99999.99")));
       }, {}},
  };
  static const char* const kRounds[] = {"last games, credit", "last games, race", "last games, gamble lost",
                                        "last games, free spin in a series", "last games, free spin",
                                        "last games, spin"};
  for (int i = 0; i < static_cast<int>(std::size(kRounds)); ++i)
    cases.push_back({kRounds[i], [i](ui::Game&) { return Recalled(i); }, {}});
  return cases;
}

class WindowsFit : public ::testing::TestWithParam<Language> {};

TEST_P(WindowsFit, EveryTextWhole) {
  App();
  QTranslator translator;
  if (!GetParam().qm.isEmpty()) {
    ASSERT_TRUE(translator.load(GetParam().qm));
    QCoreApplication::installTranslator(&translator);
  }
  testing::MemoryStore store;
  ScriptedRandom random;
  ui::Game game(random, store);  // the pictures, and the main window a notice opens over
  Played(game.machine.p);
  for (const Case& c : Cases()) {
    std::unique_ptr<QWidget> window(c.open(game));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << c.name;
    const testing::TextFaults found = testing::FindTextFaults(*window, c.laidOver);
    EXPECT_TRUE(found.faults.isEmpty()) << c.name << ":\n  " << found.faults.join(u"\n  ").toStdString();
    window->hide();
  }
  QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowsFit, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param.code; });

}  // namespace
}  // namespace tavvy

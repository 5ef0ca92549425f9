// tavvy-screenshot <dir>: the real main window, offscreen, started from a
// throwaway store; writes start.png, then win.png after a scripted winning spin and
// gamble.png, paytable.png and race.png; then lastgames.png (and @2x) at the
// winning spin, lastgames-gamble.png at the card and autolimits.png; then
// about.png, options.png and popup.png, each with its @2x twin as a 200 %
// screen shows it; then gamble-after-race.png once the race has run out,
// nomoney.png (too little credit) and credit-long.png; then, after a long
// play on the fake clock, lastgames-series.png at a free spin and
// statistics.png and statistics@2x.png. With --lang <code>, in that
// language (the same names; give each language its own folder).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets/translations/language.h"
#include "players/qt_store.h"
#include "rules/random.h"
#include "sim/autoplayer.h"
#include "sim/fake_machine.h"
#include "ui/game.h"
#include "windows/popup.h"
#include "windows/limits_dialog.h"
#include "windows/notice.h"
#include "windows/options_window.h"
#include "windows/recall_window.h"
#include "windows/statistics_window.h"

namespace {

void RunFor(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool Save(QWidget& window, const QString& path) {
  const bool ok = window.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

// The same window at twice the pixels each way, as a 200 % screen shows it.
bool SaveTwice(QWidget& window, const QString& path) {
  QPixmap twice(window.size() * 2);
  twice.setDevicePixelRatio(2);
  window.render(&twice);
  const bool ok = twice.save(path);
  std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
  return ok;
}

// A long play by the auto player on the virtual clock, every draw the machine's own.
tavvy::Series LongPlay(int steps, std::vector<tavvy::RoundRecord>& rounds) {
  tavvy::testing::SeededDraws draws(20261213);
  tavvy::testing::FakeMachine fake(draws);
  tavvy::Machine& machine = fake.machine;
  machine.p.bank = 5000;
  machine.p.machinepay = 6;
  machine.p.reelspeed = 1;
  machine.p.winroll = tavvy::kWinCounterOff;
  machine.p.soundonoff = tavvy::kSoundOff;
  machine.clock = [&fake] { return fake.ui.now / 1000; };  // the rounds' times on the virtual clock
  tavvy::Series series;
  machine.onRound = [&](const tavvy::RoundRecord& round) {
    series.Add(round, machine.p.machinepay);
    rounds.push_back(round);
  };
  tavvy::testing::AutoPlayer player(machine, draws, 7);
  player.stages = false;
  player.onStep = [](int) {};
  while (player.steps < steps)
    if (!fake.ui.RunUntil([&] { return player.Step(); }, 3600000)) break;
  return series;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool lang = argc == 4 && QByteArray(argv[2]) == "--lang" && tavvy::Speaks(QString::fromLocal8Bit(argv[3]));
  if (argc != 2 && !lang) {
    std::fprintf(stderr, "usage: tavvy-screenshot <dir> [--lang <code>]\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tavvy::UseLanguage(lang ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("en"));
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(out.path());
  QTemporaryDir scratch;
  tavvy::QtSettingsStore store(scratch.path());
  tavvy::ScriptedRandom random;
  tavvy::ui::Game game(random, store);
  tavvy::SqliteHistory history(store);
  game.context.history = &history;
  game.Start();
  game.window.show();
  RunFor(300);
  bool ok = Save(game.window, out.filePath("start.png"));
  // A limit on autoplay tags AUTO ON, and a notice tells why autoplay stopped.
  game.machine.p.autostopspins = 50;
  game.window.MarkLimits();
  QDialog* notice = tavvy::OpenNotice(
      game.window, QCoreApplication::translate("Autoplay", "Autoplay stopped after %1 spins, the limit you set.").arg(50));
  RunFor(200);
  ok = Save(game.window, out.filePath("limits-set.png")) && ok;
  ok = Save(*notice, out.filePath("notice.png")) && ok;
  notice->accept();
  game.machine.p.autostopspins = 0;
  game.window.MarkLimits();

  tavvy::Machine& machine = game.machine;
  if (machine.p.bank < machine.TotalBet()) {
    machine.Fire(machine.CoinsinDown());
    game.window.Show({tavvy::Ctl::coinsin}, true);  // as its mouse-up would
  }
  random.QueueSpin({2, 3, 8, 10, 7});  // pays 50 on 25 lines at 1 coin
  RunFor(100);
  machine.Fire(machine.KeyPress(' '));
  RunFor(1200);
  // Catch the winning line while it is lit.
  for (int i = 0; i < 40 && !game.window.Visible({tavvy::Ctl::Lineflash, 1}); ++i) RunFor(25);
  ok = Save(game.window, out.filePath("win.png")) && ok;

  // The gamble, after a red bet won on a heart.
  machine.Fire(machine.DoublebuttonDown());
  random.queue.push_back(tavvy::ScriptedRandom::For(1, 4));
  machine.Fire(machine.BetColour(true));
  RunFor(300);
  ok = Save(game.window, out.filePath("gamble.png")) && ok;
  machine.CancelbetClick();

  // The pay table.
  machine.MnuviewpaytableClick();
  RunFor(300);
  ok = Save(game.window, out.filePath("paytable.png")) && ok;
  machine.BtnunloadpaysClick();

  // The jackpot race, half run: lanes 1 to 10 at staggered strides.
  RunFor(1000);
  random.queue.push_back(tavvy::ScriptedRandom::For(1, 300));
  random.onEmpty = [&random] {
    for (int horse = 1; horse <= 10; ++horse) random.queue.push_back(0.4 + 0.05 * ((horse * 7) % 10));
  };
  machine.Fire(machine.KeyPress(' '));
  RunFor(1300 + 60 * 50);
  ok = Save(game.window, out.filePath("race.png")) && ok;

  // The last games, at the spin that won and at the card bet on its stake,
  // and autoplay's limits.
  tavvy::RecallWindow games(history.Rounds(1), machine.decimalSeparator);
  games.Show(1);
  games.show();
  RunFor(200);
  ok = Save(games, out.filePath("lastgames.png")) && ok;
  ok = SaveTwice(games, out.filePath("lastgames@2x.png")) && ok;
  games.Show(0);
  RunFor(100);
  ok = Save(games, out.filePath("lastgames-gamble.png")) && ok;
  games.hide();
  tavvy::LimitsDialog limits(machine.p);
  limits.show();
  RunFor(200);
  ok = Save(limits, out.filePath("autolimits.png")) && ok;

  // The windows beside the main one that show pictures of the game.
  tavvy::about::AboutWindow about(tavvy::about::GameWeb());
  tavvy::OptionsWindow options(game.context, {});
  options.Load();
  tavvy::Popup popup({}, tavvy::about::GameWeb());
  const std::pair<QWidget*, const char*> pictured[] = {{&about, "about"}, {&options, "options"}, {&popup, "popup"}};
  for (const auto& [window, name] : pictured) {
    window->show();
    RunFor(200);
    ok = Save(*window, out.filePath(QStringLiteral("%1.png").arg(QLatin1String(name)))) && ok;
    ok = SaveTwice(*window, out.filePath(QStringLiteral("%1@2x.png").arg(QLatin1String(name)))) && ok;
    window->hide();
  }

  // The race run out tick by tick, then a gamble as after any spin: nothing
  // of the race may show around the card.
  for (const tavvy::Timer t : {tavvy::Timer::tmrdecidejackpot, tavvy::Timer::tmrflashwinner})
    while (game.window.TimerRunning(t)) machine.Fire(machine.OnTimer(t));
  random.onEmpty = nullptr;
  random.queue.clear();
  const auto ready = [&] {
    for (int i = 0; i < 200 && !(machine.CurrentPhase() == tavvy::Phase::Ready && game.window.KeyPreview()); ++i) RunFor(50);
  };
  ready();
  random.QueueSpin({2, 3, 8, 10, 7});
  machine.Fire(machine.KeyPress(' '));
  for (int i = 0; i < 200 && !game.window.Widget({tavvy::Ctl::doublebutton})->isEnabled(); ++i) RunFor(50);
  machine.Fire(machine.DoublebuttonDown());
  RunFor(1200);
  random.queue.push_back(tavvy::ScriptedRandom::For(2, 4));  // a club: black shows in the history
  machine.Fire(machine.BetColour(false));
  RunFor(300);
  ok = Save(game.window, out.filePath("gamble-after-race.png")) && ok;
  machine.CancelbetClick();
  ready();

  // Too little credit for the bet: the no-credit panel, and the credit in
  // dollars at its longest.
  const auto bank = machine.p.bank;
  machine.p.bank = 0;
  machine.Fire(machine.KeyPress(' '));
  RunFor(300);
  ok = Save(game.window, out.filePath("nomoney.png")) && ok;
  game.window.Show({tavvy::Ctl::pannomoney}, false);
  machine.p.bank = 99999999;
  machine.ShowBank();
  RunFor(100);
  ok = Save(game.window, out.filePath("credit-long.png")) && ok;
  machine.p.bank = bank;
  machine.ShowBank();

  std::vector<tavvy::RoundRecord> rounds;
  const tavvy::Series series = LongPlay(20000, rounds);
  // The last games as they stood at a free spin that won on a line, its series' total held.
  const auto freeSpin = std::find_if(rounds.rbegin(), rounds.rend(), [](const tavvy::RoundRecord& r) {
    return r.kind == tavvy::RoundRecord::Kind::freeSpin && !r.winningLines.empty() && r.held && r.held->before > 0;
  });
  if (freeSpin != rounds.rend()) {
    const auto end = freeSpin.base();
    tavvy::RecallWindow series(std::vector<tavvy::RoundRecord>(end - std::min<std::ptrdiff_t>(tavvy::kRecalledRounds, end - rounds.begin()), end),
                               machine.decimalSeparator);
    series.show();
    RunFor(200);
    ok = Save(series, out.filePath("lastgames-series.png")) && ok;
  } else {
    std::printf("no free spin won on a line in the long play\n");
    ok = false;
  }
  // This sitting: the last of the rounds played, its time and money as they went.
  const std::size_t sat = rounds.size() - std::min<std::size_t>(rounds.size(), 3000);
  tavvy::Sitting sitting;
  if (!rounds.empty()) sitting.seconds = rounds.back().time - rounds[sat].time;
  sitting.rounds = static_cast<long long>(rounds.size() - sat);
  for (std::size_t i = sat; i < rounds.size(); ++i)
    if (rounds[i].kind != tavvy::RoundRecord::Kind::credit) sitting.net += rounds[i].after - rounds[i].before;
  tavvy::StatisticsWindow statistics(series, tavvy::Measure(series, tavvy::MachineExact), sitting,
                                     machine.decimalSeparator);
  statistics.show();
  RunFor(200);
  ok = Save(statistics, out.filePath("statistics.png")) && ok;
  ok = SaveTwice(statistics, out.filePath("statistics@2x.png")) && ok;
  return ok ? 0 : 1;
}

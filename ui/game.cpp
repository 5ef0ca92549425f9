#include "ui/game.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "assets/audio/audio.h"
#include "assets/pictures/pictures.h"
#include "math/par.h"
#include "math/race.h"
#include "windows/limits_dialog.h"
#include "windows/placement.h"
#include "windows/recall_window.h"
#include "windows/statistics_window.h"


namespace tavvy::ui {

Resources::Resources() {
  InitPictures();
  InitAudio();
}

Game::Game(RandomSource& random, SettingsStore& store)
    : machine(window, sound, music, random), context{machine, machine.Ui(), sound, music, store, scratch} {
  audio.soundOn = [this] { return machine.SoundOn(); };
  window.Attach(&machine);
  window.onExit = [this] { ExitGame(context); };
  window.onActivate = [this] { Activate(context); };
  window.onOtherWindow = [this](Window w, bool visible) { OtherWindow(w, visible); };
  window.onToggleSound = [this] { ToggleSound(); };
  window.returnText = [this] { return ReturnText(); };
  window.onLastGames = [this] {
    if (recall_) recall_->close();
    const int slot = SlotOf(machine.m.playerslot);
    recall_ = new RecallWindow(context.history ? context.history->Rounds(slot) : std::vector<RoundRecord>{},
                               machine.decimalSeparator);
    recall_->show();
    CentreOn(*recall_, window);
    // With the focus, as a reader expects of a window that opens (no window manager gives it one).
    recall_->activateWindow();
    ReturnOnClose(recall_);
  };
  sitting_.start();
  window.onStatistics = [this] {
    if (statistics_) statistics_->close();
    statistics_ = nullptr;  // opened afresh beside the game
    ShowStatistics();
  };
  window.onAutoplayLimits = [this] {
    // Modal to the game's window without stopping its loop.
    auto* dialog = new LimitsDialog(machine.p, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const int realityBefore = machine.p.realitycheck;
    QObject::connect(dialog, &QDialog::accepted, dialog, [this, realityBefore] {
      machine.Persist();
      window.MarkLimits();
      // A new interval counts from now; OK alone must not put the check off.
      if (machine.p.realitycheck != realityBefore) realitySince_ = sitting_.elapsed();
    });
    dialog->open();
    CentreOn(*dialog, window);
    dialog->activateWindow();
    ReturnOnClose(dialog);
  };
  reality_.setInterval(1000);
  QObject::connect(&reality_, &QTimer::timeout, &window, [this] {
    CheckReality(sitting_.elapsed());
    if (statistics_ && statistics_->isVisible()) ShowStatistics();  // rounds played since it opened
  });
  reality_.start();
  // The way back to the main window, for the about window and the popup.
  about::GameWeb().platform.showMain = [this] { ShowMain(); };
}

void Game::ShowMain() {
  window.show();
  window.raise();
  window.activateWindow();
}

// Closed, the window hands the keyboard back to the game's window, as ABOUT
// and OPTIONS do: else the focus is nowhere until the player clicks.
void Game::ReturnOnClose(QWidget* other) {
  QObject::connect(other, &QObject::destroyed, &window, [this] {
    if (!window.ShutDown()) ShowMain();
  });
}

Game::~Game() {
  // Taken down, no window comes back; and the handlers still suspended end
  // now, while the machine they point at is alive, not in the window's
  // destructor after it.
  machine.EndExit();
  window.Loop().Abandon();
  // The about window and the popup's way back both point at this game.
  delete about_.data();
  delete options_.data();
  delete recall_.data();
  delete statistics_.data();
  about::GameWeb().platform.showMain = {};
}

void Game::OtherWindow(Window w, bool visible) {
  switch (w) {
    case Window::abouttavvy:
      if (!visible) {
        if (about_) about_->close();
        return;
      }
      // Built afresh on every opening; a second opening only brings it to the front.
      if (!about_) about_ = new about::AboutWindow(about::GameWeb());
      about_->show();
      about_->raise();
      about_->activateWindow();
      return;
    case Window::tavvyoptions:
      if (!visible) {
        if (options_) options_->close();
        return;
      }
      // Load runs on every opening, since every close unloads the window.
      if (!options_) {
        OptionsHooks hooks;
        hooks.enableMain = [this] { window.setEnabled(true); };
        hooks.activateMain = [this] {
          window.activateWindow();
          Activate(context);
        };
        options_ = new OptionsWindow(context, std::move(hooks));
        options_->Load();
      }
      options_->show();
      options_->raise();
      options_->activateWindow();
      return;
    default:
      return;
  }
}

void Game::ShowStatistics() {
  const int slot = SlotOf(machine.m.playerslot);
  const Series series = context.history ? context.history->SeriesOf(slot) : Series{};
  if (statistics_ && statistics_->Rounds() == series.rounds) return;
  const Sitting sitting{sitting_.elapsed() / 1000, context.history ? context.history->SittingNet(slot) : 0,
                        context.history ? context.history->SittingRounds(slot) : 0};
  const Measured measured = Measure(series, MachineExact);
  if (statistics_) {
    statistics_->Refresh(series, measured, sitting);
    return;
  }
  statistics_ = new StatisticsWindow(series, measured, sitting, machine.decimalSeparator);
  statistics_->show();
  CentreOn(*statistics_, window);
  // With the focus, as a reader expects of a window that opens (no window manager gives it one).
  statistics_->activateWindow();
  ReturnOnClose(statistics_);
}

QString Game::SittingNow(long long sittingMs) const {
  const int slot = SlotOf(machine.m.playerslot);
  return SittingText({sittingMs / 1000, context.history ? context.history->SittingNet(slot) : 0}, machine.decimalSeparator);
}

void Game::CheckReality(long long sittingMs) {
  const long long every = machine.p.realitycheck * 60'000LL;
  if (every <= 0) {
    realitySince_ = sittingMs;  // switched on later, it counts from then
    return;
  }
  // Between spins (a win's lines may still flash), never in the middle of a
  // spin, a series, a race or a card bet; autoplay waits for the answer.
  static constexpr Phase kAtRest[] = {Phase::Ready, Phase::SeriesComplete, Phase::PaylineView, Phase::PaytableView};
  if (sittingMs - realitySince_ < every || !window.isVisible() ||
      std::find(std::begin(kAtRest), std::end(kAtRest), machine.CurrentPhase()) == std::end(kAtRest))
    return;
  realitySince_ = sittingMs;
  const QString check = QCoreApplication::translate("Reality", "Reality check\n\n%1.");
  machine.Fire(machine.RealityCheck(check.arg(SittingNow(sittingMs)).toStdString()));
}

QString Game::ReturnText() const {
  // Worked out exactly as the PAR sheet does, once, then kept.
  const par::RaceFigures& race = par::MachineRace();
  const int lines = machine.m.linesplayed, coins = machine.m.linebet, level = machine.p.machinepay;
  const double rtp = par::PlayedAt(lines, level).totalRtp;
  const double withRace = rtp + race.ReturnLongRun(machine.TotalBet());
  const QString name = QString::fromStdString(PayoutLevelName(level));
  const auto dollars = [this](double perDollar) {
    QString text = QString::number(perDollar, 'f', 2);
    text.replace(QLatin1Char('.'), QLatin1Char(machine.decimalSeparator));
    return text;
  };
  // One text for each English form of the coins' count.
  const QString text =
      coins == 1 ? QCoreApplication::translate(
                       "Return", "At %1, %2 lines and %3 coin a line, this machine returns on average $ %4 of every "
                                 "$ 1 bet; with the jackpot race, $ %5. Gambling a win changes neither: every card bet is fair.")
                 : QCoreApplication::translate(
                       "Return", "At %1, %2 lines and %3 coins a line, this machine returns on average $ %4 of every "
                                 "$ 1 bet; with the jackpot race, $ %5. Gambling a win changes neither: every card bet is fair.");
  return text.arg(name).arg(lines).arg(coins).arg(dollars(rtp), dollars(withRace));
}

// Beside the options window's switch: muting also silences what is playing.
void Game::ToggleSound() {
  std::int16_t& sound = machine.p.soundonoff;
  sound = sound == kSoundOn ? kSoundOff : kSoundOn;
  if (sound == kSoundOff) {
    this->sound.Stop();
    music.Stop();
  }
  machine.Persist();
}

void Game::Start() {
  // Money texts use the separator the player's system uses.
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() < 128) machine.decimalSeparator = static_cast<char>(point.at(0).unicode());
  StartUp(context);
  // Start-up looked up every clip and copied the music out.
  ReleaseResourcePages();
}

}  // namespace tavvy::ui

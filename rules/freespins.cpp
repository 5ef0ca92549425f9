// Free spins: the award, the timers that play the series, its end and the
// collection of its total.
#include <string>

#include "rules/machine.h"
#include "rules/numbers.h"
#include "rules/speeds.h"
#include "rules/words.h"

namespace tavvy {
namespace {
using C = Ctl;
constexpr Rgb kSpinsLeftColour{255, 0, 0};
}

// Awards a series or a retrigger: the base spin's pending win moves into the series total, the
// scatter count adds spins, and once events drain tmrdice starts the chain tmrdice, tmrchariot,
// Timerrespin that plays the spins.
Task Machine::AwardFreeSpins() {
  // Only an award from the base game counts as a spin and carries its win; a retrigger inside a
  // series just adds spins to the running one.
  const bool baseGame = m.freespinmode == kNoSeries;
  if (baseGame) Add(p.howmanyspins, 1);
  // The empty check keeps the first autoplay stop reason rather than overwriting it.
  if (m.autoplaying != kAutoplayOff && autoplayStarted_ && p.autostopseries != kPlayOnSeries &&
      autoplayLimitMet_.empty())
    autoplayLimitMet_ = Translate("Autoplay", "Autoplay stopped: free spins were won, as you asked.");
  ui_.Show({C::panfreespin}, false);
  Play(Clip::RESOURCE_ID_156);
  ui_.StopTimer(Timer::tmrautospin);
  if (baseGame && winPending_) {
    Add(m.freespinwin, m.spinwin);
    // Cleared so the same base win is never added to the series total twice.
    winPending_ = false;
  }
  ui_.SetText({C::labwin}, std::to_string(m.freespinwin));
  ui_.SetText({C::lblwin}, Money(m.spinwin));
  ui_.SetKeyPreview(false);
  ui_.StopTimer(Timer::Timerrespin);
  Add(m.freespinsawarded, FreeSpinsAwarded(m.outcome.scattercount));
  music_.Prepare();
  ui_.Resync();  // a series now runs: the menu closes and the panel's buttons rest
  co_await ui_.Events();
  ui_.StartTimer(Timer::tmrdice);
}

Task Machine::CountFreeSpin() {
  // The count is shown before this spin is recorded: with 10 awarded and 9 used it shows 0, then
  // used becomes 10.
  ui_.SetText({C::spinsleft}, std::to_string(m.freespinsawarded - m.freespinsused - 1));
  Add(m.freespinsused, 1);
  // A spin with three or more scatters never ends the series here, even on its last count.
  if (m.outcome.scattercount >= 3 || m.freespinsused != m.freespinsawarded) {
    ui_.StartTimer(Timer::Timerwincounter);
    co_return;
  }
  co_await EndOfSeries();
}

// Without autoplay the total waits behind TAKE WIN, which reaches CollectSeries through TakeWin;
// with autoplay it is collected at once.
Task Machine::EndOfSeries() {
  ui_.Show({C::freespinslab}, false);
  ui_.Show({C::spinscomplete}, true);
  ui_.Show({C::spinsleft}, false);
  m.retriggers = 0;
  m.freespinmode = kNoSeries;
  if (m.autoplaying == kAutoplayOn) {
    ui_.StartTimer(Timer::tmrautospin);
    co_await CollectSeries();
    ui_.StartTimer(Timer::Timerwincounter);
    co_return;
  }
  ui_.SetText({C::labwin}, std::to_string(m.freespinwin));
  ui_.SetText({C::lblwin}, Money(m.spinwin));
  ui_.Enable({C::takewin}, true);
  ui_.Show({C::takewin}, true);
}

// Fires once: it stops itself after putting the series in play.
void Machine::tmrdice_Timer() {
  ui_.Show({C::freespinslab}, true);
  // The race paints the counter blue for its own use; a series counts in red.
  ui_.SetTextColor({C::spinsleft}, kSpinsLeftColour);
  ui_.SetText({C::spinsleft}, std::to_string(m.freespinsawarded - m.freespinsused));
  ui_.Show({C::spinsleft}, true);
  m.freespinmode = kSeriesInPlay;
  ui_.StartTimer(Timer::tmrchariot);
  ui_.StopTimer(Timer::tmrdice);
}

Task Machine::tmrchariot_Timer() {
  // Each tick before kMusicTicks does nothing, so the music starts only after that wait.
  if (m.ticks < kMusicTicks) co_return;
  music_.Open();
  if (SoundOn()) music_.Play();
  co_await ui_.Events();
  ui_.StartTimer(Timer::Timerscatters);
  ui_.StartTimer(Timer::tmrlineflash);
  ui_.StopTimer(Timer::tmrautospin);
  ui_.Enable({C::btnopenmenu}, false);
  ui_.ShowAll(C::Picture, true);
  ui_.StopTimer(Timer::tmrchariot);
  ui_.Show({C::jackpotframe}, false);
  ui_.Enable({C::btnopenmenu}, true);
  ui_.StartTimer(Timer::Timerrespin);
}

Task Machine::Timerrespin_Timer() {
  co_await ui_.Events();
  // The ticks restart from zero for each spin, giving every respin the same delay.
  if (m.ticks < kRespinTicks) co_return;
  m.ticks = 0;
  ui_.Show({C::freespinslab}, true);
  // Shows the count after the spin about to be chosen, matching what CountFreeSpin will show.
  ui_.SetText({C::spinsleft}, std::to_string(m.freespinsawarded - m.freespinsused - 1));
  co_await ChooseStops();
  ui_.SetKeyPreview(false);
}

Task Machine::TakeWin() {
  const Turn turn(*this);
  if (!May(Input::TakeWin)) co_return;
  co_await CollectSeries();
}

Task Machine::CollectSeries() {
  // Held for the whole collection so the gate refuses a second TAKE WIN during the awaits below.
  collecting_ = true;
  ui_.ShowAll(C::Picture, true);
  ui_.Show({C::jackpotframe}, false);
  ui_.Enable({C::btnopenmenu}, true);
  co_await ui_.Events();
  music_.Stop();
  music_.Close();
  Play(Clip::RESOURCE_ID_125);
  co_await ui_.Events();
  m.keycount = m.freespinsused = m.freespinsawarded = 0;
  m.freespinmode = kNoSeries;
  m.rollstep = m.ticks = 0;
  ui_.StopTimer(Timer::Timerrespin);
  ui_.SetText({C::labwin}, std::to_string(m.freespinwin));
  ui_.SetText({C::lblwin}, Money(m.spinwin));
  Add(p.bank, m.freespinwin);
  // A series is one win for the single-win limit, paid as it is collected.
  CountTowardWinLimit(m.freespinwin);
  ShowBank();
  // Kept so an opened gamble stakes the series total rather than the last spin's win.
  m.collectedwin = m.freespinwin;
  m.freespinwin = m.spinwin = 0;
  ui_.Show({C::freespinslab}, false);
  ui_.Show({C::spinscomplete}, false);
  ui_.Show({C::spinsleft}, false);
  ui_.Enable({C::autoplayon}, true);
  ui_.Enable({C::coinsin}, true);
  ui_.EnableAll(C::betperline, true);
  ui_.Show({C::panfreespin}, true);
  ui_.Enable({C::doublebutton}, true);
  ui_.Enable({C::takewin}, false);
  ui_.Show({C::takewin}, false);
  collecting_ = false;
  // Under autoplay the menu, autospin timer and key preview stay as EndOfSeries left them.
  if (m.autoplaying == kAutoplayOn) co_return;
  ui_.Enable({C::btnopenmenu}, true);
  ui_.Enable({C::autoplayon}, true);
  ui_.Enable({C::coinsin}, true);
  ui_.StopTimer(Timer::tmrautospin);
  ui_.Enable({C::doublebutton}, true);
  ui_.Enable({C::takewin}, false);
  ui_.Show({C::takewin}, false);
  ui_.SetKeyPreview(true);
}

}  // namespace tavvy

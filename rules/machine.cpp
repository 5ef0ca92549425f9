/*
 * Wires the machine to its loop: every timer tick goes to OnTimer, and the player's record is
 * persisted whenever a handler suspends. The phase comes from the machine's own flags in a fixed
 * priority, and the gate uses that phase, through May, to decide whether an input acts. PaidOut
 * builds a copy of the player's record in which every cent still owed (an open stake, a pending
 * win, a decided prize, a series total) is counted as paid. Persist writes that copy,
 * PayOutstanding makes it real, and the round records compare what the player owns before and
 * after.
 */
#include "rules/machine.h"

#include <chrono>

#include "rules/numbers.h"

namespace tavvy {

// The gate's lambda captures this, so each input is weighed against the situation at the moment it
// arrives.
Machine::Machine(Controls& ui, Sound& sound, Music& music, RandomSource& random)
    : ui_(ui, [this](Input input) { return May(input); }), sound_(sound), music_(music), random_(random) {
  GameLoop& loop = ui.Loop();
  loop.onTick = [this](Timer t) { return OnTimer(t); };
  // What the player owns is in the store whenever a handler stops.
  loop.beforeSuspend = [this] {
    // Once the exit has begun its save is final, so later suspensions write nothing.
    if (!Exiting()) Persist();
  };
}

// The first flag that matches wins: exit, race, spin, gamble, series, then the views.
Phase Machine::CurrentPhase() const {
  if (Exiting()) return Phase::Exiting;
  if (race_) return Phase::Race;
  if (spinning_) return Phase::Spinning;
  if (gambleShown_) return Phase::Gamble;
  if (m.freespinmode == kSeriesInPlay || m.freespinsawarded > 0) {
    // For example, with 10 awarded, 10 used and the mode back at kNoSeries, the series reports as
    // complete rather than in play.
    const bool over = m.freespinmode == kNoSeries && m.freespinsused >= m.freespinsawarded;
    return over ? Phase::SeriesComplete : Phase::Series;
  }
  if (view_ == View::paytable) return Phase::PaytableView;
  if (view_ == View::paylines) return Phase::PaylineView;
  return Phase::Ready;
}

Situation Machine::CurrentSituation() const {
  Situation now;
  now.phase = CurrentPhase();
  now.series = m.freespinmode == kSeriesInPlay;
  now.autoplaying = m.autoplaying != kAutoplayOff;
  now.featureFrame = ui_.Visible({Ctl::jackpotframe});
  now.gambleOffered = ui_.Requested({Ctl::doublebutton});
  now.cardAwaited = gambleOpen_ && !betting_;
  now.collecting = collecting_;
  // During the race AUTO ON stays reachable only while panfreespin is visible.
  now.autoOnReachable = !race_ || ui_.Visible({Ctl::panfreespin});
  return now;
}

bool Machine::May(Input input) const { return Allows(CurrentSituation(), input); }

long long Machine::HeldApart() const {
  // The stake counts only while the gamble is open.
  long long held = gambleOpen_ ? m.atrisk : 0;
  if (m.freespinsawarded > 0) held += m.freespinwin;
  // Its series is awarded as the reels stop; the win goes to the series' total, not to bank.
  else if (winPending_ && m.outcome.scattercount >= 3) held += m.spinwin;
  return held;
}

RoundRecord Machine::Round(RoundRecord::Kind kind, Owned before) const {
  RoundRecord round;
  round.kind = kind;
  // An injected clock takes precedence; without one, the time is the system clock's whole seconds
  // since its epoch.
  round.time = clock ? clock()
                     : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  round.lines = m.linesplayed;
  round.coins = m.linebet;
  round.before = before.total;
  round.after = Holdings();
  round.held = RoundRecord::Held{before.held, HeldApart()};
  return round;
}

RoundRecord Machine::SpinRound(Owned before) const {
  const bool free = m.freespinmode == kSeriesInPlay;
  RoundRecord round = Round(free ? RoundRecord::Kind::freeSpin : RoundRecord::Kind::spin, before);
  for (int r = 1; r <= kReels; ++r) round.stops[r - 1] = m.outcome.reelstop[r];
  for (int line = 1; line <= kLines; ++line)
    if (m.winningline[line]) round.winningLines.push_back(line);
  round.scatterPay = ScatterPay(m.outcome.scattercount, m.linebet, m.linesplayed);
  round.win = m.spinwin;
  // Fewer than 3 wells award no free spins.
  round.freeSpins = m.outcome.scattercount >= 3 ? FreeSpinsAwarded(m.outcome.scattercount) : 0;
  return round;
}

void Machine::Recall(RoundRecord round) {
  // The after-values are taken again here, because they may have changed since the record was
  // built.
  round.after = Holdings();
  round.held->after = HeldApart();
  // The round is counted before onRound sees it.
  ++p.round;
  if (onRound) onRound(round);
}

Task Machine::OnTimer(Timer t) {
  // Constructed first, so its destructor resyncs the controls and persists however the handler
  // ends, including by an early co_return.
  const Turn turn(*this);
  if (Exiting()) co_return;
  switch (t) {
    case Timer::tmrtick: co_await tmrtick_Timer(); break;
    case Timer::tmrautospin: co_await tmrautospin_Timer(); break;
    case Timer::Timerwincounter: co_await Timerwincounter_Timer(); break;
    case Timer::Timerrespin: co_await Timerrespin_Timer(); break;
    // The non-task handlers run synchronously, with nothing awaited.
    case Timer::tmrdice: tmrdice_Timer(); break;
    case Timer::tmrchariot: co_await tmrchariot_Timer(); break;
    case Timer::tmrlineflash: co_await tmrlineflash_Timer(); break;
    case Timer::Timerscatters: Timerscatters_Timer(); break;
    case Timer::tmrbell: co_await tmrbell_Timer(); break;
    case Timer::tmrdecidejackpot: tmrdecidejackpot_Timer(); break;
    case Timer::tmrflashwinner: tmrflashwinner_Timer(); break;
    case Timer::Count_: break;
  }
}

Player Machine::PaidOut() const {
  Player q = p;
  if (gambleOpen_) {
    Add(q.bank, m.atrisk);
    // For example, a stake of 200 gambled from a spin win of 100 adds 200 to bank and 100 to
    // total.
    Add(q.total, static_cast<long long>(m.atrisk) - m.spinwin);
  }
  // A race already won: its prize is decided, only not yet shown paid.
  if (PrizeDecided()) PayPrize(q);
  if (winPending_) Add(q.bank, m.spinwin);
  // A series awarded and not yet collected: its whole total, awarding spin included.
  if (m.freespinsawarded > 0) Add(q.bank, m.freespinwin);
  return q;
}

void Machine::PayOutstanding() {
  // Read before the timer is stopped below, since stopping it ends PrizeDecided.
  const bool prize = PrizeDecided();
  p = PaidOut();
  if (prize) {
    ui_.StopTimer(Timer::tmrflashwinner);
    race_ = false;
  }
  // Cleared so that PaidOut cannot count the stake or the win a second time.
  gambleOpen_ = winPending_ = false;
  // Paid, the series is over: no free spin may follow.
  if (m.freespinsawarded > 0) {
    m.freespinwin = 0;
    m.freespinsawarded = m.freespinsused = 0;
    m.freespinmode = kNoSeries;
    // These timers would otherwise carry the series on.
    for (Timer t : {Timer::tmrdice, Timer::tmrchariot, Timer::Timerrespin}) ui_.StopTimer(t);
  }
}

bool Machine::PrizeDecided() const { return ui_.TimerRunning(Timer::tmrflashwinner); }

void Machine::Persist() {
  if (!persist) return;
  Player now = PaidOut();
  // Skips the write when the record equals the one last written; the defaulted == compares every
  // field, the meters included.
  if (persisted_ && now == *persisted_) return;
  persist(now);
  persisted_ = std::move(now);
}

void Machine::ShowBank() {
  ui_.SetText({Ctl::panelbank}, std::to_string(p.bank));
  // The panel shows raw cents, while the credit label shows the formatted amount.
  ui_.SetText({Ctl::Lblcredit}, Money(p.bank));
}

void Machine::ShowJackpots() {
  ui_.SetText({Ctl::lblgrand}, Money(p.grand));
  ui_.SetText({Ctl::lblmajor}, Money(p.major));
  ui_.SetText({Ctl::lblminor}, Money(p.minor));
}

std::string Machine::Money(long long cents) const { return MoneyText(cents, decimalSeparator); }

void Machine::Play(Clip c) {
  if (SoundOn()) sound_.Play(c);
}

}  // namespace tavvy

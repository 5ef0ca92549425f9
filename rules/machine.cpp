#include "machine.h"

#include "numbers.h"

namespace tavvy {

Machine::Machine(Controls& ui, Sound& sound, Music& music, RandomSource& random)
    : ui_(ui), sound_(sound), music_(music), random_(random) {}

void Machine::OnTimer(Timer t) {
  switch (t) {
    case Timer::tmrtick: tmrtick_Timer(); break;
    case Timer::tmrautospin: tmrautospin_Timer(); break;
    case Timer::Timerwincounter: Timerwincounter_Timer(); break;
    case Timer::Timerrespin: Timerrespin_Timer(); break;
    case Timer::tmrdice: tmrdice_Timer(); break;
    case Timer::tmrchariot: tmrchariot_Timer(); break;
    case Timer::tmrlineflash: tmrlineflash_Timer(); break;
    case Timer::Timerscatters: Timerscatters_Timer(); break;
    case Timer::tmrbell: tmrbell_Timer(); break;
    case Timer::tmrdecidejackpot: tmrdecidejackpot_Timer(); break;
    case Timer::tmrflashwinner: tmrflashwinner_Timer(); break;
    case Timer::Count_: break;
  }
}

void Machine::PayOutstanding() {
  if (gambleOpen_) {
    Add(p.bank, m.atrisk);
    Add(p.total, static_cast<long long>(m.atrisk) - m.spinwin);
    gambleOpen_ = false;
  }
  // A race already won: its prize is decided, only not yet shown paid.
  if (ui_.TimerRunning(Timer::tmrflashwinner)) {
    PayRacePrize();
    ui_.StopTimer(Timer::tmrflashwinner);
  }
  if (winPending_) {
    Add(p.bank, m.spinwin);
    winPending_ = false;
  }
  // An awarded series not yet collected: its whole total, awarding spin included.
  if (m.freespinsawarded > 0 && m.freespinwin > 0) {
    Add(p.bank, m.freespinwin);
    m.freespinwin = 0;
    m.freespinsawarded = m.freespinsused = 0;
    m.freespinmode = 0;
  }
}

void Machine::ShowBank() {
  ui_.SetText({Ctl::panelbank}, std::to_string(p.bank));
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

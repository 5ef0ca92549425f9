// The spin: from the spin request to the machine at rest with its win credited.
#include <optional>

#include "rules/machine.h"
#include "rules/numbers.h"
#include "rules/speeds.h"
#include "rules/words.h"

namespace tavvy {
namespace {

using C = Ctl;

// Autoplay's pause (ticks) and the win sound, by the spin's win in cents;
// what each clip sounds like is told where Clip names it.
struct WinRow {
  int upTo;
  int autoplaydelay;
  std::optional<Clip> sound;
};
constexpr WinRow kWinRows[] = {
    {0, 10, std::nullopt},
    {5, 10, Clip::RESOURCE_ID_155},
    {10, 10, Clip::RESOURCE_ID_105},
    {21, 10, Clip::RESOURCE_ID_112},
    {30, 15, Clip::RESOURCE_ID_117},
    {40, 15, Clip::RESOURCE_ID_114},
    {50, 15, Clip::RESOURCE_ID_115},
    {100, 15, Clip::RESOURCE_ID_117},
    {120, 20, Clip::RESOURCE_ID_118},
    {150, 20, Clip::RESOURCE_ID_119},
    {200, 20, Clip::RESOURCE_ID_120},
    {300, 20, Clip::RESOURCE_ID_117},
    {450, 30, Clip::RESOURCE_ID_122},
    {600, 10, Clip::RESOURCE_ID_123},
    {750, 35, Clip::RESOURCE_ID_126},
    {2000, 35, Clip::RESOURCE_ID_124},
};
constexpr WinRow kBiggestWin{0, 120, Clip::RESOURCE_ID_140};

const WinRow& WinRowFor(int spinwin) {
  for (const auto& row : kWinRows)
    if (spinwin <= row.upTo) return row;
  return kBiggestWin;
}

// The paylines button that selects a number of lines, 1..5; 0 for none.
int LinesButton(int linesplayed) {
  for (int i = 0; i < static_cast<int>(kLineSteps.size()); ++i)
    if (kLineSteps[i] == linesplayed) return i + 1;
  return 0;
}

}  // namespace

std::string Machine::Wish(bool first) {
  return first ? Translate("Status", "      Good luck") : Translate("Status", "  Good luck");
}

Task Machine::StartSpin() {
  const Turn turn(*this);
  // Besides the ready gate, the phase: no spin inside a spin, a series, a
  // gamble (it would zero the stake), a race or a view.
  if (!ui_.KeyPreview() || !May(Input::Spin)) co_return;
  spinning_ = true;
  autoplayStarted_ = m.autoplaying != kAutoplayOff;
  ui_.Resync();
  ui_.SetText({C::labwin}, Wish(true));
  ui_.SetText({C::lblwin}, " ");
  ui_.SetText({C::lbltotallast}, BetText(TotalBet(), decimalSeparator));
  ShowBank();
  m.jackpotdraw = static_cast<std::int16_t>(Draw(random_, 300));
  if (m.jackpotdraw == kRaceDrawn) {
    co_await StartJackpotFeature();
    spinning_ = false;
    co_return;
  }
  int noted = 0;
  if (m.freespinmode != kSeriesInPlay) {
    m.collectedwin = m.atrisk = m.freespinwin = 0;
    m.ticks = m.wildframe = 0;
    noted = LinesButton(m.linesplayed);
    if (p.bank < TotalBet()) {
      spinning_ = false;
      Play(Clip::RESOURCE_ID_103);
      ui_.Show({C::pannomoney}, true);
      ui_.Enable({C::coinsin}, true);
      ui_.EnableAll(C::betperline, true);
      ui_.EnableAll(C::paylines, true);
      ui_.Enable({C::btnopenmenu}, true);
      StopAutoplay();
      co_await ui_.Events();
      co_return;
    }
    ui_.Show({C::pannomoney}, false);
  }
  ui_.Enable({C::coinsin}, false);
  ui_.StopTimer(Timer::tmrlineflash);
  ui_.StopTimer(Timer::Timerscatters);
  ui_.Enable({C::doublebutton}, false);
  m.ticks = m.wildframe = 0;
  if (m.freespinmode == kNoSeries) {
    ui_.SetText({C::labwin}, Wish(false));
    ui_.SetText({C::lblwin}, " ");
    ui_.StopTimer(Timer::Timerwincounter);
    if (noted) ui_.Show({C::paylines, noted}, false);
  }
  m.outcome.scattercell.fill(0);
  m.linecells.fill(0);
  ui_.SetKeyPreview(false);
  co_await ChooseStops();
  m.keycount = 0;
  for (int k = 1; k <= kLines; ++k) ui_.Enable({C::lin, k}, false);
  if (m.autoplaying == kAutoplayOff) ui_.Enable({C::coinsin}, true);
  if (noted) ui_.Show({C::paylines, noted}, true);
  spinning_ = false;
}

// A voided outcome is replaced by a fresh draw within the same spin. Nothing
// suspends between a draw and its settlement: the round is in the books
// before anything of it is shown, and an exit at any point either finds it
// settled or never drawn.
Task Machine::ChooseStops() {
  do {
    co_await DrawOutcome();
  } while (SettleSpin() == Settled::Voided);
  co_await ShowSpin();
}

Task Machine::DrawOutcome() {
  ui_.Enable({C::doublebutton}, false);
  ui_.Show({C::pannomoney}, false);
  ui_.StopTimer(Timer::tmrlineflash);
  ui_.StopTimer(Timer::Timerscatters);
  ui_.StopTimer(Timer::tmrtick);
  m.payoutdraw = kNotDrawn;
  ClearTallies(m.outcome);
  ui_.StopTimer(Timer::Timerrespin);
  ui_.ShowAll(C::lin, true);
  m.blinkphase = 26;  // the first line-display tick after a spin is dark
  ui_.ShowAll(C::Lineflash, false);
  co_await ui_.Events();
  for (int cell = 1; cell <= kCells; ++cell) {
    ui_.Show({C::flasher, cell}, false);
    ui_.SetPicture({C::flasher, cell}, {ImageList::ImageList1, 24});
    m.outcome.wildcell[cell] = 0;
  }
  co_await ui_.Events();
  for (int r = 1; r <= kReels; ++r) TallyReel(m.outcome, r, Draw(random_, kStops));
}

void Machine::EvaluateWins() {
  m.winningline.fill(0);
  m.linecells.fill(0);
  Add(m.spinwin, ScatterPay(m.outcome.scattercount, m.linebet, m.linesplayed));
  for (int line = 1; line <= m.linesplayed && line <= kLines; ++line) {
    const LineWin win = EvaluateLine(m.outcome, line, m.linebet);
    if (win.cells == 0) continue;
    Add(m.spinwin, win.pay);
    m.winningline[line] = static_cast<std::int16_t>(line);
    m.linecells[line] = static_cast<std::int16_t>(win.cells);
  }
}

Machine::Settled Machine::SettleSpin() {
  if (p.reelspeed == 0) p.reelspeed = 1;
  if (m.freespinmode == kNoSeries) m.freespinwin = 0;
  m.ticks = m.wildframe = 0;
  m.spinwin = m.atrisk = 0;
  m.payoutdraw = kNotDrawn;
  const Owned before = Owning();
  EvaluateWins();
  if (m.spinwin > 0) m.rollstep = 1;
  if (m.freespinmode == kSeriesInPlay) {
    if (SettleFreeSpinBooks() == Settled::Voided) return Settled::Voided;
  } else {
    if (SettleBaseBooks() == Settled::Voided) return Settled::Voided;
    ShowBank();
    GrowJackpots();
  }
  // The round is settled in the history, then the store, before its reels turn.
  Recall(SpinRound(before));
  Persist();
  return Settled::Stands;
}

// What a settled spin shows: the reels, then its win.
Task Machine::ShowSpin() {
  co_await ui_.Events();
  co_await AnimateReels();
  ui_.StartTimer(Timer::tmrtick);
  if (m.freespinmode == kNoSeries) {
    const WinRow& row = WinRowFor(m.spinwin);
    m.autoplaydelay = static_cast<std::int16_t>(row.autoplaydelay);
    if (row.sound) Play(*row.sound);
    co_await ui_.Events();
  }
  if (m.outcome.scattercount >= 2) ui_.StartTimer(Timer::Timerscatters);
  if (m.outcome.scattercount >= 3) co_await AwardFreeSpins();
  if (m.spinwin > 0) ui_.StartTimer(Timer::tmrlineflash);
  if (m.freespinmode == kSeriesInPlay) {
    co_await CountFreeSpin();
    co_return;
  }
  CreditBaseSpin();
  if (m.autoplaying != kAutoplayOff && autoplayStarted_) {
    ++autoplaySpins_;
    CountTowardWinLimit(m.spinwin);
  }
  if (m.spinwin >= 1 && m.freespinsawarded == 0 && m.autoplaying == kAutoplayOff)
    ui_.Enable({C::doublebutton}, true);
}

// A free spin takes no bet; its win goes to the series total. At most two
// re-triggers stand in one series.
Machine::Settled Machine::SettleFreeSpinBooks() {
  m.retriggerflag = kNotRetriggered;
  if (m.outcome.scattercount >= 3) {
    Add(m.retriggers, 1);
    m.retriggerflag = kRetriggered;
    if (m.retriggers >= 3) {
      m.spinwin = 0;
      m.outcome.scattercount = 0;
      return Settled::Voided;
    }
  }
  const auto total = p.total;
  const auto freespinwin = m.freespinwin;
  const auto won = p.meters.won;
  Add(p.total, m.spinwin);
  if (TryAdd(m.freespinwin, m.spinwin)) p.meters.won += m.spinwin;
  if (PayoutStands()) return Settled::Stands;
  p.total = total;
  m.freespinwin = freespinwin;
  p.meters.won = won;
  m.spinwin = 0;
  m.outcome.scattercount = 0;
  if (m.retriggerflag == kRetriggered) Add(m.retriggers, -1);
  return Settled::Voided;
}

// Takes the bet; a voided outcome leaves the books as if it had never been drawn.
Machine::Settled Machine::SettleBaseBooks() {
  const Player before = p;
  m.freespinwin = 0;
  Add(p.total, m.spinwin);
  Add(p.wager, TotalBet());
  Add(p.games, 1);
  Add(p.bank, -TotalBet());
  p.meters.bet += TotalBet();
  p.meters.won += m.spinwin;
  winPending_ = true;
  if (PayoutStands()) return Settled::Stands;
  p.wager = before.wager;
  p.total = before.total;
  p.bank = before.bank;
  p.games = before.games;
  p.meters = before.meters;
  winPending_ = false;
  m.spinwin = 0;
  m.outcome.scattercount = 0;
  return Settled::Voided;
}

// An outcome paying more than twice the bet stands only 1 in machinepay times.
bool Machine::PayoutStands() {
  m.payoutdraw = static_cast<std::int16_t>(Draw(random_, p.machinepay));
  return m.payoutdraw == kBigWinStands || m.spinwin <= 2 * TotalBet();
}

void Machine::GrowJackpots() {
  struct Pool { std::int32_t* amount; int minimum; int step; };
  for (const Pool& pool : {Pool{&p.grand, 200000, 30}, Pool{&p.major, 20000, 20}, Pool{&p.minor, 2000, 10}}) {
    if (*pool.amount < pool.minimum)
      *pool.amount = pool.minimum;
    else
      Add(*pool.amount, pool.step);
  }
}

// Autoplay ends by itself: the button must read AUTO ON again, not offer to
// turn off what is already off.
void Machine::StopAutoplay() {
  m.autoplaying = kAutoplayOff;
  ui_.Show({C::autoplayoff}, false);
}

void Machine::CreditBaseSpin() {
  if (m.outcome.scattercount < 3 && winPending_) {
    Add(p.bank, m.spinwin);
    winPending_ = false;
  }
  if (m.spinwin > 0) {
    ui_.StartTimer(Timer::Timerwincounter);
    return;
  }
  ui_.SetText({C::labwin}, Translate("Status", "No Win"));
  ui_.SetText({C::lblwin}, "");
  Add(m.nowincount, 1);
  // A build without the casino advertisement never shows it (TAVVY_CASINO_AD=0).
  if (TAVVY_CASINO_AD && m.nowincount >= kPopupAfterLosses) {
    ui_.ShowWindow(Window::tavvy, false);
    ui_.ShowWindow(Window::popuptavvy, true);
    StopAutoplay();
    m.nowincount = 0;
  }
}

}  // namespace tavvy

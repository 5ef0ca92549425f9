// How the player drives the machine: lines, coins per line, credit, the
// space bar, autoplay, and the 50 ms clock that re-arms the ready gate.
#include <charconv>
#include <limits>

#include "rules/machine.h"
#include "rules/numbers.h"
#include "rules/speeds.h"
#include "rules/words.h"

namespace tavvy {
namespace {

using C = Ctl;

constexpr int kCreditPerInsert = 5000;  // $ 50
// The key code the space bar arrives with.
constexpr int kSpaceBar = 32;

std::string AutoplayNotice() {
  return Translate("Autoplay",
                   " ..............PLEASE READ.................\r"
                   " When you use this function all other Functions are\r"
                   "   unavailable to you until you turn the Autoplay OFF \r"
                   " To turn Autoplay OFF Click on the Auto On/Off button.\r"
                   "  \r"
                   "  This message will not appear again");
}

}  // namespace

// i picks a 1-based entry of kLineSteps; an index outside it, or an input May refuses, changes
// nothing. Choosing lines also starts a spin.
Task Machine::PaylinesDown(int i) {
  const Turn turn(*this);
  if (i < 1 || i > static_cast<int>(kLineSteps.size()) || !May(Input::Lines)) co_return;
  ui_.Show({C::paylines, i}, false);
  Play(Clip::RESOURCE_ID_130);
  m.linesplayed = static_cast<std::int16_t>(kLineSteps[i - 1]);
  ui_.SetText({C::lbllines}, std::to_string(m.linesplayed));
  ui_.SetText({C::lbltotallast}, BetText(TotalBet(), decimalSeparator));
  SetLineMarkers();
  ui_.ShowAll(C::flasher, false);
  co_await StartSpin();
}

// Same index check as PaylinesDown, but a new bet per line only refreshes the total bet label and
// does not spin.
void Machine::BetperlineDown(int i) {
  const Turn turn(*this);
  if (i < 1 || i > static_cast<int>(kBetSteps.size()) || !May(Input::Bet)) return;
  ui_.Show({C::betperline, i}, false);
  m.linebet = static_cast<std::int16_t>(kBetSteps[i - 1]);
  ui_.SetText({C::lbltotallast}, BetText(TotalBet(), decimalSeparator));
}

Task Machine::CoinsinDown() {
  const Turn turn(*this);
  if (!May(Input::InsertCredit)) co_return;
  ui_.Show({C::coinsin}, false);
  // During a free-spin series the button is hidden, but no credit is added.
  if (m.freespinmode != kNoSeries) co_return;
  Play(Clip::RESOURCE_ID_130);
  sound_.Stop();
  ui_.Show({C::coinsin}, false);
  co_await ui_.Events();
  // Refused whole rather than wrapped, so balance and investment stay in step.
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (p.bank <= kMax - kCreditPerInsert && p.amountinvested <= kMax - kCreditPerInsert) {
    p.bank += kCreditPerInsert;
    p.meters.in += kCreditPerInsert;
    ui_.Show({C::pannomoney}, false);
    p.amountinvested += kCreditPerInsert;
    ShowBank();
    // The round is recorded with the holdings as they stood before this credit.
    Recall(Round(RoundRecord::Kind::credit, {Holdings() - kCreditPerInsert, HeldApart()}));
    Persist();
  }
  // These controls are re-enabled whether or not the credit was accepted.
  ui_.Enable({C::btnopenmenu}, true);
  ui_.SetKeyPreview(true);
  ui_.Enable({C::autoplayon}, true);
  co_await ui_.Events();
}

Task Machine::KeyPress(int key) {
  const Turn turn(*this);
  if (!ui_.KeyPreview() || !May(Input::Key)) co_return;
  // With less in the bank than the total bet, the no-money panel shows and the key is dropped.
  if (p.bank < TotalBet()) {
    Play(Clip::RESOURCE_ID_103);
    ui_.Show({C::pannomoney}, true);
    ui_.Focus(Window::tavvy);
    co_return;
  }
  if (!ui_.Visible({C::panfreespin}) || m.autoplaying != kAutoplayOff) key = 0;  // swallowed
  // Only the first key since keycount was last reset goes on; it is reset after a space-bar spin
  // ends and when autoplay turns off, so keys pressed during a spin are dropped.
  Add(m.keycount, 1);
  if (m.keycount > 1) co_return;
  if (key == kSpaceBar) {
    co_await StartSpin();
    m.keycount = 0;
  }
  ui_.Enable({C::autoplayon}, true);
  // Closes the ready gate; tmrtick reopens it on its next tick.
  ui_.SetKeyPreview(false);
}

Task Machine::AutoplayOnDown() {
  const Turn turn(*this);
  if (!May(Input::AutoOn)) co_return;
  ui_.Show({C::autoplayon}, false);
  m.autoplaydelay = kAutoplayStartDelay;
  if (notice) {
    const std::string stored = notice->Read();
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    // Only a non-empty text that parses whole as a number replaces the in-memory flag; otherwise
    // the current value stands.
    if (error == std::errc() && end == stored.data() + stored.size() && !stored.empty())
      m.autoplaynotice = value;
  }
  // The notice shows only while due, then is marked dealt with and written back, so it appears
  // once.
  if (m.autoplaynotice == kNoticeDue) co_await ui_.Inform("TavvySlots", AutoplayNotice());
  m.autoplaynotice = kNoticeDealtWith;
  if (notice) notice->Write(std::to_string(kNoticeDealtWith));
  ui_.StartTimer(Timer::tmrautospin);
  m.autoplaying = kAutoplayOn;
  // The starting holdings and spin count against which the loss and spin limits are measured.
  autoplayFrom_ = Holdings();
  autoplaySpins_ = 0;
  autoplayLimitMet_.clear();
  ui_.EnableAll(C::paylines, false);
  ui_.EnableAll(C::betperline, false);
  ui_.Enable({C::btnopenmenu}, false);
  co_await StartSpin();
  co_await ui_.Events();
}

Task Machine::AutoplayOffDown() {
  const Turn turn(*this);
  ui_.Show({C::autoplayoff}, false);
  // Off before the events run: a key that comes with the press is the
  // player's own, and a key swallowed by autoplay before it counts no more.
  m.autoplaying = kAutoplayOff;
  m.keycount = 0;
  ui_.SetKeyPreview(true);
  co_await ui_.Events();
  // Controls come back and the autospin timer stops only after the pending events have run.
  ui_.Enable({C::btnstartall}, true);
  ui_.EnableAll(C::betperline, true);
  ui_.EnableAll(C::paylines, true);
  ui_.Enable({C::coinsin}, true);
  ui_.StopTimer(Timer::tmrautospin);
  ui_.SetKeyPreview(true);
  ui_.Enable({C::btnopenmenu}, true);
}

// Each tick, by default every 50 ms, counts toward the autoplay delay and refreshes the jackpot
// labels.
Task Machine::tmrtick_Timer() {
  ui_.Show({C::autoplayon}, true);
  ui_.SetKeyPreview(true);
  Add(m.ticks, 1);
  ShowJackpots();
  co_await ui_.Events();
}

Task Machine::tmrautospin_Timer() {
  // Autoplay waits until the ticks reach autoplaydelay; resetting them below makes every later
  // spin wait out the delay again.
  if (m.autoplaying == kAutoplayOff || m.ticks < m.autoplaydelay) co_return;
  if (const std::string why = AutoplayLimitReached(); !why.empty()) {
    co_await AutoplayOffDown();
    ui_.Show({C::autoplayon}, true);  // as AUTO OFF's release would
    co_await ui_.Notify(why);
    co_return;
  }
  m.ticks = 0;
  co_await StartSpin();
}

Task Machine::RealityCheck(std::string text) { co_await ui_.Notify(text); }

// Joins the set limits with "; ", for example "after 1 spin; once the balance falls by …"; empty
// when no limit is set.
std::string Machine::AutoplayLimits() const {
  std::string limits;
  const auto add = [&limits](const std::string& limit) { limits += (limits.empty() ? "" : "; ") + limit; };
  // One message for each English form of a count: English keeps its own choice.
  if (p.autostopspins > 0)
    add(Arg(p.autostopspins == 1 ? Translate("Autoplay", "after %1 spin") : Translate("Autoplay", "after %1 spins"),
            p.autostopspins));
  const auto money = [this](long long cents) { return MoneyText(cents, decimalSeparator); };
  if (p.autostoploss > 0) add(Arg(Translate("Autoplay", "once the balance falls by %1"), money(p.autostoploss)));
  if (p.autostopwin > 0) add(Arg(Translate("Autoplay", "after a win above %1"), money(p.autostopwin)));
  if (p.autostopseries != kPlayOnSeries) add(Translate("Autoplay", "when free spins are won"));
  return limits;
}

// Keeps only the first win above the limit while autoplay runs; AutoplayLimitReached reports it at
// the next autoplay tick.
void Machine::CountTowardWinLimit(long long win) {
  if (m.autoplaying != kAutoplayOff && autoplayStarted_ && p.autostopwin > 0 && win > p.autostopwin &&
      autoplayLimitMet_.empty())
    autoplayLimitMet_ =
        Arg(Arg(Translate("Autoplay", "Autoplay stopped after a single win of %1, above your limit of %2."),
                MoneyText(win, decimalSeparator)),
            MoneyText(p.autostopwin, decimalSeparator));
}

// The win message comes first, then the spin count, then the loss. Example: starting from 10000
// and now at 7000 with a loss limit of 3000, the fall of 3000 stops autoplay.
std::string Machine::AutoplayLimitReached() const {
  if (!autoplayLimitMet_.empty()) return autoplayLimitMet_;
  if (p.autostopspins > 0 && autoplaySpins_ >= p.autostopspins)
    return Arg(autoplaySpins_ == 1 ? Translate("Autoplay", "Autoplay stopped after %1 spin, the limit you set.")
                                   : Translate("Autoplay", "Autoplay stopped after %1 spins, the limit you set."),
               autoplaySpins_);
  if (const long long fall = autoplayFrom_ - Holdings(); p.autostoploss > 0 && fall >= p.autostoploss)
    return Arg(Arg(Translate("Autoplay", "Autoplay stopped: the balance fell by %1 since it began, "
                                         "reaching your limit of %2."),
                   MoneyText(fall, decimalSeparator)),
               MoneyText(p.autostoploss, decimalSeparator));
  return {};
}

// Every marker up to kLines first gets its own picture k, and marker 26 gets picture 1. Markers
// above linesplayed then get picture 25 + k: with 10 lines, marker 11 shows picture 36.
void Machine::SetLineMarkers() {
  for (int k = 1; k <= kLines; ++k) ui_.SetPicture({C::lin, k}, {ImageList::linepics, k});
  ui_.SetPicture({C::lin, 26}, {ImageList::linepics, 1});
  for (int k = m.linesplayed + 1; k <= kLines; ++k) ui_.SetPicture({C::lin, k}, {ImageList::linepics, 25 + k});
}

}  // namespace tavvy

#include "rules/gate.h"

#include <array>

namespace tavvy {
namespace {

using P = Phase;

constexpr std::uint16_t Bit(Phase p) { return static_cast<std::uint16_t>(1u << static_cast<int>(p)); }
template <class... Ps>
constexpr std::uint16_t In(Ps... phases) {
  return (Bit(phases) | ...);
}
constexpr std::uint16_t kAlways = (1u << kPhases) - 1;

// The phases in which each input may act, in the order of Input. A bet or
// lines change inside a spin, a series or a race would change what is paid
// for a stake already taken; a player change needs every cent in bank.
constexpr std::array<std::uint16_t, kInputs> kAllowed{
    In(P::Ready),                                          // Spin
    In(P::Ready),                                          // Key
    In(P::Ready, P::Gamble),                               // Lines
    In(P::Ready, P::Gamble),                               // Bet
    In(P::Ready, P::Race, P::PaylineView, P::PaytableView),  // InsertCredit
    In(P::Ready, P::Spinning, P::Race),                    // AutoOn
    kAlways,                                               // AutoOff
    In(P::SeriesComplete),                                 // TakeWin
    In(P::Ready),                                          // OpenGamble
    In(P::Gamble),                                         // CardBet
    In(P::Gamble),                                         // CollectGamble
    In(P::Ready, P::Spinning, P::PaylineView),             // SideMenu: only EXIT acts in a spin
    In(P::Ready, P::PaylineView),                          // About
    In(P::Ready, P::PaylineView),                          // PaylineView
    In(P::Ready, P::PaylineView),                          // PaytableView
    In(P::PaylineView),                                    // ReturnToGame
    In(P::PaytableView),                                   // ExitPays
    In(P::Ready, P::Spinning),                             // Options
    In(P::PaylineView),                                    // LineHover
    In(P::Ready, P::PaylineView, P::PaytableView),         // ChangePlayer
};

constexpr std::array<std::string_view, kPhases> kPhaseNames{
    "ready", "spinning", "series", "series complete", "gamble", "race", "payline view", "pay-table view", "exiting"};

constexpr std::array<std::string_view, kInputs> kInputNames{
    "spin",      "key",       "lines",          "bet",       "insert credit", "auto on",
    "auto off",  "take win",  "open gamble",    "card bet",  "collect gamble", "side menu",
    "about",     "payline view", "pay-table view", "return to game", "exit pays", "options",
    "line hover", "change player"};

}  // namespace

bool Allows(Phase phase, Input input) {
  return (kAllowed[static_cast<int>(input)] & Bit(phase)) != 0;
}

std::string_view PhaseName(Phase phase) { return kPhaseNames[static_cast<int>(phase)]; }
std::string_view InputName(Input input) { return kInputNames[static_cast<int>(input)]; }

namespace {

using C = Ctl;

struct Gated {
  Ctl control;
  Input input;
};
// The controls through which each input reaches the machine.
constexpr Gated kGated[] = {
    {C::coinsin, Input::InsertCredit},   {C::betperline, Input::Bet},
    {C::paylines, Input::Lines},         {C::autoplayon, Input::AutoOn},
    {C::btnopenmenu, Input::Options},    {C::doublebutton, Input::OpenGamble},
    {C::takewin, Input::TakeWin},        {C::betred, Input::CardBet},
    {C::betblack, Input::CardBet},       {C::suitbet, Input::CardBet},
    {C::cancelbet, Input::CollectGamble}, {C::about, Input::About},
    {C::mnuviewpaytable, Input::PaytableView}, {C::viewpaylines, Input::PaylineView},
    {C::Btnreturn2game, Input::ReturnToGame},  {C::btnunloadpays, Input::ExitPays},
    {C::lin, Input::LineHover},
};

const Gated* GateOf(ControlRef c) {
  // lin(26) draws line 1 at any time; only the markers of the payline view are gated.
  if (c.id == C::lin && c.index == 26) return nullptr;
  for (const Gated& g : kGated)
    if (g.control == c.id) return &g;
  return nullptr;
}

template <class F>
void ForEachIndex(Ctl id, F f) {
  const IndexRange range = IndexesOf(id);
  for (int i = range.first == 0 && range.last > 0 ? 1 : range.first; i <= range.last; ++i) f(ControlRef{id, i});
}

}  // namespace

GatedControls::GatedControls(Controls& inner, std::function<bool(Input)> may)
    : inner_(inner), may_(std::move(may)) {
  for (auto& row : requested_) row.fill(true);
}

bool GatedControls::Requested(ControlRef c) const { return requested_[static_cast<int>(c.id)][c.index]; }

void GatedControls::Enable(ControlRef c, bool enabled) {
  const Gated* gate = GateOf(c);
  if (!gate) {
    inner_.Enable(c, enabled);
    return;
  }
  requested_[static_cast<int>(c.id)][c.index] = enabled;
  Apply(c, gate->input);
}

void GatedControls::Apply(ControlRef c, Input input) {
  inner_.Enable(c, requested_[static_cast<int>(c.id)][c.index] && may_(input));
}

void GatedControls::Resync() {
  for (const Gated& g : kGated)
    ForEachIndex(g.control, [&](ControlRef c) {
      if (GateOf(c)) Apply(c, g.input);
    });
  if (!may_(Input::SideMenu)) inner_.Show({C::menupic}, false);
  if (follow) follow();
}

}  // namespace tavvy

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

// What an input needs of the machine beyond its phase.
enum Need : std::uint8_t {
  kNeedNothing = 0,
  kNeedNoSeries = 1,        // no free spin is in play
  kNeedNoAutoplay = 2,      // autoplay plays for the player who switched it on, with their limits
  kNeedNoFeature = 4,       // no feature's frame is up
  kNeedOffered = 8,         // GAMBLE was lit for the win in hand
  kNeedCardAwaited = 16,    // the gamble is open and not deciding a card already
  kNeedNotCollecting = 32,  // TAKE WIN counts once
  kNeedAutoOnShown = 64,    // AUTO ON answers until the race's bell hides its panel
};

struct Rule {
  std::uint16_t phases;
  std::uint8_t needs;
};

// When each input may act, in the order of Input. A bet or lines change
// inside a spin, a series or a race would change what is paid for a stake
// already taken; a player change needs every cent in bank; the menu and what
// it leads to are not offered while autoplay runs.
constexpr std::array<Rule, kInputs> kRules{{
    {In(P::Ready), kNeedNothing},                                           // Spin
    {In(P::Ready), kNeedNoSeries},                                          // Key
    {In(P::Ready, P::Gamble), kNeedNothing},                                // Lines
    {In(P::Ready, P::Gamble), kNeedNothing},                                // Bet
    {In(P::Ready, P::Race, P::PaylineView, P::PaytableView), kNeedNothing}, // InsertCredit
    {In(P::Ready, P::Spinning, P::Race), kNeedAutoOnShown},                 // AutoOn
    {kAlways, kNeedNothing},                                                // AutoOff
    {In(P::SeriesComplete), kNeedNotCollecting},                            // TakeWin
    {In(P::Ready), kNeedOffered},                                           // OpenGamble
    {In(P::Gamble), kNeedCardAwaited},                                      // CardBet
    {In(P::Gamble), kNeedCardAwaited},                                      // CollectGamble
    {In(P::Ready, P::Spinning, P::PaylineView), kNeedNoSeries | kNeedNoAutoplay | kNeedNoFeature},  // SideMenu: only EXIT acts in a spin
    {In(P::Ready, P::PaylineView), kNeedNoSeries | kNeedNoAutoplay},        // About
    {In(P::Ready, P::PaylineView), kNeedNoAutoplay},                        // PaylineView
    {In(P::Ready, P::PaylineView), kNeedNoSeries | kNeedNoAutoplay},        // PaytableView
    {In(P::PaylineView), kNeedNothing},                                     // ReturnToGame
    {In(P::PaytableView), kNeedNothing},                                    // ExitPays
    {In(P::Ready, P::Spinning), kNeedNoSeries},                             // Options
    {In(P::PaylineView), kNeedNothing},                                     // LineHover
    {In(P::Ready, P::PaylineView, P::PaytableView), kNeedNoAutoplay},       // ChangePlayer
}};

std::uint8_t Unmet(const Situation& now) {
  std::uint8_t unmet = kNeedNothing;
  if (now.series) unmet |= kNeedNoSeries;
  if (now.autoplaying) unmet |= kNeedNoAutoplay;
  if (now.featureFrame) unmet |= kNeedNoFeature;
  if (!now.gambleOffered) unmet |= kNeedOffered;
  if (!now.cardAwaited) unmet |= kNeedCardAwaited;
  if (now.collecting) unmet |= kNeedNotCollecting;
  if (!now.autoOnReachable) unmet |= kNeedAutoOnShown;
  return unmet;
}

constexpr std::array<std::string_view, kPhases> kPhaseNames{
    "ready", "spinning", "series", "series complete", "gamble", "race", "payline view", "pay-table view", "exiting"};

constexpr std::array<std::string_view, kInputs> kInputNames{
    "spin",      "key",       "lines",          "bet",       "insert credit", "auto on",
    "auto off",  "take win",  "open gamble",    "card bet",  "collect gamble", "side menu",
    "about",     "payline view", "pay-table view", "return to game", "exit pays", "options",
    "line hover", "change player"};

}  // namespace

bool Allows(Phase phase, Input input) {
  return (kRules[static_cast<int>(input)].phases & Bit(phase)) != 0;
}

bool Allows(const Situation& now, Input input) {
  return Allows(now.phase, input) && (kRules[static_cast<int>(input)].needs & Unmet(now)) == 0;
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

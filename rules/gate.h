// The machine's phase, and the one table that says which of the player's
// inputs may act in each. Every handler asks it first, and the controls the
// player can reach follow it, so an input that arrives out of turn (a click
// queued behind a spin, a button left live by another window) meets the same
// answer wherever it comes from.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "rules/controls.h"

namespace tavvy {

enum class Phase : std::uint8_t {
  Ready,           // at rest: every cent the player owns is in bank
  Spinning,        // a base-game spin, from its request until the reels rest
  Series,          // free spins awarded, announced or playing
  SeriesComplete,  // the series is over; its total waits for TAKE WIN
  Gamble,          // a stake is out of bank, or the lost card is on view
  Race,            // the jackpot feature, from the bell to the prize
  PaylineView,
  PaytableView,
  Exiting,         // the game is ending: what it saves is final
  Count_
};
inline constexpr int kPhases = static_cast<int>(Phase::Count_);

enum class Input : std::uint8_t {
  Spin,          // the spin request itself
  Key,           // a key press reaching the machine
  Lines,         // PLAY n LINES
  Bet,           // BET n
  InsertCredit,
  AutoOn,
  AutoOff,
  TakeWin,
  OpenGamble,
  CardBet,       // red, black or a suit
  CollectGamble,
  SideMenu,
  About,
  PaylineView,
  PaytableView,
  ReturnToGame,  // out of the payline view
  ExitPays,      // out of the pay-table view
  Options,
  LineHover,     // a marker of lines 1 to 25 drawing its line
  ChangePlayer,  // another slot, or the current player's details deleted
  Count_
};
inline constexpr int kInputs = static_cast<int>(Input::Count_);

// What, beside its phase, the machine's state says about an input.
struct Situation {
  Phase phase = Phase::Ready;
  bool series = false;          // free spins in play, their reels included
  bool autoplaying = false;
  bool featureFrame = false;    // the frame of the gamble, the race or a series is up
  bool gambleOffered = false;   // the handlers lit GAMBLE for the win in hand
  bool cardAwaited = false;     // the gamble is open and no card bet is being decided
  bool collecting = false;      // TAKE WIN is counting the total into bank
  bool autoOnReachable = true;  // false from the race's bell: the panel holding AUTO ON is hidden
};

// The one answer to whether an input may act now.
bool Allows(const Situation& now, Input input);
// Its phase column alone: the phases in which the input may act at all.
bool Allows(Phase phase, Input input);
std::string_view PhaseName(Phase phase);
std::string_view InputName(Input input);


// The named controls as the machine drives them: a control that the
// player's inputs reach is enabled only while the phase lets its input act,
// whatever the handlers ask; what they asked is kept and comes back when the
// phase allows it again. The menu closes outside the phases that offer it.
class GatedControls final : public Controls {
 public:
  GatedControls(Controls& inner, std::function<bool(Input)> may);

  // What the handlers last asked of a control's enabled state.
  bool Requested(ControlRef c) const;
  // Brings every gated control in line with the phase now.
  void Resync();
  // Called after every resync, for controls of other windows that follow the
  // phase too.
  std::function<void()> follow;

  void Show(ControlRef c, bool visible) override { inner_.Show(c, visible); }
  bool Visible(ControlRef c) const override { return inner_.Visible(c); }
  void Enable(ControlRef c, bool enabled) override;
  void SetText(ControlRef c, const std::string& text) override { inner_.SetText(c, text); }
  void SetTextColor(ControlRef c, Rgb colour) override { inner_.SetTextColor(c, colour); }
  void SetPicture(ControlRef c, ImageRef image) override { inner_.SetPicture(c, image); }
  void Move(ControlRef c, int left, int top) override { inner_.Move(c, left, top); }
  void SetTop(ControlRef c, int top) override { inner_.SetTop(c, top); }
  void SetLine(ControlRef c, Segment s, Rgb colour) override { inner_.SetLine(c, s, colour); }
  void Focus(Window w) override { inner_.Focus(w); }
  void SetKeyPreview(bool on) override { inner_.SetKeyPreview(on); }
  bool KeyPreview() const override { return inner_.KeyPreview(); }
  GameLoop& Loop() const override { return inner_.Loop(); }
  void PresentFrame() override { inner_.PresentFrame(); }
  void ShowWindow(Window w, bool visible) override { inner_.ShowWindow(w, visible); }
  void SetCaption(Window w, const std::string& caption) override { inner_.SetCaption(w, caption); }
  void Centre(Window w) override { inner_.Centre(w); }
  void SetBusyPointer(bool busy) override { inner_.SetBusyPointer(busy); }
  bool ShowInformation(const std::string& title, const std::string& text) override {
    return inner_.ShowInformation(title, text);
  }
  bool ShowNotice(const std::string& text) override { return inner_.ShowNotice(text); }

 private:
  static constexpr int kSlots = 27;  // the largest control array, lin, runs to 26
  void Apply(ControlRef c, Input input);

  Controls& inner_;
  std::function<bool(Input)> may_;
  std::array<std::array<bool, kSlots>, kControlKinds> requested_;
};

}  // namespace tavvy

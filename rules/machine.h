// The machine: its state, and the handlers of the main window's events and
// timers. Every widget step goes through Controls, in the designed order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "loop/task.h"
#include "rules/controls.h"
#include "rules/flags.h"
#include "rules/gate.h"
#include "rules/outcome.h"
#include "rules/random.h"
#include "rules/recall.h"
#include "rules/sound.h"
#include "rules/tables.h"

namespace tavvy {

// The machine's meters for one player, as regulated machines keep them:
// what was put in, bet, won (a gamble's result included) and paid by the
// jackpot feature since the balance stood at `opening`. What the player holds
// always equals Expected().
struct Meters {
  long long opening = 0;
  long long in = 0;
  long long bet = 0;
  long long won = 0;
  long long jackpots = 0;
  long long Expected() const { return opening + in - bet + won + jackpots; }
  friend bool operator==(const Meters&, const Meters&) = default;
};

// The current player's record and the jackpot amounts stored beside it.
struct Player {
  std::int16_t howmanyspins = 0;
  std::int16_t soundonoff = 0;   // kSoundOn or kSoundOff
  std::int16_t machinepay = 0;   // payout level: 3, 5 or 6
  std::int16_t winroll = 0;      // kWinCounterOn or kWinCounterOff
  std::int16_t reelspeed = 0;    // 1, 2, 4, 8 or 10
  std::int32_t amountinvested = 0;
  std::int32_t wager = 0;
  std::int32_t total = 0;
  std::int32_t bank = 0;
  std::int32_t games = 0;
  std::string currentplayer;
  std::int16_t grandwon = 0;
  std::int16_t majorwon = 0;
  std::int16_t minorwon = 0;
  std::int32_t jackpotbank = 0;
  std::int32_t grand = 0;
  std::int32_t major = 0;
  std::int32_t minor = 0;
  // Where autoplay stops by itself, as the player set it; 0 never.
  std::int16_t autostopspins = 0;   // after this many spins
  std::int32_t autostoploss = 0;    // once the balance has fallen this far (cents) since autoplay began
  std::int32_t autostopwin = 0;     // after a single win above this (cents)
  std::int16_t autostopseries = 0;  // kStopOnSeries: once free spins are won
  // Minutes between reality checks of the sitting; 0 never.
  std::int16_t realitycheck = 0;
  // Rounds played on the slot: the history holds each by its number.
  std::int64_t round = 0;
  Meters meters;
  friend bool operator==(const Player&, const Player&) = default;
};

// The main window's game variables; the coded values of their flags are in
// rules/flags.h.
struct MachineState {
  std::int16_t linesplayed = 25;
  std::int16_t linebet = 1;
  std::int32_t spinwin = 0;
  std::int32_t freespinwin = 0;
  Outcome outcome;  // reelstop, reeltop, scattercount, scattercell, wildcell, linetally
  std::array<std::int16_t, kLines + 1> winningline{};
  std::array<std::int16_t, kLines + 1> linecells{};
  // free spins
  std::int16_t freespinmode = 0;  // kSeriesInPlay or kNoSeries
  std::int16_t freespinsawarded = 0;
  std::int16_t freespinsused = 0;
  std::int16_t retriggers = 0;
  std::int16_t retriggerflag = 0;  // kRetriggered or kNotRetriggered
  // jackpot feature
  std::int16_t jackpotdraw = 0;  // kRaceDrawn starts the race
  std::int16_t raceframe = 0;
  std::int16_t flashphase = 0;
  std::int16_t flashticks = 0;
  std::array<double, 11> horseleft{};  // twips; horses 1..10
  // gamble
  std::int32_t atrisk = 0;
  std::int16_t gamblecount = 0;
  // win counter
  std::int32_t wincount = 0;
  std::int16_t rollstep = 0;
  std::int32_t collectedwin = 0;
  // winning-line display and scatter flash
  std::int16_t showline = 0;
  std::int16_t lineticks = 0;
  std::int16_t blinkphase = 0;
  std::int16_t wildframe = 0;
  std::int16_t scatterframe = 0;
  // bet controls, keyboard and autoplay
  std::int16_t autoplaying = 0;  // kAutoplayOn or kAutoplayOff
  std::int16_t autoplaydelay = 0;
  std::int16_t ticks = 0;
  std::int16_t keycount = 0;
  std::int16_t autoplaynotice = 0;  // kNoticeDue or kNoticeDealtWith
  // globals of the run
  std::int16_t payoutdraw = 0;  // kBigWinStands lets a big win stand
  std::int16_t nowincount = 0;
  std::int32_t lastjackpot = 0;
  std::string playerslot = "1";
};

// The one notice-flag key that the autoplay button reads and writes.
class NoticeFlag {
 public:
  virtual ~NoticeFlag() = default;
  virtual std::string Read() = 0;            // empty when absent
  virtual void Write(const std::string&) = 0;  // failures ignored
};

// How far the game's exit has gone: the one state every part of the game asks.
enum class ExitStage : std::uint8_t {
  playing,
  saving,  // begun: no input acts, and what it saves is final
  down,    // the window is taken down or the game destroyed
};

class Machine {
 public:
  Machine(Controls& ui, Sound& sound, Music& music, RandomSource& random);

  Player p;
  MachineState m;
  char decimalSeparator = '.';
  NoticeFlag* notice = nullptr;

  int TotalBet() const { return m.linebet * m.linesplayed; }
  bool SoundOn() const { return p.soundonoff == kSoundOn; }

  // The controls as the handlers drive them, through the gate; whatever
  // else touches the main window's controls (start-up, activation, the
  // options window) goes through here too.
  GatedControls& Ui() { return ui_; }
  Phase CurrentPhase() const;
  // Whether the phase, and what is on offer, lets an input act now.
  bool May(Input input) const;
  // What the gate weighs beside the phase.
  Situation CurrentSituation() const;
  // Every cent the player owns: bank, an open stake, a settled win not yet
  // credited, a decided race prize and the total of a series not yet
  // collected; the bank of the paid-out record.
  long long Holdings() const { return PaidOut().bank; }
  // Of Holdings(), what the credit meter does not show once the round in
  // hand has played out: an open gamble's stake, and the total of a series
  // not yet collected, the win of the spin that awards it included.
  long long HeldApart() const;
  // The exit has begun: no input of the player acts any more, so nothing
  // changes the books after they are saved.
  void BeginExit() {
    if (exit_ == ExitStage::playing) exit_ = ExitStage::saving;
  }
  // The window is taken down, or the game destroyed: nothing comes back.
  void EndExit() { exit_ = ExitStage::down; }
  bool Exiting() const { return exit_ != ExitStage::playing; }
  bool Down() const { return exit_ == ExitStage::down; }

  // An input of the player, or of the window: it runs on the machine's loop,
  // now if nothing else runs, otherwise at the next pending-events point.
  // Once the exit has begun, nothing more reaches the machine.
  void Fire(Task handler) {
    if (!Exiting()) ui_.Loop().Fire(std::move(handler));
  }
  void Fire(std::function<void()> action) {
    if (!Exiting()) ui_.Loop().Fire(std::move(action));
  }

  // The handlers that may suspend are tasks: Fire them, or await them from
  // another handler.

  // The reality check the player asked for: a notice of the sitting so far.
  // Autoplay, and all else of the game, waits until it is acknowledged.
  Task RealityCheck(std::string text);
  // Some limit on autoplay is set, in words ("after 50 spins; ..."); empty when none.
  std::string AutoplayLimits() const;
  // What WIN wishes as a spin starts (a spin of its own, or a free spin's
  // second wish), and what the gamble's label says of a lost card: a reader
  // announces neither as a result.
  static std::string Wish(bool first);
  static std::string LostCard();

  // The spin: the Click of btnstartall.
  Task StartSpin();
  Task ChooseStops();
  void EvaluateWins();
  Task AnimateReels();

  // Timer ticks, dispatched by name.
  Task OnTimer(Timer t);

  // Bet controls, keyboard and autoplay.
  Task PaylinesDown(int i);
  void BetperlineDown(int i);
  Task CoinsinDown();
  Task KeyPress(int key);
  Task AutoplayOnDown();
  Task AutoplayOffDown();
  // Collecting a free-spin total: the Click of takewin.
  Task TakeWin();

  // The side menu (pointer over MENU; released on MENU or moved over the
  // bare window), ABOUT and the OPTIONS button.
  void OpenSideMenu();
  void CloseSideMenu();
  void AboutClick();
  void BtnopenmenuDown();

  // The gamble: opened by the mouse-down of doublebutton; bets on red or
  // black, or on suit k (1 hearts, 2 clubs, 3 diamonds, 4 spades); collect.
  Task DoublebuttonDown();
  Task BetColour(bool red);
  Task BetSuit(int k);
  void CancelbetClick();
  bool GambleOpen() const { return gambleOpen_; }
  // From the bell to the prize of the jackpot feature.
  bool Racing() const { return race_; }

  // The payline and pay-table views; hovering a line marker draws its line.
  void LinMouseMove(int k);
  Task ViewpaylinesClick();
  void Btnreturn2gameClick();
  void MnuviewpaytableClick();
  void BtnunloadpaysClick();

  // The current player's record with everything that belongs to the player
  // but is not in bank yet paid in: an open stake, a settled win, a decided
  // race prize, a series total. It is what an exit saves, and what the store
  // holds after every change, so an interruption at any moment costs nothing.
  Player PaidOut() const;
  // Pays it in for real; an exit calls it before saving.
  void PayOutstanding();
  // Writes the paid-out record through `persist` whenever it has changed.
  // Handlers call it as they end, and a spin before its reels turn.
  void Persist();
  std::function<void(const Player&)> persist;
  // Every round, once its outcome is in the store.
  std::function<void(const RoundRecord&)> onRound;
  // Seconds since 1970 for the rounds' times; the system clock by default.
  std::function<std::int64_t()> clock;

  // Display helpers shared by the handlers.
  void ShowBank();
  void ShowJackpots();
  void SetLineMarkers();
  std::string Money(long long cents) const;

 private:
  enum class Settled { Stands, Voided };
  enum class Wager { red, black, suit };
  enum class View { none, paylines, paytable };
  // Opens every handler: when the handler ends, the controls follow the
  // phase it left the machine in.
  class Turn;

  Task DrawOutcome();
  Settled SettleSpin();
  Task ShowSpin();
  Settled SettleFreeSpinBooks();
  Settled SettleBaseBooks();
  bool PayoutStands();
  void GrowJackpots();
  Task AwardFreeSpins();
  Task CountFreeSpin();
  void CreditBaseSpin();
  void StopAutoplay();
  // Why autoplay must end now, as the player is told; empty while no limit
  // the player set is reached. It ends as AUTO OFF ends it.
  std::string AutoplayLimitReached() const;
  // A single win (a spin's, a free-spin series', a race prize) above the
  // player's limit ends autoplay; only what autoplay itself played counts.
  void CountTowardWinLimit(long long win);
  Task EndOfSeries();
  Task CollectSeries();
  Task StartJackpotFeature();
  void Play(Clip c);
  Task Bet(Wager wager, int suit);
  void AddToHistory(int card);
  void ShowStakeTexts();
  Task CloseLostGamble();
  void HideGamble();
  void ReopenAfterGamble();
  // Hides the winning-line display's segments and brings back every marker,
  // before a frame covers the reels.
  void ClearLineDisplay();
  // What the player owns as a round begins: in all, and held apart from the meter.
  struct Owned {
    long long total;
    long long held;
  };
  Owned Owning() const { return {Holdings(), HeldApart()}; }
  // A round as the rules see it now, and its record handed on with what the
  // player owns as it is.
  RoundRecord Round(RoundRecord::Kind kind, Owned before) const;
  RoundRecord SpinRound(Owned before) const;
  // Counted in p.round and handed on before the store is written, so the
  // history has every round the store counts.
  void Recall(RoundRecord round);

  Task tmrtick_Timer();
  Task tmrautospin_Timer();
  Task Timerwincounter_Timer();
  Task Timerrespin_Timer();
  void tmrdice_Timer();
  Task tmrchariot_Timer();
  Task tmrbell_Timer();
  void tmrdecidejackpot_Timer();
  void tmrflashwinner_Timer();
  void PayRacePrize();
  int PayPrize(Player& q) const;
  bool PrizeDecided() const;
  Task tmrlineflash_Timer();
  void Timerscatters_Timer();

  GatedControls ui_;
  Sound& sound_;
  Music& music_;
  RandomSource& random_;
  // Set from the moment a base-game spin's bet is taken until its win is
  // credited to bank or moved to freespinwin.
  bool winPending_ = false;
  // From the moment a gamble takes its stake from bank until it is lost or
  // collected: the stake belongs to the player meanwhile.
  bool gambleOpen_ = false;
  // The phase's own marks: a base-game spin in flight, the jackpot feature
  // from its bell to its prize, the gamble screen up (a lost card included),
  // a card bet being decided, a series total being collected, a view open.
  ExitStage exit_ = ExitStage::playing;
  bool spinning_ = false;
  bool race_ = false;
  bool gambleShown_ = false;
  bool betting_ = false;
  bool collecting_ = false;
  View view_ = View::none;
  // Autoplay since it was switched on: what the player owned then, spins
  // played, why a limit met ends it. A spin (or race) counts only when
  // autoplay started it: AUTO ON pressed during a manual spin leaves that one out.
  long long autoplayFrom_ = 0;
  int autoplaySpins_ = 0;
  std::string autoplayLimitMet_;
  bool autoplayStarted_ = false;
  // What Persist last wrote.
  std::optional<Player> persisted_;
};

class Machine::Turn {
 public:
  explicit Turn(Machine& machine) : machine_(machine) {}
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  // A handler abandoned by the exit ends here too: the exit's save is final.
  ~Turn() {
    if (machine_.Exiting()) return;
    machine_.ui_.Resync();
    machine_.Persist();
  }

 private:
  Machine& machine_;
};

}  // namespace tavvy

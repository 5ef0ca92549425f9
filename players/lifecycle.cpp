#include "players/lifecycle.h"

#include <QCoreApplication>

#include "rules/numbers.h"

namespace tavvy {
namespace {

// Seven blanks, as the caption has always had them.
std::string Caption() { return QCoreApplication::translate("Player", "Current Player       ").toStdString(); }

// A speed of 0 would never stop the reels.
void FixReelSpeed(Player& p) {
  if (p.reelspeed == 0) p.reelspeed = 1;
}

// The win on offer belongs to the balance it was paid into: once that is
// another player's, or gone, there is nothing left to gamble.
void WithdrawOffer(Machine& machine) {
  machine.Ui().Enable({Ctl::doublebutton}, false);
  machine.m.collectedwin = 0;
}

}  // namespace

void SaveCurrent(GameContext& game, SaveKind kind) {
  SavePlayer(game.store, SlotOf(game.machine.m.playerslot), game.machine.PaidOut(), kind);
}

void StartUp(GameContext& game) {
  Machine& machine = game.machine;
  Player& p = machine.p;
  Controls& ui = game.ui;
  machine.notice = &game.noticeFlag;
  machine.persist = [&game](const Player& record) {
    SavePlayer(game.store, SlotOf(game.machine.m.playerslot), record, SaveKind::Options);
  };
  machine.onRound = [&game](const RoundRecord& round) {
    const Player& p = game.machine.p;
    if (game.history) game.history->Add(SlotOf(game.machine.m.playerslot), p.round, round, p.machinepay);
  };
  game.scratch.CreateDirectory();
  game.scratch.WriteFile();
  game.music.Open();
  machine.m.playerslot = std::to_string(kFirstSlot);
  LoadPlayer(game.store, kFirstSlot, p);
  // Read now, not at the first round: older files are imported and what the
  // history holds beyond the store is dropped at every start.
  if (game.history) game.history->Rounds(kFirstSlot);
  ui.SetCaption(Window::tavvy, Caption() + p.currentplayer);
  machine.ShowBank();
  for (const char* key : {"grand", "major", "minor"}) ApplyStartUpDefault(p, key);
  machine.ShowJackpots();
  ui.SetBusyPointer(false);
  ApplyStartUpDefault(p, "machinepay");
  ApplyStartUpDefault(p, "reelspeed");
  machine.m.linesplayed = 25;
  machine.m.linebet = 1;
  ui.SetText({Ctl::lbllines}, std::to_string(machine.m.linesplayed));
  ui.SetText({Ctl::lbltotallast}, BetText(machine.TotalBet(), machine.decimalSeparator));
  machine.SetLineMarkers();
  for (int k = 1; k <= kLines; ++k) ui.Enable({Ctl::lin, k}, false);
  ui.Enable({Ctl::doublebutton}, false);  // no win is on offer before the first spin
  if (machine.SoundOn()) game.sound.Play(Clip::RESOURCE_ID_115);
}

void Activate(GameContext& game) {
  Controls& ui = game.ui;
  ui.Centre(Window::tavvy);
  ui.EnableAll(Ctl::betperline, true);
  ui.EnableAll(Ctl::paylines, true);
  ui.Enable({Ctl::btnopenmenu}, true);
  ui.Enable({Ctl::doublebutton}, false);
}

void ExitGame(GameContext& game) {
  Machine& machine = game.machine;
  if (machine.Exiting()) return;
  machine.BeginExit();
  Controls& ui = game.ui;
  game.music.Close();
  game.scratch.DeleteFile();
  game.scratch.RemoveDirectory();
  game.sound.Play(Clip::RESOURCE_ID_130);
  machine.PayOutstanding();
  SaveCurrent(game, SaveKind::Exit);
  for (Timer t : {Timer::tmrlineflash, Timer::Timerscatters, Timer::tmrautospin, Timer::Timerwincounter})
    ui.StopTimer(t);
  // Every round it interrupted is in the books already: what was suspended
  // is dropped, never resumed after the save.
  ui.Loop().Abandon();
}

void ExitAtOnce(GameContext& game) {
  if (game.machine.Exiting()) return;
  game.machine.BeginExit();
  game.scratch.DeleteFile();
  game.scratch.RemoveDirectory();
  game.machine.PayOutstanding();
  SaveCurrent(game, SaveKind::Exit);
  game.ui.Loop().Abandon();
}

bool ChangePlayer(GameContext& game, int slot) {
  Machine& machine = game.machine;
  if (!machine.May(Input::ChangePlayer)) return false;
  SaveCurrent(game, SaveKind::Options);
  WithdrawOffer(machine);
  machine.m.playerslot = std::to_string(slot);
  SelectPlayer(game.store, slot, machine.p);
  machine.Ui().Resync();
  return true;
}

void OptionsOk(GameContext& game) {
  SaveCurrent(game, SaveKind::Options);
  game.ui.ShowWindow(Window::tavvy, true);
  game.ui.ShowAll(Ctl::flasher, false);
  FixReelSpeed(game.machine.p);
}

void OptionsClosed(GameContext& game) {
  Controls& ui = game.ui;
  ui.ShowAll(Ctl::flasher, false);
  ui.Enable({Ctl::doublebutton}, false);
  FixReelSpeed(game.machine.p);
  // The name is saved only by the actions that mean to.
  SaveCurrent(game, SaveKind::OptionsClose);
  ui.ShowWindow(Window::tavvy, true);
}

bool DeleteDetails(GameContext& game) {
  Machine& machine = game.machine;
  if (!machine.May(Input::ChangePlayer)) return false;
  // The name, the options and the jackpot money stay with the player.
  Player& p = machine.p;
  p.machinepay = 3;
  p.amountinvested = p.games = p.wager = p.total = p.bank = 0;
  p.howmanyspins = p.grandwon = p.majorwon = p.minorwon = 0;
  p.meters = {};
  WithdrawOffer(machine);
  // Their history goes with them, before the store forgets their money: the
  // next player on the slot starts afresh.
  if (game.history) game.history->Forget(SlotOf(machine.m.playerslot));
  SaveCurrent(game, SaveKind::Options);
  return true;
}

}  // namespace tavvy

// Start-up, activation and the one exit of the game.
#pragma once

#include <string>

#include "players/history.h"
#include "players/record.h"
#include "players/store.h"
#include "rules/machine.h"

namespace tavvy {

// The scratch MIDI file that the music device plays.
class ScratchMusic {
 public:
  virtual ~ScratchMusic() = default;
  virtual void CreateDirectory() = 0;  // failures ignored
  virtual void WriteFile() = 0;        // writes the MIDI bytes, overwriting
  virtual void DeleteFile() = 0;
  virtual void RemoveDirectory() = 0;
};

// Everything start-up, activation and the exit touch, wired once by the app.
struct GameContext {
  Machine& machine;
  // The main window's controls as the machine sees them (machine.Ui()): what
  // start-up, activation and the options window enable stays off while the
  // machine's phase refuses it.
  Controls& ui;
  Sound& sound;
  Music& music;
  SettingsStore& store;
  ScratchMusic& scratch;
  // The autoplay button's flag; StartUp points machine.notice here, so the
  // context must stay where it was built.
  StoreNoticeFlag noticeFlag{store};
  // Where each slot's rounds are kept for recall and the statistics; none in most tests.
  History* history = nullptr;
};

// Every run starts as the player of this slot.
inline constexpr int kFirstSlot = 1;

// Load of the main window: sounds are loaded by the app before this runs.
// From then on the current player's record is written through after every
// change of what the player owns.
void StartUp(GameContext& game);
// Saves the current slot, everything the player owns paid in, so a save in
// the middle of a round holds the round's outcome.
void SaveCurrent(GameContext& game, SaveKind kind);
// Activate of the main window: centres it, re-enables the bet and options
// buttons that autoplay or free spins disabled and withdraws the gamble.
void Activate(GameContext& game);
// The three exits share this. Pays in whatever belongs to the player, saves
// and returns; the caller then ends the program at once.
void ExitGame(GameContext& game);
// The same exit when the program is ending already (the display is gone):
// nothing waits on events or sounds, the books are saved and the scratch
// file removed.
void ExitAtOnce(GameContext& game);

// Makes `slot` the current player, the player shown so far saved first, so
// that no spin played since is lost. Refused (false) while anything the
// player owns is out of bank or a round is under way.
bool ChangePlayer(GameContext& game, int slot);
// The options window's OK and its close actions, apart from the window's own
// widgets: OK saves the name too; every close withdraws an offered gamble.
void OptionsOk(GameContext& game);
void OptionsClosed(GameContext& game);
// Clears the current player's money and statistics (the options window's
// DELETE, answered Yes); refused as ChangePlayer is.
bool DeleteDetails(GameContext& game);

}  // namespace tavvy

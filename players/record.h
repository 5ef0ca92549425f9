// The player records and jackpot amounts in the settings store, and the
// autoplay notice flag. Every reader and writer of the store goes through here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "players/store.h"
#include "rules/machine.h"

namespace tavvy {

// Which caller saves decides the keys written.
enum class SaveKind {
  Exit,          // every key, "sizescreen" (empty) first
  Options,       // all but "sizescreen"
  OptionsClose,  // also without "currentplayer"
};

// "player1" .. "player6".
std::string SectionOf(int slot);
// The slot of playerslot's text; 1 when the text is not a slot.
int SlotOf(const std::string& playerslot);

// Reads slot's record and jackpot amounts into p. A value that is missing or
// does not fit its global leaves the global as it was; one that is there but
// is none the game writes (not a whole number, out of range, a negative
// amount) is told to the store as damage.
void LoadPlayer(SettingsStore& store, int slot, Player& p);
void SavePlayer(SettingsStore& store, int slot, const Player& p, SaveKind kind);
// The count of the slot's rounds its record holds: 0 when there is no
// record, nothing when the record has no count (an older store's) or a
// damaged one.
std::optional<std::int64_t> CommittedRoundOf(SettingsStore& store, int slot);

// The language kept for the slot, "language" beside its record: one of
// `spoken` ("en", "de", ...), or empty for the desktop's. A text that is none
// of them reads as empty, never as damage: a later game may speak more.
std::string LanguageOf(SettingsStore& store, int slot, const std::vector<std::string>& spoken);
// Keeps `code` for the slot (empty: the desktop's), written at once. Only the
// player's choice writes it: the record's saves leave it as it is.
void KeepLanguage(SettingsStore& store, int slot, const std::string& code);

// Start-up's repair of one global after the read (minimums, 0 payout level);
// nothing for a key that start-up leaves alone.
void ApplyStartUpDefault(Player& p, std::string_view key);
// Selecting a slot in the options window: resets the globals a vacant slot
// must not inherit, then reads. The others carry over from the player shown.
void SelectPlayer(SettingsStore& store, int slot, Player& p);

// The autoplay notice flag, "morvaneslot" / "notice" / "autoplay".
class StoreNoticeFlag final : public NoticeFlag {
 public:
  explicit StoreNoticeFlag(SettingsStore& store) : store_(store) {}
  StoreNoticeFlag(const StoreNoticeFlag&) = delete;
  StoreNoticeFlag& operator=(const StoreNoticeFlag&) = delete;
  std::string Read() override;
  void Write(const std::string& text) override;

 private:
  SettingsStore& store_;
};

}  // namespace tavvy

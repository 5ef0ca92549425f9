#include "players/record.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

namespace tavvy {
namespace {

constexpr const char* kRecords = "vestrill";
constexpr const char* kJackpots = "allslot";
constexpr const char* kLanguage = "language";

constexpr long long kLowest = std::numeric_limits<long long>::min();
constexpr long long kHighest = std::numeric_limits<long long>::max();

// A reader's repair: a value from lo to hi becomes `to` (a text global is cleared).
struct Fix {
  long long lo, hi, to;
};
constexpr Fix Always(long long to) { return {kLowest, kHighest, to}; }
constexpr Fix ZeroBecomes(long long to) { return {0, 0, to}; }
constexpr Fix RaiseTo(long long minimum) { return {kLowest, minimum - 1, minimum}; }
constexpr Fix kCleared = Always(0);

// The global a key maps to; monostate for "sizescreen", which nothing reads.
using Global = std::variant<std::monostate, std::int16_t Player::*, std::int32_t Player::*,
                            std::int64_t Player::*, std::string Player::*>;

struct Field {
  const char* application;
  const char* key;
  Global global;
  SaveKind writtenUpTo;          // written by this kind and the kinds listed before it
  std::optional<Fix> startUp;    // applied after start-up's read
  std::optional<Fix> selection;  // applied before a selected slot's read
};

using S = SaveKind;
// The whole layout, in the order the exits write it.
const Field kFields[] = {
    {kRecords, "sizescreen", std::monostate{}, S::Exit, {}, {}},
    {kRecords, "howmanyspins", &Player::howmanyspins, S::OptionsClose, {}, {}},
    {kRecords, "soundonoff", &Player::soundonoff, S::OptionsClose, {}, {}},
    {kRecords, "machinepay", &Player::machinepay, S::OptionsClose, ZeroBecomes(3), Always(3)},
    {kRecords, "winroll", &Player::winroll, S::OptionsClose, {}, Always(kWinCounterOff)},
    {kRecords, "reelspeed", &Player::reelspeed, S::OptionsClose, RaiseTo(1), ZeroBecomes(1)},
    {kRecords, "amountinvested", &Player::amountinvested, S::OptionsClose, {}, Always(0)},
    {kRecords, "wager", &Player::wager, S::OptionsClose, {}, Always(0)},
    {kRecords, "total", &Player::total, S::OptionsClose, {}, Always(0)},
    {kRecords, "bank", &Player::bank, S::OptionsClose, {}, Always(0)},
    {kRecords, "games", &Player::games, S::OptionsClose, {}, Always(0)},
    {kRecords, "currentplayer", &Player::currentplayer, S::Options, {}, kCleared},
    {kRecords, "grandwon", &Player::grandwon, S::OptionsClose, {}, {}},
    {kRecords, "majorwon", &Player::majorwon, S::OptionsClose, {}, {}},
    {kRecords, "minorwon", &Player::minorwon, S::OptionsClose, {}, {}},
    {kRecords, "jackpotbank", &Player::jackpotbank, S::OptionsClose, {}, {}},
    // Beside the record, ignored by whoever reads only the keys above.
    {kRecords, "autoplayspins", &Player::autostopspins, S::OptionsClose, {}, Always(0)},
    {kRecords, "autoplayloss", &Player::autostoploss, S::OptionsClose, {}, Always(0)},
    {kRecords, "autoplaywin", &Player::autostopwin, S::OptionsClose, {}, Always(0)},
    {kRecords, "autoplayseries", &Player::autostopseries, S::OptionsClose, {}, Always(kPlayOnSeries)},
    {kRecords, "realitycheck", &Player::realitycheck, S::OptionsClose, {}, Always(0)},
    // The history's count of the slot's rounds, written last of the record.
    {kRecords, "round", &Player::round, S::OptionsClose, {}, Always(0)},
    {kJackpots, "grand", &Player::grand, S::OptionsClose, RaiseTo(200000), {}},
    {kJackpots, "major", &Player::major, S::OptionsClose, RaiseTo(20000), {}},
    {kJackpots, "minor", &Player::minor, S::OptionsClose, RaiseTo(2000), {}},
};

// A decimal integer from lo to hi, blanks around it allowed; false assigns nothing.
bool ParseInteger(std::string_view text, long long lo, long long hi, long long& value) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  long long parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (parsed < lo || parsed > hi) return false;
  value = parsed;
  return true;
}

// The least value the game ever writes for a key: amounts and counts never
// go below zero; "on" is -1 for the flags below.
long long LeastOf(std::string_view key) {
  if (key == "soundonoff" || key == "autoplayseries") return -1;
  if (key == "total") return kLowest;  // a lost gamble takes back what the spin added
  return 0;
}

// False when a text is there but is none the game writes for the key.
template <class T>
bool Assign(Player& p, T Player::*global, std::string_view key, const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    p.*global = text;
    return true;
  } else {
    long long value = 0;
    const long long least = std::max<long long>(LeastOf(key), std::numeric_limits<T>::min());
    if (!ParseInteger(text, least, std::numeric_limits<T>::max(), value)) return text.empty();
    p.*global = static_cast<T>(value);
    return true;
  }
}

template <class T>
std::string TextOf(const Player& p, T Player::*global) {
  if constexpr (std::is_same_v<T, std::string>)
    return p.*global;
  else
    return std::to_string(p.*global);
}

template <class T>
void Repair(T& value, const Fix& fix) {
  if constexpr (std::is_same_v<T, std::string>)
    value.clear();
  else if (value >= fix.lo && value <= fix.hi)
    value = static_cast<T>(fix.to);
}

void ApplyFix(Player& p, const Field& field, const Fix& fix) {
  std::visit(
      [&](auto global) {
        if constexpr (!std::is_same_v<decltype(global), std::monostate>) Repair(p.*global, fix);
      },
      field.global);
}

}  // namespace

std::string SectionOf(int slot) { return "player" + std::to_string(slot); }

int SlotOf(const std::string& playerslot) {
  long long slot = 1;
  return ParseInteger(playerslot, 1, 6, slot) ? static_cast<int>(slot) : 1;
}

void LoadPlayer(SettingsStore& store, int slot, Player& p) {
  const std::string section = SectionOf(slot);
  for (const Field& field : kFields) {
    std::visit(
        [&](auto global) {
          if constexpr (!std::is_same_v<decltype(global), std::monostate>)
            if (!Assign(p, global, field.key, store.Get(field.application, section, field.key)))
              store.Damaged(field.application, section, field.key);
        },
        field.global);
  }
  // The count is written with every save of the record: a record that has
  // it and lacks a key written with it was cut short.
  if (!store.Get(kRecords, section, "round").empty())
    for (const Field& field : kFields)
      if (field.application == std::string_view(kRecords) && field.writtenUpTo == S::OptionsClose &&
          store.Get(kRecords, section, field.key).empty())
        store.Damaged(kRecords, section, field.key);
  p.meters = Meters{.opening = p.bank};
}

void SavePlayer(SettingsStore& store, int slot, const Player& p, SaveKind kind) {
  const std::string section = SectionOf(slot);
  for (const Field& field : kFields) {
    if (kind > field.writtenUpTo) continue;
    const std::string text = std::visit(
        [&](auto global) -> std::string {
          if constexpr (std::is_same_v<decltype(global), std::monostate>)
            return "";
          else
            return TextOf(p, global);
        },
        field.global);
    // The record's file is written whole before the jackpots' file: a kill
    // between the two leaves a pool one write behind, never a prize unpaid.
    if (field.application == kJackpots && std::string_view(field.key) == "grand") store.Flush();
    store.Set(field.application, section, field.key, text);
  }
  store.Flush();
}

std::optional<std::int64_t> CommittedRoundOf(SettingsStore& store, int slot) {
  const std::string text = store.Get(kRecords, SectionOf(slot), "round");
  if (text.empty()) {
    // No record: a new player. A record without the count: an older store's, or one cut short.
    if (store.Get(kRecords, SectionOf(slot), "bank").empty()) return 0;
    return std::nullopt;
  }
  long long round = 0;
  if (!ParseInteger(text, 0, kHighest, round)) return std::nullopt;
  return round;
}

std::string LanguageOf(SettingsStore& store, int slot, const std::vector<std::string>& spoken) {
  const std::string code = store.Get(kRecords, SectionOf(slot), kLanguage);
  return std::find(spoken.begin(), spoken.end(), code) == spoken.end() ? std::string() : code;
}

void KeepLanguage(SettingsStore& store, int slot, const std::string& code) {
  store.Set(kRecords, SectionOf(slot), kLanguage, code);
  store.Flush();
}

void ApplyStartUpDefault(Player& p, std::string_view key) {
  for (const Field& field : kFields)
    if (field.key == key && field.startUp) ApplyFix(p, field, *field.startUp);
}

void SelectPlayer(SettingsStore& store, int slot, Player& p) {
  for (const Field& field : kFields)
    if (field.selection) ApplyFix(p, field, *field.selection);
  LoadPlayer(store, slot, p);
}

std::string StoreNoticeFlag::Read() { return store_.Get("morvaneslot", "notice", "autoplay"); }

void StoreNoticeFlag::Write(const std::string& text) {
  store_.Set("morvaneslot", "notice", "autoplay", text);
  store_.Flush();
}

}  // namespace tavvy

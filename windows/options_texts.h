// What the options window writes and decides, kept apart from its widgets.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <QtGlobal>

#include "rules/machine.h"

namespace tavvy {

// The statistics labels, in the order they stand in the window.
enum class Stat : std::uint8_t {
  lblcurrentplayer, lblgames, lblwager, lbltotalwon, lblwinlose, lblreturned,
  lblinvested, lblfreespins, lblgrandwon, lblmajorwon, lblminorwon, Count_
};
inline constexpr std::size_t kStats = static_cast<std::size_t>(Stat::Count_);

// When the statistics are written: A and B as the window opens (B with no
// games played), C and D after a slot is chosen (D with no games), E after
// the player's details are deleted.
enum class Column : std::uint8_t { A, B, C, D, E };

// The column for the opening of the window or for a slot choice.
Column OpeningColumn(const Player& p);
Column SelectionColumn(const Player& p);

// A label's text; empty where the label keeps the text it had (the
// percentage, when nothing was wagered in the games played).
using StatTexts = std::array<std::optional<std::string>, kStats>;
StatTexts StatisticsTexts(const Player& p, Column column);

// The largest integer not above 100 * total / wager; nothing when wager is 0.
std::optional<long long> ReturnedPercent(long long total, long long wager);

// The name as every label and caption shows it.
std::string NameOf(const Player& p);
// A slot button's caption for a stored name.
std::string SlotCaption(const std::string& name);

// The captions of the main window and of a name just entered or a slot
// chosen, %1 the name; translated where shown.
inline constexpr const char* kMainCaption = QT_TRANSLATE_NOOP("Options", "Current Player       %1");
inline constexpr const char* kNameEntered = QT_TRANSLATE_NOOP("Options", "Current Player  %1");
inline constexpr const char* kSlotChosen = QT_TRANSLATE_NOOP("Options", "Current Player   %1");

enum class NameCheck { Accepted, NothingEntered, TooLong };
// Names are kept to 12 characters; a name of blanks counts as a name.
NameCheck CheckName(const std::string& typed);
inline constexpr int kMaxName = 12;

// The option buttons: index of the button a stored value selects, if any.
inline constexpr std::array<int, 5> kSpeedChoices{1, 2, 4, 8, 10};  // setspeed(0..4)
inline constexpr std::array<int, 3> kPayoutChoices{6, 5, 3};            // Amtpayout(0..2)
std::optional<int> SpeedButton(int reelspeed);
std::optional<int> PayoutButton(int machinepay);
// "Current Speed =   " and the button's digit, in the player's language.
std::string SpeedText(int button);

}  // namespace tavvy

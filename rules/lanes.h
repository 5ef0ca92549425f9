// What each lane of the jackpot race pays its winner: one of the three
// progressive pools, or a multiple of the total bet.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavvy {

enum class Prize { minor, major, grand, fifty, hundred };

inline constexpr int kLaneCount = 10;
// Lanes from the top, 1 to 10; lane i is horse i's.
inline constexpr std::array<Prize, kLaneCount + 1> kLanePrizes{
    Prize::minor,  // unused
    Prize::minor, Prize::fifty, Prize::hundred, Prize::minor, Prize::grand,
    Prize::fifty, Prize::minor, Prize::major,   Prize::hundred, Prize::minor,
};

constexpr bool IsLane(int lane) { return lane >= 1 && lane <= kLaneCount; }
// A jackpot proper: the lane pays one of the three pools.
constexpr bool LanePaysPool(int lane) {
  return IsLane(lane) && (kLanePrizes[lane] == Prize::minor || kLanePrizes[lane] == Prize::major ||
                          kLanePrizes[lane] == Prize::grand);
}
// As the race's board writes it, in English; empty for no lane.
constexpr std::string_view LanePrizeName(int lane) {
  if (!IsLane(lane)) return {};
  switch (kLanePrizes[lane]) {
    case Prize::minor: return "MINOR";
    case Prize::major: return "MAJOR";
    case Prize::grand: return "GRAND";
    case Prize::fifty: return "50 to 1";
    case Prize::hundred: return "100 to 1";
  }
  return {};
}
// The same in the player's language, where it is shown or said.
std::string LanePrizeWords(int lane);

}  // namespace tavvy

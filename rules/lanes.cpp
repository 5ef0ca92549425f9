/*
 * Turns a lane's prize into words in the player's language, through Translate under the "Race"
 * context, or returns an empty string for a number outside lanes 1 to 10.
 */
#include "rules/lanes.h"

#include "rules/words.h"

namespace tavvy {

std::string LanePrizeWords(int lane) {
  if (!IsLane(lane)) return {};
  switch (kLanePrizes[lane]) {
    case Prize::minor: return Translate("Race", "MINOR");
    case Prize::major: return Translate("Race", "MAJOR");
    case Prize::grand: return Translate("Race", "GRAND");
    case Prize::fifty: return Translate("Race", "50 to 1");
    case Prize::hundred: return Translate("Race", "100 to 1");
  }
  // Reached only if the Prize value matches no case, which the five cases leave to values outside
  // the enum's members.
  return {};
}

}  // namespace tavvy

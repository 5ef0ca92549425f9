/*
 * Converts round kinds to and from their recalled names through one table indexed by the kind's
 * enum value, so both directions agree.
 */
#include "rules/recall.h"

namespace tavvy {
namespace {
constexpr std::array<std::string_view, 5> kKindNames{"spin", "free spin", "card", "race", "credit"};
}

std::string_view KindName(RoundRecord::Kind kind) { return kKindNames[static_cast<int>(kind)]; }

// On no match it returns false and leaves kind as it was.
bool KindNamed(std::string_view name, RoundRecord::Kind& kind) {
  for (std::size_t i = 0; i < kKindNames.size(); ++i)
    if (kKindNames[i] == name) {
      kind = static_cast<RoundRecord::Kind>(i);
      return true;
    }
  return false;
}

}  // namespace tavvy

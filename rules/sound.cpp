/*
 * Gives each clip its resource name and its number, from one name table kept in the Clip enum's
 * order and indexed by the clip's enum value.
 */
#include "rules/sound.h"

namespace tavvy {
namespace {
constexpr std::array<std::string_view, kClips> kNames{
    "RESOURCE_ID_102", "RESOURCE_ID_103", "RESOURCE_ID_104", "RESOURCE_ID_105", "RESOURCE_ID_112",
    "RESOURCE_ID_114", "RESOURCE_ID_115", "RESOURCE_ID_117", "RESOURCE_ID_118", "RESOURCE_ID_119",
    "RESOURCE_ID_120", "RESOURCE_ID_122", "RESOURCE_ID_123", "RESOURCE_ID_124", "RESOURCE_ID_125",
    "RESOURCE_ID_126", "RESOURCE_ID_128", "RESOURCE_ID_130", "RESOURCE_ID_139", "RESOURCE_ID_140",
    "RESOURCE_ID_141", "RESOURCE_ID_154", "RESOURCE_ID_148", "RESOURCE_ID_155", "RESOURCE_ID_156"};
}  // namespace

std::string_view ClipName(Clip c) { return kNames[static_cast<int>(c)]; }

int ClipNumber(Clip c) {
  int n = 0;
  // Skips the 12-character RESOURCE_ID_ prefix and reads the decimal digits left to right, so 103
  // builds up as 1, 10, 103.
  for (char ch : ClipName(c).substr(12)) n = n * 10 + (ch - '0');
  return n;
}

}  // namespace tavvy

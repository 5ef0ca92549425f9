// Symbol order on each reel strip picture, top cell first. The strip
// pictures are built from these tables; the tests check the pictures against
// the machine's own strips in the rules library.
#pragma once

#include <array>
#include <string_view>

namespace tavvy::pictures {

inline constexpr int kReelCount = 5;
inline constexpr int kStripCells = 29;
inline constexpr int kCellSize = 125;

inline constexpr std::array<std::array<std::string_view, kStripCells>, kReelCount> kReelStrips{{
    {"Q", "well", "J", "K", "sevens", "clover", "opal", "opal", "opal", "Q", "sevens", "horseshoe",
     "well", "J", "sevens", "Q", "horseshoe", "rabbitsfoot", "clover", "K", "coin", "clover",
     "rabbitsfoot", "well", "clover", "rabbitsfoot", "clover", "horseshoe", "J"},
    {"K", "rabbitsfoot", "clover", "horseshoe", "Q", "sevens", "J", "Q", "sevens", "well",
     "rabbitsfoot", "clover", "cat", "cat", "cat", "K", "J", "coin", "horseshoe", "opal", "opal",
     "opal", "sevens", "coin", "rabbitsfoot", "clover", "horseshoe", "J", "J"},
    {"coin", "well", "K", "Q", "coin", "clover", "J", "rabbitsfoot", "coin", "sevens", "clover",
     "rabbitsfoot", "horseshoe", "Q", "J", "opal", "opal", "opal", "horseshoe", "rabbitsfoot", "Q",
     "J", "K", "clover", "sevens", "rabbitsfoot", "K", "opal", "Q"},
    {"well", "rabbitsfoot", "cat", "cat", "cat", "J", "sevens", "well", "rabbitsfoot", "clover",
     "Q", "horseshoe", "K", "J", "K", "coin", "sevens", "opal", "opal", "opal", "horseshoe", "J",
     "Q", "coin", "Q", "well", "J", "K", "coin"},
    {"K", "horseshoe", "coin", "K", "Q", "clover", "rabbitsfoot", "J", "sevens", "well",
     "rabbitsfoot", "K", "sevens", "Q", "clover", "J", "coin", "rabbitsfoot", "horseshoe", "opal",
     "opal", "opal", "J", "sevens", "coin", "Q", "rabbitsfoot", "horseshoe", "cat"},
}};

}  // namespace tavvy::pictures

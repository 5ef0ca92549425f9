// The machine's constant tables: symbols, strips, window cells, paylines and pays.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavvy {

// The nine paying symbols come first, in the order the line tallies keep them.
enum class Symbol : std::uint8_t { K, J, clover, rabbitsfoot, Q, coin, opal, sevens, horseshoe, cat, well };

inline constexpr int kPayingSymbols = 9;
inline constexpr int kSymbols = 11;
inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = 15;
inline constexpr int kLines = 25;
inline constexpr int kStripCells = 29;
inline constexpr int kStops = 22;
inline constexpr int kCellTwips = 1875;   // one symbol, 125 px
inline constexpr int kTwipsPerPixel = 15;

std::string_view SymbolName(Symbol s);
// The name as a screen reader should say it, in the player's language.
std::string SpokenName(Symbol s);
constexpr bool IsPaying(Symbol s) { return static_cast<int>(s) < kPayingSymbols; }

// Strip cell c (1..29) of reel r (1..5).
Symbol StripCell(int reel, int cell);
// The symbol that reel r shows in row k (1..3) at rest on stop s (1..22).
Symbol SymbolAt(int reel, int row, int stop);

// Window cells 1..15 in snake order: down reel 1, up reel 2, down reel 3 ...
int CellOf(int reel, int row);
int ReelOfCell(int cell);
int RowOfCell(int cell);

// Row (1..3) of payline n (1..25) on reel r.
int LineRow(int line, int reel);
// The window cell payline n crosses on reel r.
inline int LineCell(int line, int reel) { return CellOf(reel, LineRow(line, reel)); }

// Multiplier of a paying symbol for a run of 3, 4 or 5; 0 for anything else.
int PayMultiplier(Symbol s, int run);

// Scatter pay as a multiple of the total bet, and free spins, by wells shown.
int ScatterMultiplier(int wells);
int FreeSpinsAwarded(int wells);

inline constexpr std::array<int, 5> kLineSteps{1, 5, 10, 15, 25};
inline constexpr std::array<int, 5> kBetSteps{1, 2, 5, 10, 20};

// Reel weights of the line tallies: a sum tells which reels carry a symbol.
inline constexpr std::array<int, 6> kReelWeight{0, 8, 7, 6, 10, 20};

}  // namespace tavvy

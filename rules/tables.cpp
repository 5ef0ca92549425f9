/*
 * Looks up the machine's constant tables: reel strips, snake-ordered window cells, payline rows,
 * and line and scatter pays. Reels, rows, cells, lines and stops are counted from 1, and each
 * lookup turns them into 0-based indices. Only the pay functions check their ranges. SymbolAt and
 * LineCell chain these lookups to map a stop or a payline onto the window.
 */
#include "rules/tables.h"

#include "rules/words.h"

namespace tavvy {
namespace {

using S = Symbol;
// Short aliases, so that each strip fits on one line.
constexpr S K = S::K, J = S::J, Cl = S::clover, Rf = S::rabbitsfoot, Q = S::Q, Co = S::coin,
            Op = S::opal, Ss = S::sevens, Hs = S::horseshoe, Ca = S::cat, We = S::well;

// Cell 1 at the top of each strip picture.
constexpr std::array<std::array<S, kStripCells>, kReels> kStrips{{
    {Q, We, J, K, Ss, Cl, Op, Op, Op, Q, Ss, Hs, We, J, Ss, Q, Hs, Rf, Cl, K, Co, Cl, Rf, We, Cl, Rf, Cl, Hs, J},
    {K, Rf, Cl, Hs, Q, Ss, J, Q, Ss, We, Rf, Cl, Ca, Ca, Ca, K, J, Co, Hs, Op, Op, Op, Ss, Co, Rf, Cl, Hs, J, J},
    {Co, We, K, Q, Co, Cl, J, Rf, Co, Ss, Cl, Rf, Hs, Q, J, Op, Op, Op, Hs, Rf, Q, J, K, Cl, Ss, Rf, K, Op, Q},
    {We, Rf, Ca, Ca, Ca, J, Ss, We, Rf, Cl, Q, Hs, K, J, K, Co, Ss, Op, Op, Op, Hs, J, Q, Co, Q, We, J, K, Co},
    {K, Hs, Co, K, Q, Cl, Rf, J, Ss, We, Rf, K, Ss, Q, Cl, J, Co, Rf, Hs, Op, Op, Op, J, Ss, Co, Q, Rf, Hs, Ca},
}};

// Row of each payline on reels 1..5.
constexpr std::array<std::array<std::uint8_t, kReels>, kLines> kLineRows{{
    {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3},
    {1, 1, 2, 1, 1}, {3, 3, 2, 3, 3}, {2, 1, 1, 1, 2}, {2, 3, 3, 3, 2}, {2, 2, 1, 2, 2},
    {2, 2, 3, 2, 2}, {1, 2, 2, 2, 1}, {3, 2, 2, 2, 3}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2},
    {3, 2, 3, 2, 3}, {2, 3, 2, 3, 2}, {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 1, 3, 1, 2},
    {2, 3, 1, 3, 2}, {2, 1, 2, 3, 2}, {2, 3, 2, 1, 2}, {1, 1, 1, 2, 3}, {3, 3, 3, 2, 1},
}};

// 3, 4 and 5 of a kind, in the order of the Symbol enum.
constexpr std::array<std::array<int, 3>, kPayingSymbols> kPays{{
    {15, 50, 150},    // K
    {5, 10, 100},     // J
    {100, 250, 800},  // clover
    {50, 75, 150},    // rabbitsfoot
    {10, 20, 100},    // Q
    {50, 75, 150},    // coin
    {300, 600, 1500}, // opal
    {50, 75, 150},    // sevens
    {100, 250, 800},  // horseshoe
}};

// Indexed by the number of wells shown: 3 wells pay 5 times the total bet, while 1 or none pay
// nothing.
constexpr std::array<int, 6> kScatterPay{0, 0, 1, 5, 10, 20};
// Fewer than 3 wells award no free spins; 3, 4 and 5 award 11, 16 and 21.
constexpr std::array<int, 6> kScatterSpins{0, 0, 0, 11, 16, 21};

// Indexed by the enum value, so it must stay in Symbol's order.
constexpr std::array<std::string_view, kSymbols> kNames{
    "K", "J", "clover", "rabbitsfoot", "Q", "coin", "opal", "sevens", "horseshoe", "cat", "well"};

}  // namespace

std::string_view SymbolName(Symbol s) { return kNames[static_cast<int>(s)]; }

std::string SpokenName(Symbol s) {
  const std::array<std::string, kSymbols> names{
      Translate("Symbols", "K"),     Translate("Symbols", "J"),         Translate("Symbols", "clover"),
      Translate("Symbols", "rabbit's foot"), Translate("Symbols", "Q"), Translate("Symbols", "coin"),
      Translate("Symbols", "opal"),  Translate("Symbols", "sevens"),    Translate("Symbols", "horseshoe"),
      Translate("Symbols", "cat"),   Translate("Symbols", "well")};
  return names[static_cast<int>(s)];
}

Symbol StripCell(int reel, int cell) { return kStrips[reel - 1][cell - 1]; }

// The stop is the strip cell just above row 1: on stop 22, row 3 shows cell 25, so every stop
// stays inside the 29-cell strip.
Symbol SymbolAt(int reel, int row, int stop) { return StripCell(reel, stop + row); }

// Odd reels count down and even reels up: on reel 2, row 1 is cell 6 and row 3 is cell 4.
int CellOf(int reel, int row) {
  const bool downwards = reel % 2 == 1;
  return (reel - 1) * kRows + (downwards ? row : kRows + 1 - row);
}

int ReelOfCell(int cell) { return (cell - 1) / kRows + 1; }

// Inverts CellOf: cell 6 is on reel 2 at offset 3, which on an even reel is row 1.
int RowOfCell(int cell) {
  const int reel = ReelOfCell(cell);
  const int offset = cell - (reel - 1) * kRows;
  return reel % 2 == 1 ? offset : kRows + 1 - offset;
}

int LineRow(int line, int reel) { return kLineRows[line - 1][reel - 1]; }

// kPays is indexed by the symbol's enum value, which works because the paying symbols come first;
// opal in a run of 5 gives 1500.
int PayMultiplier(Symbol s, int run) {
  if (!IsPaying(s) || run < 3 || run > 5) return 0;
  return kPays[static_cast<int>(s)][run - 3];
}

int ScatterMultiplier(int wells) { return wells >= 0 && wells <= 5 ? kScatterPay[wells] : 0; }
int FreeSpinsAwarded(int wells) { return wells >= 0 && wells <= 5 ? kScatterSpins[wells] : 0; }

}  // namespace tavvy

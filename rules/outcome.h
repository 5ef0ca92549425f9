// One drawn outcome of the five reels, and its evaluation. Pure functions,
// shared by the game and by the tools that compute the machine's math.
#pragma once

#include <array>
#include <cstdint>

#include "rules/tables.h"

namespace tavvy {

struct Outcome {
  std::array<std::int16_t, kReels + 1> reelstop{};  // 1..5
  std::array<std::int32_t, kReels + 1> reeltop{};   // twips, -1875 x stop
  std::int16_t scattercount = 0;
  std::array<std::int16_t, kReels + 1> scattercell{};  // per reel: cell of its well, or 0
  std::array<std::int16_t, kCells + 1> wildcell{};     // per cell: its number if a cat stands there
  // [symbol][line]: sum of the weights of the reels carrying the symbol or a cat on the line
  std::array<std::array<std::int16_t, kLines + 1>, kPayingSymbols> linetally{};
};

// Clears the wells and the tallies before a draw (wilds are cleared with the cells).
void ClearTallies(Outcome& o);
// Puts reel r at stop s and adds what it shows to the wells, wilds and tallies.
void TallyReel(Outcome& o, int reel, int stop);
// All five reels at once, from a clean outcome.
Outcome OutcomeOf(const std::array<int, kReels>& stops);

struct LineWin {
  int pay = 0;    // cents
  int cells = 0;  // length of the winning run: 3, 4 or 5; 0 when the line does not pay
};
LineWin EvaluateLine(const Outcome& o, int line, int linebet);
int ScatterPay(int scattercount, int linebet, int linesplayed);

}  // namespace tavvy

#include "rules/outcome.h"

namespace tavvy {
namespace {

// The order in which the line pays look at the symbols; it changes nothing,
// since reel 1 shows one symbol per line.
constexpr std::array<Symbol, kPayingSymbols> kEvaluationOrder{
    Symbol::rabbitsfoot, Symbol::opal, Symbol::horseshoe, Symbol::sevens, Symbol::clover,
    Symbol::J,           Symbol::Q,    Symbol::coin,      Symbol::K};

// Tally sums that pay, and the run each one stands for.
struct PayingSum { int sum; int multiplierRun; int cells; };
constexpr std::array<PayingSum, 4> kPayingSums{{
    {21, 3, 3},  // reels 1, 2, 3
    {31, 4, 4},  // reels 1 to 4
    {41, 3, 3},  // reels 1, 2, 3 and 5: the run still ends at reel 3
    {51, 5, 5},  // all five
}};

}  // namespace

void ClearTallies(Outcome& o) {
  o.scattercount = 0;
  o.scattercell.fill(0);
  for (auto& row : o.linetally) row.fill(0);
}

void TallyReel(Outcome& o, int reel, int stop) {
  o.reelstop[reel] = static_cast<std::int16_t>(stop);
  o.reeltop[reel] = -kCellTwips * stop;
  const auto weight = static_cast<std::int16_t>(kReelWeight[reel]);
  for (int row = 1; row <= kRows; ++row) {
    const Symbol x = SymbolAt(reel, row, stop);
    const int cell = CellOf(reel, row);
    if (x == Symbol::well) {
      ++o.scattercount;
      o.scattercell[reel] = static_cast<std::int16_t>(cell);
      continue;
    }
    if (x == Symbol::cat) o.wildcell[cell] = static_cast<std::int16_t>(cell);
    for (int line = 1; line <= kLines; ++line) {
      if (LineRow(line, reel) != row) continue;
      if (x == Symbol::cat) {
        for (auto& tally : o.linetally) tally[line] += weight;
      } else {
        o.linetally[static_cast<int>(x)][line] += weight;
      }
    }
  }
}

Outcome OutcomeOf(const std::array<int, kReels>& stops) {
  Outcome o;
  for (int r = 1; r <= kReels; ++r) TallyReel(o, r, stops[r - 1]);
  return o;
}

LineWin EvaluateLine(const Outcome& o, int line, int linebet) {
  for (Symbol y : kEvaluationOrder) {
    const int t = o.linetally[static_cast<int>(y)][line];
    for (const auto& paying : kPayingSums) {
      if (t == paying.sum) return {PayMultiplier(y, paying.multiplierRun) * linebet, paying.cells};
    }
  }
  return {};
}

int ScatterPay(int scattercount, int linebet, int linesplayed) {
  return linebet * ScatterMultiplier(scattercount) * linesplayed;
}

}  // namespace tavvy

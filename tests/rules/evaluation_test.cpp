// Tallies and pays of single outcomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/outcome.h"

namespace tavvy {
namespace {

using S = Symbol;

// Stops that put the given symbols on a line, reel by reel.
std::array<int, kReels> StopsShowing(int line, const std::array<S, kReels>& symbols) {
  std::array<int, kReels> stops{};
  for (int reel = 1; reel <= kReels; ++reel) {
    for (int stop = 1; stop <= kStops && stops[reel - 1] == 0; ++stop)
      if (SymbolAt(reel, LineRow(line, reel), stop) == symbols[reel - 1]) stops[reel - 1] = stop;
    EXPECT_NE(stops[reel - 1], 0) << "reel " << reel << " cannot show " << SymbolName(symbols[reel - 1]);
  }
  return stops;
}

TEST(Tallies, ThreeCatsOnReelFourCountForEverySymbolOnEveryLine) {
  // Opals on every row of reels 1, 2, 3 and 5; cats on every row of reel 4.
  const Outcome o = OutcomeOf({6, 19, 15, 2, 19});
  EXPECT_EQ(o.wildcell[10], 10);
  EXPECT_EQ(o.wildcell[11], 11);
  EXPECT_EQ(o.wildcell[12], 12);
  for (int line = 1; line <= kLines; ++line) {
    for (int y = 0; y < kPayingSymbols; ++y)
      EXPECT_EQ(o.linetally[y][line], y == static_cast<int>(S::opal) ? 51 : 10) << "line " << line;
  }
}

TEST(Tallies, AWellOnReelOneCountsAsScatterNotOnItsLines) {
  const Outcome o = OutcomeOf({1, 2, 4, 10, 2});  // reel 1 shows well, J, K
  EXPECT_EQ(o.scattercount, 1);
  EXPECT_EQ(o.scattercell[1], 1);
  // Reel 1 adds its weight 8 to J on the lines through row 2 and to K on
  // those through row 3, and nothing on the lines through the well.
  const std::vector<int> withoutReelOne{0, 6, 7, 10, 13, 16, 17, 20, 23, 26, 27, 30, 33, 36, 37, 43};
  for (int line = 1; line <= kLines; ++line) {
    for (int y = 0; y < kPayingSymbols; ++y) {
      const int t = o.linetally[y][line];
      const bool fromReelOne = std::find(withoutReelOne.begin(), withoutReelOne.end(), t) == withoutReelOne.end();
      const int row = LineRow(line, 1);
      const bool expected = (row == 2 && y == static_cast<int>(S::J)) || (row == 3 && y == static_cast<int>(S::K));
      EXPECT_EQ(fromReelOne, expected) << "line " << line << " symbol " << y;
    }
  }
}

TEST(Tallies, FiveWellsCountFive) {
  // Each reel's well in some row: reel 1 stop 1, reel 2 stop 9, reel 3 stop 1, reel 4 stop 5, reel 5 stop 9.
  const Outcome o = OutcomeOf({1, 9, 1, 5, 9});
  EXPECT_EQ(o.scattercount, 5);
  EXPECT_EQ(o.scattercell[1], 1);
  EXPECT_EQ(o.scattercell[2], 6);
  EXPECT_EQ(o.scattercell[3], 7);
  EXPECT_EQ(o.scattercell[4], 10);
  EXPECT_EQ(o.scattercell[5], 13);
}

struct LineCase {
  const char* name;
  int line;
  std::array<S, kReels> symbols;
  int linebet;
  int pay;
  int cells;
};

class LinePays : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinePays, PayAndRun) {
  const LineCase& c = GetParam();
  const Outcome o = OutcomeOf(StopsShowing(c.line, c.symbols));
  const LineWin win = EvaluateLine(o, c.line, c.linebet);
  EXPECT_EQ(win.pay, c.pay);
  EXPECT_EQ(win.cells, c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LinePays,
    ::testing::Values(
        LineCase{"ThreeWhateverReelFiveShows", 1, {S::K, S::cat, S::K, S::Q, S::K}, 1, 15, 3},
        LineCase{"WildsMakeFive", 1, {S::K, S::cat, S::K, S::cat, S::K}, 1, 150, 5},
        LineCase{"FourOfAKind", 2, {S::clover, S::clover, S::clover, S::clover, S::J}, 2, 500, 4},
        LineCase{"FiveOpalsAtTwentyCoins", 1, {S::opal, S::opal, S::opal, S::opal, S::opal}, 20, 30000, 5},
        LineCase{"BrokenAtReelThree", 1, {S::opal, S::opal, S::Q, S::opal, S::opal}, 1, 0, 0},
        LineCase{"TwoOfAKindPaysNothing", 3, {S::sevens, S::sevens, S::K, S::J, S::Q}, 1, 0, 0},
        LineCase{"WellOnReelOneStartsNoRun", 1, {S::well, S::cat, S::K, S::cat, S::K}, 1, 0, 0},
        LineCase{"CatOnReelTwoJoinsTheRun", 4, {S::horseshoe, S::cat, S::horseshoe, S::J, S::K}, 5, 500, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScatterPays, ByWellsTimesTheTotalBet) {
  const int expected[6] = {0, 0, 50, 250, 500, 1000};
  for (int wells = 0; wells <= 5; ++wells) EXPECT_EQ(ScatterPay(wells, 2, 25), expected[wells]);
  EXPECT_EQ(ScatterPay(5, 20, 25), 10000);
}

}  // namespace
}  // namespace tavvy

// The strips against the resting windows typed out by hand, and the cell map.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "rules/tables.h"

namespace tavvy {
namespace {

// Top/middle/bottom of every stop, reels 1 to 5, typed as a second source.
constexpr const char* kRestingWindows[kStops] = {
    "We/J/K Rf/Cl/Hs We/K/Q Rf/Ca/Ca Hs/Co/K",
    "J/K/7s Cl/Hs/Q K/Q/Co Ca/Ca/Ca Co/K/Q",
    "K/7s/Cl Hs/Q/7s Q/Co/Cl Ca/Ca/J K/Q/Cl",
    "7s/Cl/Op Q/7s/J Co/Cl/J Ca/J/7s Q/Cl/Rf",
    "Cl/Op/Op 7s/J/Q Cl/J/Rf J/7s/We Cl/Rf/J",
    "Op/Op/Op J/Q/7s J/Rf/Co 7s/We/Rf Rf/J/7s",
    "Op/Op/Q Q/7s/We Rf/Co/7s We/Rf/Cl J/7s/We",
    "Op/Q/7s 7s/We/Rf Co/7s/Cl Rf/Cl/Q 7s/We/Rf",
    "Q/7s/Hs We/Rf/Cl 7s/Cl/Rf Cl/Q/Hs We/Rf/K",
    "7s/Hs/We Rf/Cl/Ca Cl/Rf/Hs Q/Hs/K Rf/K/7s",
    "Hs/We/J Cl/Ca/Ca Rf/Hs/Q Hs/K/J K/7s/Q",
    "We/J/7s Ca/Ca/Ca Hs/Q/J K/J/K 7s/Q/Cl",
    "J/7s/Q Ca/Ca/K Q/J/Op J/K/Co Q/Cl/J",
    "7s/Q/Hs Ca/K/J J/Op/Op K/Co/7s Cl/J/Co",
    "Q/Hs/Rf K/J/Co Op/Op/Op Co/7s/Op J/Co/Rf",
    "Hs/Rf/Cl J/Co/Hs Op/Op/Hs 7s/Op/Op Co/Rf/Hs",
    "Rf/Cl/K Co/Hs/Op Op/Hs/Rf Op/Op/Op Rf/Hs/Op",
    "Cl/K/Co Hs/Op/Op Hs/Rf/Q Op/Op/Hs Hs/Op/Op",
    "K/Co/Cl Op/Op/Op Rf/Q/J Op/Hs/J Op/Op/Op",
    "Co/Cl/Rf Op/Op/7s Q/J/K Hs/J/Q Op/Op/J",
    "Cl/Rf/We Op/7s/Co J/K/Cl J/Q/Co Op/J/7s",
    "Rf/We/Cl 7s/Co/Rf K/Cl/7s Q/Co/Q J/7s/Co",
};

// .at() throws std::out_of_range on an unknown abbreviation, so a mistyped window fails loudly
// instead of mapping to a default symbol.
const std::map<std::string, Symbol> kAbbreviations{
    {"K", Symbol::K},      {"J", Symbol::J},       {"Q", Symbol::Q},      {"Cl", Symbol::clover},
    {"Rf", Symbol::rabbitsfoot}, {"Co", Symbol::coin}, {"Op", Symbol::opal}, {"7s", Symbol::sevens},
    {"Hs", Symbol::horseshoe}, {"Ca", Symbol::cat}, {"We", Symbol::well}};

// Each string holds five whitespace-separated windows, one per reel. Each window lists top, middle
// and bottom symbols separated by '/'. Stop s is row s - 1 of the table.
TEST(Tables, EveryRestingWindowMatchesTheStrips) {
  for (int stop = 1; stop <= kStops; ++stop) {
    std::istringstream reels(kRestingWindows[stop - 1]);
    std::string window;
    for (int reel = 1; reel <= kReels; ++reel) {
      reels >> window;
      std::istringstream rows(window);
      std::string name;
      for (int row = 1; row <= kRows; ++row) {
        std::getline(rows, name, '/');
        EXPECT_EQ(SymbolAt(reel, row, stop), kAbbreviations.at(name))
            << "reel " << reel << " row " << row << " stop " << stop;
      }
    }
  }
}

// Cat symbols may appear only on reels 2 and 4. No resting window of three rows may show more than
// one well.
TEST(Tables, WildsOnlyOnReelsTwoAndFourAndOneWellPerReelAtRest) {
  for (int reel = 1; reel <= kReels; ++reel) {
    for (int stop = 1; stop <= kStops; ++stop) {
      int wells = 0;
      for (int row = 1; row <= kRows; ++row) {
        const Symbol s = SymbolAt(reel, row, stop);
        wells += s == Symbol::well;
        if (s == Symbol::cat) {
          EXPECT_TRUE(reel == 2 || reel == 4) << reel;
        }
      }
      EXPECT_LE(wells, 1) << "reel " << reel << " stop " << stop;
    }
  }
}

TEST(Tables, CellsRunInSnakeOrderAndMapBack) {
  // Cells run down reel 1, up reel 2, down reel 3 and so on. For example, reel 2 row 3 is cell 4
  // and reel 3 row 1 is cell 7.
  const int expected[kRows][kReels] = {{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}};
  for (int row = 1; row <= kRows; ++row) {
    for (int reel = 1; reel <= kReels; ++reel) {
      const int cell = CellOf(reel, row);
      EXPECT_EQ(cell, expected[row - 1][reel - 1]);
      EXPECT_EQ(ReelOfCell(cell), reel);
      EXPECT_EQ(RowOfCell(cell), row);
    }
  }
}

TEST(Tables, FiveLinesAreTheRowsAndTheTwoVs) {
  const int rows[5][kReels] = {{2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3}};
  for (int line = 1; line <= 5; ++line)
    for (int reel = 1; reel <= kReels; ++reel) EXPECT_EQ(LineRow(line, reel), rows[line - 1][reel - 1]);
}

TEST(Tables, PaysAndScatters) {
  // Cats and wells pay nothing as line symbols, and two Js pay 0.
  EXPECT_EQ(PayMultiplier(Symbol::opal, 5), 1500);
  EXPECT_EQ(PayMultiplier(Symbol::K, 3), 15);
  EXPECT_EQ(PayMultiplier(Symbol::J, 2), 0);
  EXPECT_EQ(PayMultiplier(Symbol::cat, 5), 0);
  EXPECT_EQ(PayMultiplier(Symbol::well, 3), 0);
  // Indexed by well count. Two wells pay 1x the bet but award no spins; three award 11 spins, four
  // 16 and five 21.
  const int scatter[6] = {0, 0, 1, 5, 10, 20};
  const int spins[6] = {0, 0, 0, 11, 16, 21};
  for (int wells = 0; wells <= 5; ++wells) {
    EXPECT_EQ(ScatterMultiplier(wells), scatter[wells]);
    EXPECT_EQ(FreeSpinsAwarded(wells), spins[wells]);
  }
}

}  // namespace
}  // namespace tavvy

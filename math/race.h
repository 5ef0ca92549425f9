// The jackpot feature's math: the race's lane probabilities, worked out from
// how the horses move, and what the feature pays per feature and per bet;
// and the gamble's expected value.
#pragma once

#include <array>
#include <cstdint>

#include "rules/lanes.h"

namespace tavvy::par {

inline constexpr int kHorses = 10;
inline constexpr double kFeatureChance = 1.0 / 300;  // per spin request

// The chance that each lane (1..10) wins a race. Every horse moves by a
// uniform number in [0, 1) times 100 twips a tick and wins when it has gone
// 7495 twips; horses that get there in the same tick leave the win to the
// higher lane. The distribution of a horse's finishing tick comes from the
// sum of uniforms, worked out on a grid of `cells` per stride; the figures
// change in their ninth decimal from 1000 cells to 2000.
std::array<double, kHorses + 1> LaneChances(int cells = 1000);

using tavvy::Prize;  // the machine's own lane table
inline constexpr int kPrizes = 5;
// The prize of each lane, from the top (1..10).
Prize LanePrize(int lane);

struct PoolRule {
  int minimum;  // cents
  int step;     // added by every paid spin
};
// Minor, major and grand.
inline constexpr std::array<PoolRule, 3> kPools{{{2000, 10}, {20000, 20}, {200000, 30}}};

struct RaceFigures {
  std::array<double, kHorses + 1> lane{};
  std::array<double, kPrizes> prize{};  // by Prize
  // What a feature pays on average, in cents, at bet `bet` (cents per spin):
  // with every pool at its minimum, and with the pools where they stand on
  // average when they are won (each grows by its step per paid spin).
  double ExpectedAtMinimum(int bet) const;
  double ExpectedLongRun(int bet) const;
  // The pool's expected amount when it is won, in the long run.
  double PoolWhenWon(int pool) const;
  // What the feature adds to the return per unit bet, at bet `bet`: one
  // spin request in 300 is a feature and takes no bet.
  double ReturnAtMinimum(int bet) const;
  double ReturnLongRun(int bet) const;
};
RaceFigures Race(int cells = 1000);

// The gamble's expected value per unit staked on one card: a colour pays 2
// with 1 chance in 2, a suit 4 with 1 chance in 4.
struct GambleFigures {
  double colour;
  double suit;
};
GambleFigures Gamble();

}  // namespace tavvy::par

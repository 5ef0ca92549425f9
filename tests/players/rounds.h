// Rounds of every kind, as the recall keeps them, for the tests of the
// recall book and of the window that shows it.
#pragma once

#include <vector>

#include "rules/recall.h"

namespace tavvy::testing {

inline RoundRecord Of(RoundRecord::Kind kind, long long before, long long after) {
  RoundRecord r;
  r.kind = kind;
  r.before = before;
  r.after = after;
  return r;
}

// A spin, a free spin, a card, a race and a credit, each chained to the last.
inline std::vector<RoundRecord> EveryKind() {
  RoundRecord spin = Of(RoundRecord::Kind::spin, 1000, 1450);
  spin.time = 1765600000;
  spin.lines = 25;
  spin.coins = 2;
  spin.stops = {2, 10, 22, 10, 2};
  spin.winningLines = {3, 7, 12};
  spin.win = 500;
  RoundRecord free = spin;
  free.kind = RoundRecord::Kind::freeSpin;
  free.scatterPay = 250;
  free.freeSpins = 16;
  RoundRecord card = Of(RoundRecord::Kind::card, 1450, 2950);
  card.time = 1765600010;
  card.lines = 25;
  card.coins = 2;
  card.card = 3;
  card.bet = "diamonds";
  card.won = true;
  card.stake = 500;
  RoundRecord race = Of(RoundRecord::Kind::race, 2950, 202950);
  race.lane = 5;
  race.prize = 200000;
  return {spin, free, card, race, Of(RoundRecord::Kind::credit, 202950, 207950)};
}

}  // namespace tavvy::testing

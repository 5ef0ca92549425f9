// A paid spin's exact outcomes as the bands need them: its own win, its
// whole return with the free-spin series it awards, whether it wins,
// whether it awards free spins; and what the jackpot race adds to it.
#pragma once

#include "math/band.h"
#include "math/par.h"
#include "math/race.h"

namespace tavvy::par {

// At 1 coin a line, values in cents (the coins scale them).
struct SpinOutcomes {
  Atoms base;     // the spin's own win, scatter included
  Atoms whole;    // and the free-spin series' wins, re-triggers included
  Atoms hit;      // 1 when the spin wins
  Atoms trigger;  // 1 when it awards free spins
};
// The series' wins come from the free-spin chain's own recursion, run on
// transforms: a series is a sum of spins whose number depends on the spins.
SpinOutcomes SpinOutcomesOf(const Distribution& raw, int lines, int machinepay, const Awards& awards = MachineAwards(),
                            int cap = 2);
// Worked out once for each step of lines and payout level (the first ones
// wait for the enumeration).
const SpinOutcomes& SpinOutcomesAt(int lines, int machinepay);

// The race's multiples of the bet one paid spin brings, at `bet` cents a
// spin: each request before it is a race one time in 300.
Atoms RaceMultiples(const RaceFigures& race, double bet);
// What pool 0, 1 or 2 (minor, major, grand) pays over `spins` paid spins,
// from its minimum: not a sum over spins, since a pool won is reset and
// grows again, so it is worked out whole.
Atoms PoolPayments(const RaceFigures& race, int pool, long long spins);
// The race's figures, worked out once.
const RaceFigures& MachineRace();

}  // namespace tavvy::par

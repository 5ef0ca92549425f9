// Measurements through the real Machine on the virtual clock, set against
// the exact figures.
#pragma once

#include <array>
#include <cstdint>

#include "math/par.h"
#include "math/race.h"

namespace tavvy::par {

// Base-game spins played through the real Machine on the virtual clock.
struct Simulation {
  std::uint64_t spins = 0;         // spins played (jackpot-feature requests not counted)
  std::uint64_t requests = 0;      // spin requests
  std::uint64_t series = 0;        // free-spin series awarded
  double bet = 0;                  // cents per spin
  double baseWins = 0;             // credited spin wins, awarding spins' own wins included
  double baseWinsSquared = 0;      // per spin, for the confidence interval
  double seriesWins = 0;           // free-spin wins of the series
  double totalWinsSquared = 0;     // per spin, its series included
  double BaseRtp() const { return baseWins / (spins * bet); }
  double BaseHalfWidth99() const;  // of the base-game RTP
  double FreeSpinRtp() const { return seriesWins / (spins * bet); }
  double TotalRtp() const { return (baseWins + seriesWins) / (spins * bet); }
  double TotalHalfWidth99() const;  // of the RTP with free spins
};
Simulation Simulate(std::uint64_t spins, std::uint64_t seed, int lines, int machinepay);

// Races run through the real Machine on the virtual clock: lanes won.
struct RaceSimulation {
  std::uint64_t races = 0;
  std::array<std::uint64_t, kHorses + 1> won{};
};
RaceSimulation SimulateRaces(std::uint64_t races, std::uint64_t seed);

}  // namespace tavvy::par

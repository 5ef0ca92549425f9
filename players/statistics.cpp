#include "players/statistics.h"

#include <cmath>

#include "math/par.h"

namespace tavvy {

ExactPlay MachineExact(int lines, int level) {
  const par::PlayedFigures& f = par::PlayedAt(lines, level);
  return {f.rtp, f.sd, f.totalRtp, f.totalSd, f.hitFrequency, f.triggerChance};
}

namespace {
Band Around(double exact, double variance) {
  const double half = par::kZ99 * std::sqrt(std::max(0.0, variance));
  return {exact, exact - half, exact + half};
}
}  // namespace

Measured Measure(const Series& series, const ExactOf& exact) {
  Measured m;
  const SpinTally all = series.Total();
  m.spins = all.spins;
  if (all.spins == 0 || all.bets == 0) return m;
  const double bets = static_cast<double>(all.bets), spins = static_cast<double>(all.spins);
  m.baseReturn = all.baseWins / bets;
  m.freeReturn = all.freeWins / bets;
  m.totalReturn = (all.baseWins + all.freeWins) / bets;
  m.hitFrequency = all.hits / spins;
  m.triggers = all.triggers / spins;
  // Spins of different ways of playing are independent: the means mix by
  // weight, the variances add. The returns weigh each spin by its bet.
  double base = 0, baseVar = 0, total = 0, totalVar = 0, hit = 0, hitVar = 0, trigger = 0, triggerVar = 0;
  for (const SpinTally& t : series.tallies) {
    if (t.spins == 0) continue;
    const ExactPlay e = exact(t.lines, t.level);
    const double n = static_cast<double>(t.spins), b = static_cast<double>(t.bets), q = static_cast<double>(t.betSquares);
    base += e.baseReturn * b;
    baseVar += e.baseSd * e.baseSd * q;
    total += e.totalReturn * b;
    totalVar += e.totalSd * e.totalSd * q;
    hit += e.hitFrequency * n;
    hitVar += e.hitFrequency * (1 - e.hitFrequency) * n;
    trigger += e.triggerChance * n;
    triggerVar += e.triggerChance * (1 - e.triggerChance) * n;
  }
  m.base = Around(base / bets, baseVar / (bets * bets));
  m.total = Around(total / bets, totalVar / (bets * bets));
  m.hit = Around(hit / spins, hitVar / (spins * spins));
  m.trigger = Around(trigger / spins, triggerVar / (spins * spins));
  return m;
}

}  // namespace tavvy

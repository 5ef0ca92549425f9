/*
 * Sets the player's measured returns against the machine's exact figures. MachineExact builds the
 * exact per-spin figures for one pair of lines and level from the par tables. Measure walks a
 * Series' tallies and mixes each tally's exact figures by bet or by spin. It also gathers
 * par::Stretch terms whose summed distribution gives each figure's 99-in-100 band. PlayedOf
 * reduces a tally whose bet changed to an equal count of same-bet spins, and Within turns a sum's
 * interval into a rate. PayoutLevelName gives a payout level's translated name.
 */
#include "players/statistics.h"

#include <QCoreApplication>
#include <algorithm>

namespace tavvy {

ExactPlay MachineExact(int lines, int level) {
  const par::PlayedFigures& f = par::PlayedAt(lines, level);
  const par::RaceFigures& race = par::MachineRace();
  // Per paid spin, races come 1 in 299: one request in 300 is a race.
  const double perSpin = par::kFeatureChance / (1 - par::kFeatureChance);
  // The race's expected payment in bets: the fifty and hundred prizes pay that many times the bet,
  // weighted by race.prize; scaled by perSpin on return it becomes racePerBet.
  const double perBet = 50.0 * race.prize[static_cast<int>(Prize::fifty)] +
                        100.0 * race.prize[static_cast<int>(Prize::hundred)];
  // Pool prizes pay cents whatever the bet, so they are summed apart and land in racePerSpin, not
  // racePerBet.
  double pools = 0;
  for (Prize p : {Prize::minor, Prize::major, Prize::grand})
    pools += race.PoolWhenWon(static_cast<int>(p)) * race.prize[static_cast<int>(p)];
  return {f.rtp, f.totalRtp, f.hitFrequency, f.triggerChance, perSpin * perBet, perSpin * pools,
          &par::SpinOutcomesAt(lines, level), &race};
}

// Only levels 3, 5 and 6 have names; any other level falls back to the numbered text.
std::string PayoutLevelName(int level) {
  switch (level) {
    case 3: return QCoreApplication::translate("Payout", "Dream Machine !!").toStdString();
    case 5: return QCoreApplication::translate("Payout", "Loose").toStdString();
    case 6: return QCoreApplication::translate("Payout", "Realistic").toStdString();
    default: return QCoreApplication::translate("Payout", "payout level %1").arg(level).toStdString();
  }
}

namespace {

// A tally's spins as the sums see them: with the coins changed during it,
// as many spins at one bet as give the same spread (bets^2 / sum of bet^2).
struct Played {
  long long spins = 0;
  double coins = 1;
};
// Example: two spins at bets 10 and 30 over 10 lines give bets 40 and squares 1000, so 1600/1000 =
// 1.6 rounds to 2 spins at 1000/40/10 = 2.5 coins a line.
Played PlayedOf(const SpinTally& t) {
  const double squares = static_cast<double>(t.betSquares), bets = static_cast<double>(t.bets);
  // With no bet squares or no lines recorded, the tally counts as its own spins at one coin.
  if (squares <= 0 || t.lines <= 0) return {t.spins, 1};
  return {std::max(1LL, std::llround(bets * bets / squares)), squares / bets / t.lines};
}

// Divides the interval's ends by the bets or spins it was summed over, turning a sum into a rate;
// known and held pass through unchanged.
Band Within(double exact, const par::Interval& sum, double over) {
  return {exact, sum.low / over, sum.high / over, sum.known, sum.held};
}

}  // namespace

Measured Measure(const Series& series, const ExactOf& exact) {
  Measured m;
  const SpinTally all = series.Total();
  m.spins = all.spins;
  // With no spins or no bets, only the spin count is set and every band keeps its defaults, which
  // avoids dividing by zero.
  if (all.spins == 0 || all.bets == 0) return m;
  const double bets = static_cast<double>(all.bets), spins = static_cast<double>(all.spins);
  m.baseReturn = all.baseWins / bets;
  m.freeReturn = all.freeWins / bets;
  m.raceReturn = all.raceWins / bets;
  m.totalReturn = (all.baseWins + all.freeWins + all.raceWins) / bets;
  m.hitFrequency = all.hits / spins;
  m.triggers = all.triggers / spins;
  // The means mix by weight (returns weigh each spin by its bet); the ranges
  // come from the sums of every tally's spins, which are independent.
  double base = 0, total = 0, race = 0, hit = 0, trigger = 0;
  std::vector<par::Stretch> baseSum, totalSum, hitSum, triggerSum;
  std::vector<par::Atoms> races;
  // Each Stretch keeps a pointer into races, so the vector must never reallocate: one entry per
  // tally plus the three pools fits the reserved room.
  races.reserve(series.tallies.size() + 3);
  const par::RaceFigures* raceOf = nullptr;
  // One tally without outcomes or race figures clears this, and every range then becomes an empty
  // par::Interval.
  bool ranged = true;
  for (const SpinTally& t : series.tallies) {
    if (t.spins == 0) continue;
    if (std::find(m.levels.begin(), m.levels.end(), t.level) == m.levels.end()) m.levels.push_back(t.level);
    const ExactPlay e = exact(t.lines, t.level);
    const double n = static_cast<double>(t.spins), b = static_cast<double>(t.bets);
    base += e.baseReturn * b;
    total += e.totalReturn * b;
    // The race's bet share weighs by bets, its pool cents by spins.
    race += e.racePerBet * b + e.racePerSpin * n;
    hit += e.hitFrequency * n;
    trigger += e.triggerChance * n;
    if (!e.outcomes || !e.race) {
      ranged = false;
      continue;
    }
    const Played p = PlayedOf(t);
    // The race's multiples are scaled to the tally's average bet in coins, coins per line times
    // lines.
    races.push_back(par::RaceMultiples(*e.race, p.coins * t.lines));
    raceOf = e.race;
    baseSum.push_back({&e.outcomes->base, p.spins, p.coins});
    totalSum.push_back({&e.outcomes->whole, p.spins, p.coins});
    totalSum.push_back({&races.back(), p.spins, 1});
    // Hits and triggers count per spin whatever the bet, so they take the tally's real spins at
    // weight 1.
    hitSum.push_back({&e.outcomes->hit, t.spins, 1});
    triggerSum.push_back({&e.outcomes->trigger, t.spins, 1});
  }
  std::sort(m.levels.begin(), m.levels.end());
  // The player's pools grow with every paid spin, whatever its bet.
  for (int pool = 0; pool < 3 && raceOf; ++pool) {
    races.push_back(par::PoolPayments(*raceOf, pool, all.spins));
    totalSum.push_back({&races.back(), 1, 1});
  }
  const auto range = [&](const std::vector<par::Stretch>& sum) { return ranged ? par::SumInterval(sum) : par::Interval{}; };
  m.base = Within(base / bets, range(baseSum), bets);
  // Free spins and the race get only their exact figure, with no range.
  m.free = {(total - base) / bets};
  m.race = {race / bets};
  // Unlike ExactPlay::totalReturn, this exact total includes the race, matching totalSum.
  m.total = Within((total + race) / bets, range(totalSum), bets);
  m.hit = Within(hit / spins, range(hitSum), spins);
  m.trigger = Within(trigger / spins, range(triggerSum), spins);
  return m;
}

}  // namespace tavvy

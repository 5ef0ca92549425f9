#include "math/spin_outcomes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "math/fft.h"

namespace tavvy::par {
namespace {

constexpr std::size_t kCells = std::size_t{1} << 17;

Atoms Bernoulli(double p) { return {{0, 1 - p}, {1, p}}; }

// The transforms of the played spin's outcomes on a grid of `step` cents:
// those awarding no free spins together, the others by their wells.
struct Parts {
  Spectrum none;
  std::array<Spectrum, 6> awarding;
};

Parts Transforms(const Distribution& played, const Awards& awards, double step) {
  Parts parts;
  parts.none.assign(kCells, 0.0);
  for (auto& a : parts.awarding) a.clear();
  for (const Entry& e : played) {
    Spectrum& into = awards[e.wells] > 0 ? parts.awarding[e.wells] : parts.none;
    if (into.empty()) into.assign(kCells, 0.0);
    const double x = e.win / step, whole = std::floor(x), part = x - whole;
    const std::size_t k = static_cast<std::size_t>(whole) % kCells;
    into[k] += e.weight * (1 - part);
    into[(k + 1) % kCells] += e.weight * part;
  }
  Fft(parts.none);
  for (auto& a : parts.awarding)
    if (!a.empty()) Fft(a);
  return parts;
}

}  // namespace

SpinOutcomes SpinOutcomesOf(const Distribution& raw, int lines, int machinepay, const Awards& awards, int cap) {
  SpinOutcomes o;
  const Distribution played = Played(raw, lines, machinepay);
  double hit = 0, trigger = 0, top = 0, awardingMass = 0;
  for (const Entry& e : played) {
    o.base.push_back({static_cast<double>(e.win), e.weight});
    if (e.win > 0) hit += e.weight;
    if (awards[e.wells] > 0) trigger += e.weight;
    top = std::max(top, static_cast<double>(e.win));
  }
  awardingMass = trigger;
  o.hit = Bernoulli(hit);
  o.trigger = Bernoulli(trigger);

  // The grid reaches far past any series with a real chance: the largest
  // spin win and eighty spreads of a whole spin.
  const PlayedFigures f = PlayedFiguresOf(raw, lines, machinepay);
  const double cover = top + lines * (f.totalRtp + 80 * f.totalSd);
  const double step = std::max(1.0, std::ceil(cover / static_cast<double>(kCells)));
  const Parts parts = Transforms(played, awards, step);
  const int most = *std::max_element(awards.begin(), awards.end());
  // series[r][n]: the transform of the wins of n free spins left with r
  // re-triggers counted, at one frequency; with `cap` counted, a spin that
  // would award more is drawn again, so the rest are alike.
  std::vector<std::vector<std::complex<double>>> series(cap + 1);
  for (int r = 0; r <= cap; ++r) series[r].resize(static_cast<std::size_t>(most) * (r + 1) + 1);
  Spectrum whole(kCells);
  for (std::size_t i = 0; i < kCells; ++i) {
    const std::complex<double> none = parts.none[i];
    const std::complex<double> capped = none / (1 - awardingMass);
    for (int r = cap; r >= 0; --r) {
      auto& s = series[r];
      s[0] = 1;
      for (std::size_t n = 1; n < s.size(); ++n) {
        if (r == cap) {
          s[n] = capped * s[n - 1];
          continue;
        }
        std::complex<double> v = none * s[n - 1];
        for (int w = 0; w < 6; ++w)
          if (!parts.awarding[w].empty()) v += parts.awarding[w][i] * series[r + 1][n - 1 + awards[w]];
        s[n] = v;
      }
    }
    std::complex<double> spin = none;
    for (int w = 0; w < 6; ++w)
      if (!parts.awarding[w].empty()) spin += parts.awarding[w][i] * series[0][awards[w]];
    whole[i] = spin;
  }
  Fft(whole, true);
  for (std::size_t k = 0; k < kCells; ++k)
    if (whole[k].real() > 1e-18) o.whole.push_back({static_cast<double>(k) * step, whole[k].real()});
  return o;
}

const SpinOutcomes& SpinOutcomesAt(int lines, int machinepay) {
  static std::map<std::pair<int, int>, SpinOutcomes> worked;
  const int index = LineStepIndex(lines);
  auto [at, fresh] = worked.try_emplace({index, machinepay});
  if (fresh) at->second = SpinOutcomesOf(RawAt(lines), kLineSteps[index], machinepay);
  return at->second;
}

const RaceFigures& MachineRace() {
  static const RaceFigures race = Race(250);
  return race;
}

Atoms RaceMultiples(const RaceFigures& race, double bet) {
  // One race: a multiple of the bet, or a pool (nothing here).
  const double fifty = race.prize[static_cast<int>(Prize::fifty)];
  const double hundred = race.prize[static_cast<int>(Prize::hundred)];
  const Atoms one{{0, 1 - fifty - hundred}, {50 * bet, fifty}, {100 * bet, hundred}};
  // None, one or two races before the spin; three or more fold into two.
  const double q = kFeatureChance;
  Atoms atoms{{0, 1 - q}};
  for (const Atom& a : one) atoms.push_back({a.value, q * (1 - q) * a.p});
  for (const Atom& a : one)
    for (const Atom& b : one) atoms.push_back({a.value + b.value, q * q * a.p * b.p});
  return atoms;
}

namespace {

// Binomial(n, p) probabilities from the mode outwards, while they matter.
std::vector<std::pair<long long, double>> Binomial(long long n, double p) {
  std::vector<std::pair<long long, double>> out;
  if (n <= 0) return {{0, 1.0}};
  const auto pmf = [&](long long k) {
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
                    (n - k) * std::log1p(-p));
  };
  const long long mode = std::min(n, static_cast<long long>(std::floor((n + 1) * p)));
  for (long long k = mode; k >= 0; --k) {
    const double v = pmf(k);
    if (v < 1e-13 && k < mode) break;
    out.push_back({k, v});
  }
  for (long long k = mode + 1; k <= n; ++k) {
    const double v = pmf(k);
    if (v < 1e-13) break;
    out.push_back({k, v});
  }
  return out;
}

}  // namespace

Atoms PoolPayments(const RaceFigures& race, int pool, long long spins) {
  // A pool starts at its minimum and grows by its step every paid spin until
  // a race lands on it: over the spins it pays its minimum for each win and
  // a step for every spin up to the last win. The spins after the last win
  // are geometric; cut into slices of equal chance, each at its mean.
  const double q = kFeatureChance, w = q / (1 - q) * race.prize[pool];
  const double none = std::pow(1 - w, static_cast<double>(spins));
  Atoms atoms{{0, none}};
  constexpr int kSlices = 48;
  std::vector<std::pair<long long, double>> after;  // spins after the last win, and its chance
  if (spins <= kSlices) {
    for (long long g = 0; g < spins; ++g) after.push_back({g, w * std::pow(1 - w, static_cast<double>(g))});
  } else {
    // The geometric's quantiles within 0..spins-1; a slice's mean from the exponential.
    const double mean = 1 / w, inside = 1 - none;
    const auto edge = [&](int j) { return -mean * std::log1p(-inside * j / kSlices); };
    for (int j = 0; j < kSlices; ++j) {
      const double a = edge(j), b = edge(j + 1), ea = std::exp(-a / mean), eb = std::exp(-b / mean);
      const double beyond = eb > 0 ? b * eb : 0;  // the last slice may reach to infinity
      after.push_back({std::llround(std::min<double>(spins - 1, mean + (a * ea - beyond) / (ea - eb) - 0.5)),
                       inside / kSlices});
    }
  }
  const PoolRule rule = kPools[pool];
  for (const auto& [g, chance] : after)
    for (const auto& [k, p] : Binomial(spins - g - 1, w))
      atoms.push_back({static_cast<double>(rule.minimum) * (k + 1) + static_cast<double>(rule.step) * (spins - 1 - g),
                       chance * p});
  return atoms;
}

}  // namespace tavvy::par

#include "math/band.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "math/fft.h"

namespace tavvy::par {
namespace {

// The largest grid the sum is worked out on: 2^18 cells take a few tens of
// milliseconds a transform.
constexpr std::size_t kMostCells = std::size_t{1} << 18;
// Spreads beyond the mean the grid covers on the left; on the right, this
// many plus the largest value one spin reaches with a real chance.
constexpr double kSpreads = 12;
// A spin's value that fewer than this share of stretches' spins reach is left
// beyond the grid (it comes back folded onto the grid's low end).
constexpr double kNegligible = 1e-8;
// Skew and excess kurtosis of the sum below which it is worked out from them alone.
constexpr double kSlightSkew = 0.05;

struct Sums {
  double mean = 0, variance = 0, third = 0, fourth = 0;  // cumulants of the sum
  double most = 0;                                       // the largest sum possible
  double reach = 0;                                      // how far spins' rare values reach
  bool lattice = true;                                   // every value whole
};

Sums CumulantsOf(const std::vector<Stretch>& stretches) {
  Sums s;
  for (const Stretch& t : stretches) {
    if (t.spins <= 0 || !t.perSpin) continue;
    double m = 0, top = 0;
    for (const Atom& a : *t.perSpin) {
      const double v = a.value * t.scale;
      m += a.p * v;
      if (a.p > 0) top = std::max(top, v);
      s.lattice = s.lattice && v == std::round(v);
    }
    double c2 = 0, c3 = 0, c4 = 0;
    for (const Atom& a : *t.perSpin) {
      const double d = a.value * t.scale - m;
      c2 += a.p * d * d;
      c3 += a.p * d * d * d;
      c4 += a.p * d * d * d * d;
    }
    const double n = static_cast<double>(t.spins);
    s.mean += n * m;
    s.variance += n * c2;
    s.third += n * c3;
    s.fourth += n * (c4 - 3 * c2 * c2);
    s.most += n * top;
    // The largest value that more than a negligible share of these spins reach.
    Atoms sorted = *t.perSpin;
    std::sort(sorted.begin(), sorted.end(), [](const Atom& a, const Atom& b) { return a.value > b.value; });
    double beyond = 0;
    for (const Atom& a : sorted) {
      beyond += a.p;
      if (n * beyond > kNegligible) {
        s.reach += a.value * t.scale;
        break;
      }
    }
  }
  return s;
}

// Quantiles from the Cornish-Fisher expansion: for sums of so many spins
// that their skew is slight and a grid fine enough would be too large.
Interval CornishFisher(const Sums& s, double tail) {
  const double sd = std::sqrt(s.variance);
  const double g = s.third / (sd * sd * sd), k = s.fourth / (s.variance * s.variance);
  if (std::abs(g) > 0.2 || std::abs(k) > 0.2) return {};
  // The normal quantile for `tail`, by a few Newton steps from a rough start.
  double z = 2.5758;
  for (int i = 0; i < 4; ++i) {
    const double f = 0.5 * std::erfc(z / std::sqrt(2.0)) - tail;
    z += f / (std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi));
  }
  const auto at = [&](double x) {
    return x + (x * x - 1) * g / 6 + (x * x * x - 3 * x) * k / 24 - (2 * x * x * x - 5 * x) * g * g / 36;
  };
  return {std::max(0.0, s.mean + sd * at(-z)), std::min(s.most, s.mean + sd * at(z)), true, 1 - 2 * tail};
}

// The cut at one end: walking in from that end, the first cell whose mass
// takes the running sum past `tail`, or the one before it when that leaves
// out nearer `tail` (only where the sum lives on whole values). With the
// mass it leaves out.
struct Cut {
  double at = 0, out = 0;
};
Cut CutAt(const std::vector<double>& mass, double first, double step, double tail, bool fromTop, bool nearest) {
  const std::size_t n = mass.size();
  double before = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = fromTop ? n - 1 - k : k;
    const double with = before + mass[i];
    if (with > tail) {
      const bool leaveOut = nearest && k + 1 < n && std::abs(with - tail) < std::abs(before - tail);
      const std::size_t at = leaveOut ? (fromTop ? i - 1 : i + 1) : i;
      return {first + step * static_cast<double>(at), leaveOut ? with : before};
    }
    before = with;
  }
  return {first + step * static_cast<double>(fromTop ? 0 : n - 1), before};
}

}  // namespace

Interval SumInterval(const std::vector<Stretch>& stretches, double tail) {
  const Sums s = CumulantsOf(stretches);
  long long spins = 0;
  for (const Stretch& t : stretches) spins += std::max(0LL, t.spins);
  if (spins == 0) return {};
  if (s.variance <= 0) return {s.mean, s.mean, true, 1};
  const double sd = std::sqrt(s.variance);
  // The grid: whole cells on a lattice while they fit, starting on a cell.
  double step = 1;
  double low = std::max(0.0, s.mean - kSpreads * sd);
  const double high = std::min(s.most, s.mean + kSpreads * sd + s.reach);
  const bool wholeCells = s.lattice && high - std::floor(low) + 1 <= static_cast<double>(kMostCells);
  // So many spins that the sum is all but normal: off a lattice the expansion
  // is exact to far below a cell of any grid, and takes no time.
  if (!wholeCells && std::abs(s.third) < kSlightSkew * sd * sd * sd &&
      std::abs(s.fourth) < kSlightSkew * s.variance * s.variance)
    return CornishFisher(s, tail);
  std::size_t cells = kMostCells;
  if (wholeCells) {
    low = std::floor(low);
    cells = PowerOfTwoAtLeast(static_cast<std::size_t>(high - low) + 1);
  } else {
    step = (high - low) / static_cast<double>(kMostCells - 1);
    low = std::floor(low / step) * step;
  }
  // Spreading a value over its two cells widens each spin by at most step/2;
  // beyond a hundredth of the sum's variance the grid is too coarse.
  if (!(s.lattice && step == 1) && static_cast<double>(spins) * step * step / 4 > 0.01 * s.variance)
    return CornishFisher(s, tail);

  Spectrum sum(cells, 1.0), one(cells);
  const double period = step * static_cast<double>(cells);
  for (const Stretch& t : stretches) {
    if (t.spins <= 0 || !t.perSpin) continue;
    std::fill(one.begin(), one.end(), 0.0);
    for (const Atom& a : *t.perSpin) {
      // Cells counted from zero, wrapped onto the grid's period.
      const double x = std::fmod(a.value * t.scale, period) / step;
      const double whole = std::floor(x), part = x - whole;
      const std::size_t k = static_cast<std::size_t>(whole) % cells;
      one[k] += a.p * (1 - part);
      one[(k + 1) % cells] += a.p * part;
    }
    Fft(one);
    for (std::size_t i = 0; i < cells; ++i) sum[i] *= Power(one[i], t.spins);
  }
  Fft(sum, true);
  // Cell i holds the sums equal to i steps modulo the period: unwrapped from `low`.
  const std::size_t start = static_cast<std::size_t>(std::llround(std::fmod(low, period) / step)) % cells;
  std::vector<double> mass(cells);
  for (std::size_t k = 0; k < cells; ++k) mass[k] = std::max(0.0, sum[(start + k) % cells].real());
  const bool nearest = s.lattice && step == 1;
  const Cut below = CutAt(mass, low, step, tail, false, nearest), above = CutAt(mass, low, step, tail, true, nearest);
  Interval band{below.at, above.at, true, 1 - below.out - above.out};
  band.low = std::max(0.0, band.low);
  band.high = std::min(s.most, band.high);
  return band;
}

}  // namespace tavvy::par

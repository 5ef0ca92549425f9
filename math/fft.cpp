/*
 * Carries out an in-place radix-2 Fourier transform in two phases: a bit-reversal reordering of
 * the samples, then butterfly passes over blocks whose length doubles each pass. Each thread keeps
 * one twiddle table per size and direction in a map and builds it on first use. Power raises a
 * complex number to an integer power by repeated squaring. PowerOfTwoAtLeast rounds a size up to
 * the next power of two.
 */
#include "math/fft.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace tavvy::par {

void Fft(Spectrum& a, bool inverse) {
  const std::size_t n = a.size();
  if (n == 0 || (n & (n - 1)) != 0) throw std::invalid_argument("transform size not a power of two");
  // j holds i with its bits reversed. Each step adds one to j from the top bit down, clearing set
  // bits as it carries. The `i < j` test makes each pair swap only once.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Twiddles from a table worked out once for each size and direction:
  // repeated products would drift, and sines cost more than the transform.
  static thread_local std::map<std::pair<std::size_t, bool>, std::vector<std::complex<double>>> tables;
  auto [at, fresh] = tables.try_emplace({n, inverse});
  std::vector<std::complex<double>>& w = at->second;
  if (fresh) {
    w.resize(n / 2);
    const double sign = inverse ? 1 : -1;
    for (std::size_t k = 0; k < n / 2; ++k) w[k] = std::polar(1.0, sign * 2 * std::numbers::pi * k / n);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::size_t step = n / len;
    for (std::size_t i = 0; i < n; i += len)
      for (std::size_t k = 0; k < len / 2; ++k) {
        // Because step = n / len, w[k * step] is the twiddle for k out of len. For example, with n
        // = 8, len = 4 and k = 1, the step is 2 and the code reads w[2].
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w[k * step];
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
  }
  if (inverse)
    for (auto& x : a) x /= static_cast<double>(n);
}

// A zero or negative n leaves the loop at once and returns 1.
std::complex<double> Power(std::complex<double> z, long long n) {
  std::complex<double> result = 1;
  for (; n > 0; n >>= 1) {
    if (n & 1) result *= z;
    z *= z;
  }
  return result;
}

std::size_t PowerOfTwoAtLeast(std::size_t n) {
  std::size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

}  // namespace tavvy::par

// A plain radix-2 fast Fourier transform, for sums of many independent
// draws: the transform of a sum is the product of the transforms.
#pragma once

#include <complex>
#include <vector>

namespace tavvy::par {

using Spectrum = std::vector<std::complex<double>>;

// In place; the size must be a power of two. The inverse divides by the size.
void Fft(Spectrum& a, bool inverse = false);

// z to the n-th by squaring: exact in every digit a product is.
std::complex<double> Power(std::complex<double> z, long long n);

// The smallest power of two at least `n`.
std::size_t PowerOfTwoAtLeast(std::size_t n);

}  // namespace tavvy::par

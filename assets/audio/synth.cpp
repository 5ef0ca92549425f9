/*
 * Mixes synthesised voices into a clip's floating-point buffer and writes the result as WAVE. Each
 * voice finds its sample range with First and Last and adds through Add, so a wrapping buffer
 * folds tails onto its start. Decays are per-sample factors that reach -60 dB after the given
 * seconds, and envelopes use raised-cosine ramps. Finish then centres and scales the finished
 * buffer, and WaveFile quantises it to 8 or 16 bits.
 */
#include "assets/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace tavvy::audio {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kLn1000 = 6.907755278982137;  // 60 dB

// Raised-cosine ramp from 0 to 1 over `len` seconds.
double Ramp(double t, double len) {
  // A zero or negative length gives an instant full-level ramp rather than a division by zero.
  if (len <= 0 || t >= len) return 1.0;
  if (t <= 0) return 0.0;
  return 0.5 - 0.5 * std::cos(kTwoPi * 0.5 * t / len);
}

// Highest frequency worth drawing at this rate.
double Ceiling(int rate) { return 0.45 * rate; }

// One-pole smoothing coefficient for a corner frequency.
double Pole(double hz, int rate) { return std::exp(-kTwoPi * hz / rate); }

}  // namespace

// Note 72 gives about 523.25 Hz.
double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Buffer::Buffer(int rate_, double seconds, bool wrap_)
    : rate(rate_), wrap(wrap_), s(static_cast<std::size_t>(std::lround(seconds * rate_)), 0.0) {}

std::size_t Buffer::First(double t0) const {
  // A start before zero is clamped to the first sample.
  return static_cast<std::size_t>(std::max(0.0, std::round(t0 * rate)));
}

std::size_t Buffer::Last(double t0, double len) const {
  auto end = static_cast<std::size_t>(std::max(0.0, std::round((t0 + len) * rate)));
  // A wrapping buffer allows at most one full buffer length from the start, so a long tail cannot
  // fold onto itself twice. Otherwise the range is cut at the end.
  if (wrap) return std::min(end, First(t0) + s.size());
  return std::min(end, s.size());
}

void Strike(Buffer& b, double t0, double hz, double level, std::span<const Partial> timbre,
            double ring, double length, double attack) {
  constexpr double kDamp = 0.04;
  for (const Partial& p : timbre) {
    const double f = hz * p.ratio;
    if (f >= Ceiling(b.rate)) continue;
    const double decay = p.decay * ring;
    double span = decay * 1.4;  // down by 84 dB: silent at 8 bits
    // A damped tone stops 40 ms after `length`, which is all the time its fade-out takes.
    if (length > 0) span = std::min(span, length + kDamp);
    const std::size_t i0 = b.First(t0), i1 = b.Last(t0, span);
    const double w = kTwoPi * f / b.rate;
    // Multiplying by this each sample takes the partial down by 60 dB after decay seconds.
    const double fall = std::exp(-kLn1000 / (decay * b.rate));
    double amp = level * p.level;
    for (std::size_t i = i0; i < i1; ++i) {
      const double t = static_cast<double>(i - i0) / b.rate;
      double e = amp * Ramp(t, attack);
      if (length > 0 && t > length) e *= 1.0 - Ramp(t - length, kDamp);
      // The phase is counted from the voice's own first sample, so every partial starts at zero.
      b.Add(i, e * std::sin(w * static_cast<double>(i - i0)));
      amp *= fall;
    }
  }
}

void Blow(Buffer& b, double t0, double length, double hz, double level, const Breath& v) {
  const std::size_t i0 = b.First(t0), i1 = b.Last(t0, length);
  const double ceiling = Ceiling(b.rate);
  double phase = 0;
  for (std::size_t i = i0; i < i1; ++i) {
    const double t = static_cast<double>(i - i0) / b.rate;
    // The release fade starts `release` seconds before the end of the note.
    const double envelope = Ramp(t, v.attack) * (1.0 - Ramp(t - (length - v.release), v.release));
    // The horn's bloom: brightest just after the attack, then settling.
    const double bloom = 1.0 + 0.25 * std::exp(-std::max(0.0, t - v.attack) / 0.08) * Ramp(t, v.attack);
    const double rolloff = std::clamp(v.brightness * bloom, 0.05, 0.97);
    const double vib = v.vibratoDepth * Ramp(t, 0.25) * std::sin(kTwoPi * v.vibratoHz * t);
    // The glide moves linearly in semitones from 0 to `glide` across the note, and vibrato grows
    // in over the first 0.25 s.
    const double f = hz * std::pow(2.0, (v.glide * t / length + vib) / 12.0);
    // The phase is accumulated rather than computed from t, so the wave stays continuous while the
    // pitch moves.
    phase += kTwoPi * f / b.rate;
    double sum = 0, a = 1.0, norm = 0;
    // Harmonics stop below the ceiling so low-rate clips do not alias.
    for (int n = 1; n <= v.harmonics && n * f < ceiling; ++n) {
      sum += a / n * std::sin(n * phase);
      norm += a / n;
      a *= rolloff;
    }
    // Divides by half the summed weights, but never by less than 1, so bright and dull tones come
    // out at similar levels.
    b.Add(i, level * envelope * sum / std::max(1.0, 0.5 * norm));
  }
}

void Sweep(Buffer& b, double t0, double length, double hzFrom, double hzTo, double level,
           double attack, double decay) {
  const std::size_t i0 = b.First(t0), i1 = b.Last(t0, length);
  const double fall = std::exp(-kLn1000 / (decay * b.rate));
  double phase = 0, amp = level;
  for (std::size_t i = i0; i < i1; ++i) {
    const double t = static_cast<double>(i - i0) / b.rate;
    // An exponential glide that holds at hzTo once t reaches length.
    const double f = hzFrom * std::pow(hzTo / hzFrom, std::min(1.0, t / length));
    phase += kTwoPi * f / b.rate;
    // A 5 ms fade at the end avoids a click where the sine is cut off.
    b.Add(i, amp * Ramp(t, attack) * (1.0 - Ramp(t - (length - 0.005), 0.005)) * std::sin(phase));
    amp *= fall;
  }
}

void Noise(Buffer& b, double t0, double length, double level, double lowHz, double highHz,
           double attack, double decay, std::uint32_t seed) {
  Dice dice(seed);
  const std::size_t i0 = b.First(t0), i1 = b.Last(t0, length);
  // The low-pass corner is kept under the ceiling.
  const double lp = Pole(std::min(highHz, Ceiling(b.rate)), b.rate), hp = Pole(lowHz, b.rate);
  // A decay of 0 means no fall; the burst instead fades over its last 10 ms.
  const double fall = decay > 0 ? std::exp(-kLn1000 / (decay * b.rate)) : 1.0;
  double l1 = 0, l2 = 0, h1 = 0, h2 = 0, amp = level;
  for (std::size_t i = i0; i < i1; ++i) {
    const double t = static_cast<double>(i - i0) / b.rate;
    // Two one-pole low-passes for the top, two subtracted ones for the bottom.
    l1 = lp * l1 + (1 - lp) * dice.Uniform(-1, 1);
    l2 = lp * l2 + (1 - lp) * l1;
    h1 = hp * h1 + (1 - hp) * l2;
    h2 = hp * h2 + (1 - hp) * h1;
    double e = amp * Ramp(t, attack);
    if (decay <= 0) e *= 1.0 - Ramp(t - (length - 0.01), 0.01);
    // l2 - h2 keeps the band between the two corners; the factor 3 makes up the level that
    // filtering removes.
    b.Add(i, 3.0 * e * (l2 - h2));
    amp *= fall;
  }
}

std::uint32_t Dice::Next() {
  // Xorshift with shifts 13, 17 and 5; the constructor turns a zero seed into 1, because a zero
  // state would stay zero forever.
  x_ ^= x_ << 13;
  x_ ^= x_ >> 17;
  x_ ^= x_ << 5;
  return x_;
}

// Dividing by 2^32 gives a value in [0, 1), so hi itself is never returned.
double Dice::Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }

void Finish(Buffer& b, double peak) {
  if (b.s.empty()) return;
  double mean = 0;
  for (double v : b.s) mean += v;
  mean /= static_cast<double>(b.s.size());
  double top = 0;
  // Subtracting the mean removes any DC offset before the peak is found. If the top is 2.5 and the
  // wanted peak is 0.8, every sample is then multiplied by 0.32.
  for (double& v : b.s) top = std::max(top, std::abs(v -= mean));
  if (top > 0)
    for (double& v : b.s) v *= peak / top;
  if (b.wrap) return;
  // A 2 ms fade-in and a 15 ms fade-out, each capped at a quarter of the clip so they never
  // overlap.
  const std::size_t in = std::min(b.s.size() / 4, static_cast<std::size_t>(0.002 * b.rate));
  const std::size_t out = std::min(b.s.size() / 4, static_cast<std::size_t>(0.015 * b.rate));
  for (std::size_t i = 0; i < in; ++i) b.s[i] *= Ramp(static_cast<double>(i), static_cast<double>(in));
  for (std::size_t i = 0; i < out; ++i)
    b.s[b.s.size() - 1 - i] *= Ramp(static_cast<double>(i), static_cast<double>(out));
}

std::vector<std::uint8_t> WaveFile(const Buffer& b, int bits) {
  const std::uint32_t bytes = static_cast<std::uint32_t>(b.s.size()) * (bits / 8);
  // The pad byte is written but not counted in the data size; the RIFF size does count it.
  const std::uint32_t pad = bytes % 2;  // RIFF chunks are word-aligned
  std::vector<std::uint8_t> out;
  out.reserve(44 + bytes + pad);
  auto text = [&](const char* tag) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(tag[k]));
  };
  auto le = [&](std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  };
  text("RIFF");
  le(36 + bytes + pad, 4);
  text("WAVE");
  text("fmt ");
  le(16, 4);
  le(1, 2);  // PCM
  le(1, 2);  // mono
  le(static_cast<std::uint32_t>(b.rate), 4);
  // The byte rate and block align follow from mono: bytes per sample times rate, and bytes per
  // sample.
  le(static_cast<std::uint32_t>(b.rate) * (bits / 8), 4);
  le(static_cast<std::uint32_t>(bits / 8), 2);
  le(static_cast<std::uint32_t>(bits), 2);
  text("data");
  le(bytes, 4);
  for (double v : b.s) {
    v = std::clamp(v, -1.0, 1.0);
    if (bits == 8)
      out.push_back(static_cast<std::uint8_t>(128 + std::lround(v * 127)));
    else
      le(static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
  }
  // The pad byte is the silent value for the sample format.
  if (pad) out.push_back(bits == 8 ? 128 : 0);
  return out;
}

}  // namespace tavvy::audio

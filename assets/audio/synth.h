// Shared building blocks of every clip recipe: note pitch, voices that mix
// into a floating-point buffer, finishing and the WAVE writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavvy::audio {

// Equal temperament, note 69 = A4 = 440 Hz.
double NoteHz(double note);

// A clip under construction. A wrapping buffer folds whatever rings past
// its end back onto its start, so a looped clip joins without a seam.
struct Buffer {
  Buffer(int rate, double seconds, bool wrap = false);
  double Seconds() const { return static_cast<double>(s.size()) / rate; }
  // Sample range [first, last) a voice starting at t0 and lasting len may touch.
  std::size_t First(double t0) const;
  std::size_t Last(double t0, double len) const;
  void Add(std::size_t i, double v) { s[wrap ? i % s.size() : i] += v; }

  int rate;
  bool wrap;
  std::vector<double> s;
};

// One partial of a struck tone: frequency ratio, level, seconds to die by 60 dB.
struct Partial {
  double ratio, level, decay;
};

// Struck timbres. Two nearly equal partials make a bell shimmer as they beat.
inline constexpr Partial kBell[] = {{1, 1, 1.6},      {1.003, 0.45, 1.4}, {2, 0.35, 0.9},
                                    {2.76, 0.22, 0.5}, {4.07, 0.1, 0.3},  {5.4, 0.05, 0.2}};
inline constexpr Partial kChime[] = {{1, 1, 1.1}, {2, 0.28, 0.6}, {3, 0.1, 0.35}, {4.2, 0.05, 0.2}};
inline constexpr Partial kGlass[] = {{1, 1, 0.45}, {2.76, 0.3, 0.22}, {5.4, 0.1, 0.12}};
inline constexpr Partial kMarimba[] = {{1, 1, 0.55}, {4, 0.22, 0.12}, {10, 0.05, 0.04}};
inline constexpr Partial kPluck[] = {{1, 1, 0.9},   {2, 0.5, 0.6},  {3, 0.3, 0.4},
                                     {4, 0.18, 0.3}, {5, 0.1, 0.22}, {6, 0.06, 0.18}};
inline constexpr Partial kCoin[] = {{1, 1, 0.3},    {1.52, 0.7, 0.22}, {2.09, 0.5, 0.18},
                                    {2.68, 0.35, 0.12}, {3.31, 0.2, 0.09}};

// A struck, plucked or rung tone. Partials too near the Nyquist limit are
// left out so low-rate clips do not alias. `ring` scales every decay;
// `length` > 0 damps the tone after that many seconds.
void Strike(Buffer& b, double t0, double hz, double level, std::span<const Partial> timbre,
            double ring = 1.0, double length = 0, double attack = 0.003);

// A held harmonic tone: brass, reeds, buzzers. Brightness is how fast the
// harmonics fall off (0 dull .. 1 sawtooth); the attack opens it up a bit
// further, as a horn does.
struct Breath {
  double attack = 0.02, release = 0.06;
  double brightness = 0.6;
  double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones, grows in over the note
  double glide = 0;                        // semitones over the note
  int harmonics = 16;
};
void Blow(Buffer& b, double t0, double length, double hz, double level, const Breath& v);

// A sine gliding exponentially between two pitches: thuds, blips, drops.
void Sweep(Buffer& b, double t0, double length, double hzFrom, double hzTo, double level,
           double attack, double decay);

// Band-limited noise burst from a fixed seed, so every build writes the same
// bytes. decay is seconds to die by 60 dB; 0 holds it level for `length`.
void Noise(Buffer& b, double t0, double length, double level, double lowHz, double highHz,
           double attack, double decay, std::uint32_t seed);

// Small deterministic generator for the recipes' own choices.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : x_(seed ? seed : 1) {}
  std::uint32_t Next();
  double Uniform(double lo, double hi);  // [lo, hi)

 private:
  std::uint32_t x_;
};

// Centre on zero, scale to the wanted peak and soften the ends (a looped
// clip keeps its ends, they meet each other).
void Finish(Buffer& b, double peak);

// A canonical 44-byte-header PCM WAVE: mono, 8-bit unsigned or 16-bit signed.
std::vector<std::uint8_t> WaveFile(const Buffer& b, int bits);

}  // namespace tavvy::audio

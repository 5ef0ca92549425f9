/*
 * Holds the recipe for every game sound and the catalogue that ties each one to its resource id
 * and WAVE format. Each recipe draws into a Buffer that the caller has sized from its catalogue
 * entry, using the shared voices (Strike, Blow, Sweep, Noise), and the caller then runs Finish to
 * scale it to the entry's peak. The levels in the recipes are therefore relative to each other
 * within a clip, not absolute. Local helpers build the common figures: win jingles, a brass
 * fanfare and finale, drum hits and coin showers. Every random choice comes from a seeded Dice, so
 * each run writes the same samples.
 */
#include "assets/audio/clips.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/audio/tune.h"

namespace tavvy::audio {
namespace {

// The held brass voice; Finale and WinnersHorn copy it and change a few fields.
constexpr Breath kBrass{.attack = 0.025, .release = 0.07, .brightness = 0.72, .vibratoHz = 5.5, .vibratoDepth = 0.1};

// Lowest note at or above `floor` with the pitch class of `pc`.
int Above(int floor, int pc) { return floor + ((pc - floor) % 12 + 12) % 12; }

// A shower of coins between t0 and t1; each may bounce once.
void Coins(Buffer& b, double t0, double t1, double perSecond, double level, std::uint32_t seed) {
  // The gap to the next coin is 0.3 to 1.7 times the mean gap 1/perSecond, so on average perSecond
  // coins fall each second but never on a grid.
  Dice dice(seed);
  for (double t = t0; t < t1; t += dice.Uniform(0.3, 1.7) / perSecond) {
    const double hz = dice.Uniform(1900, 3400), hit = level * dice.Uniform(0.4, 1.0);
    const double ring = dice.Uniform(0.5, 1.4);
    Strike(b, t, hz, hit, kCoin, ring);
    // Half the coins bounce 40 to 90 ms later at 40% of the level and with a shorter ring.
    if (dice.Uniform(0, 1) < 0.5) Strike(b, t + dice.Uniform(0.04, 0.09), hz, hit * 0.4, kCoin, ring * 0.6);
  }
}

// A struck drum kit for the longer clips.
void Kick(Buffer& b, double t, double level) { Sweep(b, t, 0.14, 130, 48, level, 0.001, 0.12); }
// Noise gives the rattle and a short 220 to 180 Hz sweep at half level gives the body.
void Snare(Buffer& b, double t, double level, std::uint32_t seed) {
  Noise(b, t, 0.16, level, 250, 5000, 0.001, 0.12, seed);
  Sweep(b, t, 0.06, 220, 180, level * 0.5, 0.001, 0.06);
}
void Hat(Buffer& b, double t, double level, std::uint32_t seed) {
  Noise(b, t, 0.05, level, 3500, 12000, 0.0005, 0.035, seed);
}
// The noise dies by 60 dB over 80% of its length, so the crash has faded before it is cut off.
void Crash(Buffer& b, double t, double length, double level, std::uint32_t seed) {
  Noise(b, t, length, level, 2500, 12000, 0.003, length * 0.8, seed);
}

// A win jingle: a run of bell notes up to a chord that rings to the end.
// Bigger wins get higher keys, longer runs and more layers.
struct Jingle {
  // Every pitch in the jingle is an offset from this note.
  int tonic;             // MIDI note
  std::vector<int> run;  // semitones above the tonic, one per step
  std::vector<int> chord;
  // The chord starts this many seconds before the buffer ends, and its fundamental dies by 60 dB
  // just as the buffer ends.
  double ring;  // seconds left to the chord
  int layers;   // 0 bells; 1 + plucked bass; 2 + glass an octave up; 3 + a sparkling trill
  // Any struck timbre; Play reads its first partial's decay, so it must not be empty.
  std::span<const Partial> voice = kBell;
};

void Play(Buffer& b, const Jingle& j) {
  // The run is spread evenly over the time before the chord. For Ding, the buffer is 0.33 s and
  // ring is 0.27, so end is 0.06 s: the one run note plays at 0 and the chord plays at 0.06.
  const double end = b.Seconds() - j.ring;
  const double step = end / static_cast<double>(j.run.size());
  for (std::size_t i = 0; i < j.run.size(); ++i) {
    const double t = step * static_cast<double>(i);
    const int note = j.tonic + j.run[i];
    Strike(b, t, NoteHz(note), 0.5, j.voice, 0.5);
    // The bass follows the first note of every group of four.
    const int root = j.tonic - 24 + j.run[i - i % 4] % 12;
    // The bass plays on even steps only, the root on step 0 of each group and its fifth on step 2.
    if (j.layers >= 1 && i % 2 == 0) Strike(b, t, NoteHz(root + (i % 4 ? 7 : 0)), 0.45, kPluck, 0.4);
    // The glass octave doubling fills the odd steps, between the bass notes.
    if (j.layers >= 2 && i % 2 == 1) Strike(b, t, NoteHz(note + 12), 0.2, kGlass, 0.6);
  }
  // Strike multiplies every partial's decay by ring, so dividing by the first partial's decay
  // makes the chord's fundamental last exactly j.ring seconds.
  const double ring = j.ring / j.voice[0].decay;
  for (int n : j.chord) Strike(b, end, NoteHz(j.tonic + n), 0.35, j.voice, ring);
  if (j.layers >= 1) Strike(b, end, NoteHz(j.tonic - 24), 0.5, kPluck, ring);
  if (j.layers >= 3) {
    // Seeded from the tonic, so each jingle's trill is fixed from build to build.
    Dice dice(static_cast<std::uint32_t>(j.tonic * 7919));
    const int top = j.tonic + j.chord.back() + 12;
    // A note every 50 ms until 0.3 s before the end, picked at random between the note an octave
    // above the chord's top and a fourth below it, fading linearly from full level.
    for (double t = end; t < b.Seconds() - 0.3; t += 0.05) {
      const double fade = 1.0 - (t - end) / j.ring;
      Strike(b, t, NoteHz(top - (dice.Next() % 2 ? 0 : 5)), 0.18 * fade, kGlass, 0.3);
    }
  }
}

// "Ta-ta-ta taa" three times, each time a step up the chord. Returns when
// the last long note ends.
double Fanfare(Buffer& b, double t0, double unit, int tonic, double level) {
  // Each call's note with its harmony a third or fourth below.
  constexpr int kCalls[][2] = {{-5, -8}, {0, -5}, {4, 0}, {7, 4}};
  double t = t0;
  for (int g = 0; g < 3; ++g) {
    for (int k = 0; k < 4; ++k) {
      // The three short notes of group g use call g and the long fourth uses call g + 1, so each
      // long note lands a step higher than its pickups.
      const auto& call = kCalls[g + (k == 3)];
      // The long note has vibrato, and the short ones are left straight.
      const double len = k == 3 ? 3.5 * unit : 0.85 * unit;
      for (int v = 0; v < 2; ++v)
        Blow(b, t + k * unit, len, NoteHz(tonic + call[v]), level * (v ? 0.55 : 1.0),
             {.attack = 0.015, .release = 0.04, .brightness = 0.72, .vibratoHz = 5.5, .vibratoDepth = k == 3 ? 0.1 : 0});
    }
    // The kick falls under the long note of each group.
    Kick(b, t + 3 * unit, level);
    // Each group takes 7 units: four notes one unit apart, and the long note holds for 3.5. The
    // three groups take 21 units, so BigWin's 0.1 s unit returns t = 2.1 s.
    t += 7 * unit;
  }
  return t;
}

// The big brass chord with bells, cymbal and a timpani stroke.
void Finale(Buffer& b, double t, double length, int tonic, double level, std::uint32_t seed) {
  Breath held = kBrass;
  held.release = length / 3;  // dies away under the bells
  // A five-note chord voiced from an octave below the tonic up to the fifth.
  for (int n : {-12, -5, 0, 4, 7}) Blow(b, t, length, NoteHz(tonic + n), level * 0.6, held);
  // The bells climb in 70 ms steps, an octave above the tonic.
  for (int i = 0; i < 4; ++i) Strike(b, t + 0.07 * i, NoteHz(tonic + 12 + std::array{0, 4, 7, 12}[i]), level, kBell, length / 1.6);
  Crash(b, t, length, level * 0.5, seed);
  // A 98 to 82 Hz sweep stands in for the timpani stroke.
  Sweep(b, t, 0.6, 98, 82, level * 1.2, 0.002, 0.5);
}

// ---- the recipes ----

void SoftTick(Buffer& b) {
  Noise(b, 0.004, 0.03, 0.6, 1500, 6000, 0.0005, 0.02, 102);
  Strike(b, 0.004, 2400, 0.3, kGlass, 0.1);
}

void LosingBuzz(Buffer& b) {
  Breath buzz{.attack = 0.01, .release = 0.05, .brightness = 0.9, .glide = -0.5};
  // Two passes at 1.2% apart beat against each other to make the buzz. Each pass plays a note
  // falling half a semitone and then a lower one falling two, with glide reset for the next pass.
  for (double detune : {1.0, 1.012}) {
    Blow(b, 0, 0.27, NoteHz(50) * detune, 0.5, buzz);
    buzz.glide = -2;
    Blow(b, 0.3, 0.32, NoteHz(46) * detune, 0.5, buzz);
    buzz.glide = -0.5;
  }
}

void ReelThud(Buffer& b) {
  Sweep(b, 0, 0.11, 140, 50, 1.0, 0.001, 0.09);
  Noise(b, 0, 0.03, 0.3, 100, 1200, 0.0005, 0.025, 104);
  Strike(b, 0, 320, 0.25, kMarimba, 0.1);
}

void Ding(Buffer& b) { Play(b, {83, {0}, {5, 17}, 0.27, 0}); }
void Win105(Buffer& b) { Play(b, {72, {0, 4, 7}, {0, 4, 7, 12}, 0.62, 0, kMarimba}); }
void Win117(Buffer& b) { Play(b, {74, {0, 4, 7, 12, 16}, {0, 7, 12, 16}, 0.85, 1}); }
void Win114(Buffer& b) { Play(b, {76, {0, 4, 7, 4, 7, 12, 7, 12, 16}, {0, 4, 7, 12, 19}, 1.0, 1}); }
void Welcome(Buffer& b) { Play(b, {72, {0, 7, 4, 12, 7, 16, 19}, {0, 7, 12, 16, 24}, 0.9, 2}); }
void Cascade(Buffer& b) { Play(b, {79, {0, 4, 7, 12, 16, 19}, {0, 7, 12, 16, 24}, 0.42, 2}); }
void Win118(Buffer& b) { Play(b, {77, {0, 4, 7, 12, 5, 9, 12, 17, 7, 11, 14, 19}, {12, 16, 19, 24}, 1.1, 2}); }
void Win119(Buffer& b) { Play(b, {79, {0, 4, 7, 4, 5, 9, 12, 9, 7, 11, 14, 17}, {12, 16, 19, 24}, 1.1, 2}); }
void Win122(Buffer& b) {
  Play(b, {74, {0, 4, 7, 12, 9, 12, 16, 21, 5, 9, 12, 17, 7, 11, 14, 19}, {12, 16, 19, 24, 28}, 1.0, 3});
}
void Win123(Buffer& b) {
  Play(b, {76, {0, 4, 7, 12, 5, 9, 12, 17, 9, 12, 16, 21, 7, 11, 14, 19, 12, 16, 19, 24}, {0, 12, 16, 19, 24}, 1.06, 3});
}
void Win126(Buffer& b) {
  Play(b, {77, {0, 4, 7, 12, 2, 5, 9, 14, 4, 7, 12, 16, 5, 9, 12, 17, 7, 11, 14, 19, 11, 14, 17, 23},
           {12, 16, 19, 24, 28}, 1.1, 3});
  Coins(b, 1.4, 2.1, 12, 0.12, 126);
}

// The 15 snare hits roll in 50 ms apart from 1.4 s and grow louder. The finale fills the time from
// the fanfare's end (2.1 s) to the clip's end (5.03 s). The coins stop 0.8 s early so their ring
// fits inside the clip.
void BigWin(Buffer& b) {
  constexpr int kTonic = 72;
  const double t = Fanfare(b, 0, 0.1, kTonic, 0.5);
  for (int i = 0; i < 15; ++i) Snare(b, 1.4 + 0.05 * i, 0.1 + 0.02 * i, 1240 + i);
  Finale(b, t, b.Seconds() - t, kTonic, 0.5, 124);
  Coins(b, t + 0.2, b.Seconds() - 0.8, 10, 0.15, 1241);
}

void CoinsPouring(Buffer& b) {
  const double end = b.Seconds();
  // Zero decay holds the hiss bed level, with a 0.3 s attack, until 0.2 s before the end.
  Noise(b, 0, end - 0.2, 0.03, 300, 2500, 0.3, 0, 125);
  // A dense shower at 28 coins a second, and then a sparse 0.7 s tail at 9 a second.
  Coins(b, 0.05, end - 1.4, 28, 0.4, 1251);
  Coins(b, end - 1.4, end - 0.7, 9, 0.3, 1252);
}

void Blip(Buffer& b) {
  Sweep(b, 0, 0.12, 660, 990, 0.6, 0.003, 0.12);
  Strike(b, 0.02, 1320, 0.15, kGlass, 0.15);
}

void CoinClick(Buffer& b) {
  Strike(b, 0.003, 3200, 0.6, kCoin, 0.12);
  Noise(b, 0.003, 0.012, 0.4, 2000, 9000, 0.0003, 0.008, 130);
  Strike(b, 0.035, 2650, 0.3, kCoin, 0.1);
}

// An alarm bell: the clapper keeps striking while the bell rings, so each
// partial keeps its phase and only its loudness is topped up by each blow.
void JackpotBell(Buffer& b) {
  constexpr double kHz = 860, kStrikes = 17, kStop = 3.8;
  Dice dice(139);
  // One slot per sample, set to a random strike force where the clapper hits: 17 strikes a second
  // for 3.8 s.
  std::vector<double> blows(b.s.size(), 0.0);
  for (double t = 0; t < kStop; t += 1 / kStrikes)
    blows[b.First(t)] = dice.Uniform(0.7, 1.0);
  for (const Partial& p : kBell) {
    const double f = kHz * p.ratio;
    // At the catalogue's 8000 Hz rate the limit is 3600 Hz, so the partials at 4.07 and 5.4 times
    // 860 Hz are left out.
    if (f >= 0.45 * b.rate) continue;
    // The per-sample factor that takes a partial down by 60 dB in 0.6 of its listed decay.
    const double fall = std::exp(-6.9078 / (p.decay * 0.6 * b.rate));
    double amp = 0;
    for (std::size_t i = 0; i < b.s.size(); ++i) {
      // Each strike adds to the ringing amplitude, while the sine's phase runs on from the sample
      // index, so a strike never restarts the wave.
      amp = amp * fall + 0.15 * p.level * blows[i];
      b.s[i] += amp * std::sin(6.283185307179586 * f * static_cast<double>(i) / b.rate);
    }
  }
  // A short noise click marks each strike.
  for (double t = 0; t < kStop; t += 1 / kStrikes) Noise(b, t, 0.01, 0.08, 1500, 3500, 0.0005, 0.008, 1390);
}

void Gallop(Buffer& b) {
  constexpr double kStride = 0.53, kFeet[] = {0, 0.075, 0.165}, kWeight[] = {0.7, 0.8, 1.0};
  Dice dice(141);
  // This clip loops. At 2.12 s, strides start at 0, 0.53, 1.06 and 1.59, and the fourth stride's
  // footfalls ring past the end, which the wrapping buffer folds onto the start.
  for (double stride = 0; stride + 0.01 < b.Seconds(); stride += kStride)
    for (int f = 0; f < 3; ++f) {
      // Three footfalls per stride, each louder than the last, with a small random variation.
      const double t = stride + kFeet[f], hit = kWeight[f] * dice.Uniform(0.85, 1.0);
      Sweep(b, t, 0.09, 180, 70, hit, 0.001, 0.07);
      Noise(b, t, 0.05, hit * 0.5, 400, 2500, 0.0005, 0.03, dice.Next());
      Strike(b, t, 700 * dice.Uniform(0.92, 1.08), hit * 0.3, kMarimba, 0.06);
    }
}

void Celebration(Buffer& b) {
  constexpr int kTonic = 72;
  // At 22.83 s a beat is about 0.439 s. Fanfare's 21 units of beat / 3 fill the first 7 beats, and
  // the octave note fills beat 7.
  const double beat = b.Seconds() / 52;  // fanfare 8, tune 32, run 8, last chord 4
  Fanfare(b, 0, beat / 3, kTonic, 0.45);
  Blow(b, 7 * beat, beat, NoteHz(kTonic + 12), 0.3, kBrass);

  // The free-spin tune's first section, with a band.
  const Section& tune = Theme('A');
  double t = 8 * beat;
  for (const Step& s : tune.melody) {
    // Two eighths make one beat.
    const double len = s.eighths * beat / 2;
    if (s.pitch != kRest) {
      Strike(b, t, NoteHz(kTonic + s.pitch), 0.4, kChime, 0.7, len);
      Blow(b, t, len * 0.9, NoteHz(kTonic + s.pitch), 0.1, kBrass);
    }
    t += len;
  }
  const auto chords = HalfBars(tune);
  for (std::size_t h = 0; h < chords.size(); ++h) {
    // Each half bar of the tune lasts two beats. The bass plays the root on the first beat and its
    // fifth on the second, with chord tones from middle C upward on the offbeats.
    const double at = (8 + 2 * static_cast<double>(h)) * beat;
    const auto tones = ChordTones(chords[h]);
    const int root = Above(40, tones[0]);
    Strike(b, at, NoteHz(root), 0.4, kPluck, 0.5);
    Strike(b, at + beat, NoteHz(root + 7), 0.3, kPluck, 0.5);
    for (int pc : tones) {
      Strike(b, at + beat / 2, NoteHz(Above(60, pc)), 0.08, kPluck, 0.25);
      Strike(b, at + 1.5 * beat, NoteHz(Above(60, pc)), 0.08, kPluck, 0.25);
    }
  }
  // Forty beats of hats on the offbeats, from beat 8 to 48; the kick plays and the snare takes odd
  // beats only for the tune's 32.
  for (int k = 0; k < 40; ++k) {
    const double at = (8 + k) * beat;
    if (k < 32) Kick(b, at, 0.35);
    if (k < 32 && k % 2) Snare(b, at, 0.15, 1400 + k);
    Hat(b, at + beat / 2, 0.06, 1500 + k);
  }
  Coins(b, 8 * beat, 40 * beat, 2.5, 0.1, 1401);

  // A climb over F and G7 into the last chord, the snare rolling under it.
  constexpr int kClimb[] = {5, 9, 12, 17, 9, 12, 17, 21, 7, 11, 14, 17, 19, 23, 26, 29};
  for (int i = 0; i < 16; ++i) {
    const double at = (40 + i * 0.5) * beat;
    Strike(b, at, NoteHz(kTonic + kClimb[i]), 0.35, kBell, 0.4);
    // The bass changes every eight climb notes: the notes at i - i % 8, 5 and 7, give an F root
    // for the first eight and a G root for the second eight.
    if (i % 4 == 0) Strike(b, at, NoteHz(Above(40, kClimb[i - i % 8] % 12)), 0.4, kPluck, 0.6);
  }
  // A roll of 32 hits an eighth of a beat apart, filling beats 44 to 48 and growing louder into
  // the finale.
  for (int i = 0; i < 32; ++i) Snare(b, (44 + i * 0.125) * beat, 0.04 + 0.004 * i, 1600 + i);
  Finale(b, 48 * beat, b.Seconds() - 48 * beat, kTonic, 0.45, 140);
  Coins(b, 48 * beat, b.Seconds() - 0.8, 14, 0.2, 1402);
}

void Shimmer(Buffer& b) {
  constexpr int kRun[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
  Sweep(b, 0, 0.06, 500, 1400, 0.4, 0.002, 0.08);  // the coin hits the water
  Noise(b, 0, 0.5, 0.22, 3000, 14000, 0.01, 0.35, 148);
  // Eleven glass notes 22 ms apart, rising from note 84 and each a little louder than the one
  // before.
  for (int i = 0; i < 11; ++i) Strike(b, 0.02 + 0.022 * i, NoteHz(84 + kRun[i]), 0.15 + 0.02 * i, kGlass, 0.5);
  for (int n : {96, 100, 103}) Strike(b, 0.26, NoteHz(n), 0.25, kGlass, 0.5);
}

void WinnersHorn(Buffer& b) {
  // A short pickup without vibrato and with quick edges, then a held two-note interval on the full
  // brass voice.
  Breath pickup = kBrass;
  pickup.attack = 0.012;
  pickup.release = 0.02;
  pickup.vibratoDepth = 0;
  Blow(b, 0, 0.08, NoteHz(67), 0.7, pickup);
  Blow(b, 0.085, 0.235, NoteHz(72), 0.7, kBrass);
  Blow(b, 0.085, 0.235, NoteHz(64), 0.4, kBrass);
}

// The full set the game loads. Win jingles rise in pitch, length and
// richness with the size of the win.
constexpr ClipRecipe kCatalogue[] = {
    {102, 22050, 8, 0.23, 0.35, SoftTick},     {103, 11025, 8, 0.62, 0.4, LosingBuzz},
    {104, 22050, 16, 0.11, 0.7, ReelThud},     {105, 11025, 8, 1.14, 0.7, Win105},
    {112, 44100, 8, 0.33, 0.7, Ding},          {114, 44100, 8, 2.16, 0.75, Win114},
    {115, 44100, 8, 1.76, 0.75, Welcome},      {117, 44100, 8, 1.49, 0.75, Win117},
    {118, 44100, 8, 2.53, 0.8, Win118},        {119, 44100, 8, 2.52, 0.8, Win119},
    {120, 44100, 8, 0.81, 0.8, Cascade},       {122, 44100, 8, 2.40, 0.8, Win122},
    {123, 44100, 8, 2.56, 0.8, Win123},        {124, 44100, 8, 5.03, 0.8, BigWin},
    {125, 11025, 8, 5.87, 0.6, CoinsPouring},  {126, 44100, 8, 2.53, 0.8, Win126},
    {128, 11025, 8, 0.14, 0.35, Blip},         {130, 22050, 8, 0.10, 0.45, CoinClick},
    {139, 8000, 8, 4.77, 0.45, JackpotBell},   {140, 11025, 8, 22.83, 0.8, Celebration},
    {141, 8000, 8, 2.12, 0.75, Gallop, true},  {148, 44100, 16, 0.51, 0.6, Shimmer},
    {154, 11025, 8, 0.32, 0.45, WinnersHorn},
};

}  // namespace

// A view of a static table, valid for the whole run of the program.
std::span<const ClipRecipe> Catalogue() { return kCatalogue; }

}  // namespace tavvy::audio

/*
 * Turns three note tables and a list of passes into a complete format-1 MIDI file. QuillonMidi
 * walks kArrangement in order and keeps a tick cursor. For each pass it looks up the section with
 * Theme and expands its chord string with HalfBars. Tune, Accompaniment and Drums then write that
 * pass onto the Band's tracks from the cursor, and the cursor moves on by the section's bars.
 * Track 0 carries only meta events. The tempo is set last, once the total length in ticks is
 * known, so that the piece lasts kSeconds.
 */
#include "assets/audio/tune.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/audio/midi.h"

namespace tavvy::audio {
namespace {

// Short alias so that rests line up with the notes in the tables.
constexpr int R = kRest;

// The tune, in C, tonic = 0. Eight eighths to the bar.
constexpr Step kTuneA[] = {
    {-5, 1}, {0, 1}, {4, 2}, {7, 2}, {4, 2},   // C
    {9, 3}, {7, 1}, {4, 2}, {0, 2},            // Am
    {5, 2}, {9, 2}, {12, 2}, {9, 2},           // F
    {7, 3}, {5, 1}, {4, 2}, {2, 2},            // G
    {4, 2}, {7, 2}, {12, 3}, {11, 1},          // C
    {9, 2}, {12, 2}, {9, 2}, {7, 2},           // Am
    {5, 2}, {4, 2}, {2, 2}, {7, 2},            // F G
    {0, 6}, {R, 2},                            // C
};
// A melody must not run longer than its chord string: when harmony is on, Tune picks a chord by
// counting the half bars since the pass start.
constexpr Step kTuneB[] = {
    {9, 2}, {12, 2}, {9, 1}, {7, 1}, {5, 2},   // F
    {7, 2}, {11, 2}, {14, 3}, {12, 1},         // G
    {11, 2}, {7, 2}, {4, 2}, {7, 2},           // Em
    {9, 6}, {R, 2},                            // Am
    {5, 2}, {9, 2}, {14, 2}, {12, 2},          // Dm
    {11, 2}, {9, 1}, {7, 1}, {11, 2}, {14, 2}, // G
    {12, 4}, {7, 2}, {4, 2},                   // C
    {5, 2}, {4, 2}, {2, 4},                    // G7
};
constexpr Step kTuneC[] = {
    {R, 1}, {9, 1}, {9, 1}, {12, 2}, {9, 1}, {7, 2},     // Am
    {R, 1}, {5, 1}, {5, 1}, {9, 2}, {5, 1}, {4, 2},      // F
    {R, 1}, {4, 1}, {7, 1}, {12, 2}, {11, 1}, {12, 2},   // C
    {14, 4}, {11, 2}, {7, 2},                            // G
    {R, 1}, {9, 1}, {12, 1}, {16, 2}, {14, 1}, {12, 2},  // Am
    {R, 1}, {9, 1}, {12, 1}, {17, 2}, {16, 1}, {14, 2},  // F
    {14, 2}, {12, 2}, {11, 2}, {9, 2},                   // G
    {7, 2}, {11, 2}, {14, 2}, {17, 2},                   // G7
};
// Two bars against four half-bar chords. The closing C fills the whole last bar, the bar that
// Drums ends on a single kick and crash and that the ritardando stretches.
constexpr Step kTuneEnd[] = {{9, 2}, {7, 2}, {11, 2}, {14, 2}, {12, 8}};

// 'I' has no melody, so the intro is accompaniment and drums alone: four bars from its eight
// half-bar symbols, where each "." repeats the chord before it.
constexpr Section kSections[] = {
    {'I', {}, "C . Am . F . G ."},
    {'A', kTuneA, "C . Am . F . G . C . Am . F G C ."},
    {'B', kTuneB, "F . G . Em . Am . Dm . G . C . G7 ."},
    {'C', kTuneC, "Am . F . C . G . Am . F . G . G7 ."},
    {'E', kTuneEnd, "F G7 C ."},
};

// One pass through a section: where it sits and how much plays.
struct Pass {
  // Looked up with Theme; only 'E' marks the last pass.
  char section;
  // Added to every chord pitch class and to the melody's tonic.
  int key;     // semitones above C
  // Picks the bass pattern and which of piano, strings, marimba and drum groove play.
  int energy;  // 0 tune over strings .. 3 the whole band
  // Sent as a program change on the lead channel at the start of each pass.
  int lead;    // General MIDI program of the tune
  int octave;  // tune shifted by octaves
  // When set, each melody note gets a chord tone under it on the harmony track.
  bool harmony;
};

enum Program { kCelesta = 8, kVibes = 11, kHarmonica = 22, kTrumpet = 56, kFlute = 73, kSquare = 80 };

// Each key change lifts the piece; the quiet pass in F is the breather
// before the last climb.
constexpr Pass kArrangement[] = {
    {'I', 0, 2, kFlute, 0, false},
    {'A', 0, 1, kFlute, 0, false},     {'A', 0, 2, kFlute, 0, true},
    {'B', 0, 2, kVibes, 0, false},     {'A', 0, 3, kTrumpet, 0, true},
    {'C', 0, 3, kTrumpet, 0, true},    {'B', 0, 2, kVibes, 0, true},
    {'A', 2, 3, kSquare, 0, true},     {'A', 2, 2, kHarmonica, 0, false},
    {'C', 2, 3, kSquare, 0, true},     {'B', 2, 2, kVibes, 0, true},
    {'A', 2, 3, kTrumpet, 0, true},
    {'A', 5, 0, kCelesta, 0, false},   {'B', 5, 0, kCelesta, 0, false},
    {'A', 5, 2, kFlute, -1, true},     {'C', 5, 3, kTrumpet, -1, true},
    {'B', 5, 2, kVibes, -1, true},     {'A', 5, 3, kSquare, -1, true},
    {'C', 7, 3, kTrumpet, -1, true},   {'B', 7, 2, kVibes, -1, false},
    {'A', 7, 3, kSquare, -1, true},    {'A', 7, 3, kTrumpet, -1, true},
    {'E', 7, 3, kTrumpet, -1, true},
};

// Ticks per quarter note, also given to MidiFile as the division. An eighth is 96 ticks, a
// sixteenth 48, a half bar 384 and a 4/4 bar 768.
constexpr std::uint16_t kQuarter = 192;
constexpr std::uint32_t kEighth = kQuarter / 2, kSixteenth = kQuarter / 4;
constexpr std::uint32_t kHalfBar = 2 * kQuarter, kBar = 4 * kQuarter;
// Target playing time of the whole piece; the tempo is derived from it at the end of QuillonMidi.
constexpr double kSeconds = 327.0;
// The last bar slows down, beat by beat, into the final chord.
constexpr double kRitardando[] = {1.1, 1.25, 1.45, 1.7};

// Drums sit on channel 9, the General MIDI percussion channel counted from 0.
enum Channel { kLeadCh, kHarmonyCh, kBassCh, kPianoCh, kStringsCh, kMarimbaCh, kDrumCh = 9 };
// Note numbers from the General MIDI percussion map.
enum Drum {
  kKick = 36, kStick = 37, kSnare = 38, kClosedHat = 42, kLowTom = 45, kOpenHat = 46,
  kMidTom = 48, kCrash = 49, kHighTom = 50, kTambourine = 54
};

// Lowest note at or above `floor` with the pitch class of `pc`.
int Above(int floor, int pc) { return floor + ((pc - floor) % 12 + 12) % 12; }

// Close voicing of a chord from `floor` upwards.
std::vector<int> Voicing(std::string_view chord, int key, int floor) {
  std::vector<int> notes;
  for (int pc : ChordTones(chord)) notes.push_back(Above(floor, pc + key));
  // Wrapping into the octave above floor can reorder tones: F at floor 55 gives 65, 57, 60, which
  // are sorted to 57, 60, 65.
  std::sort(notes.begin(), notes.end());
  return notes;
}

// Harmony under the tune: the nearest chord tone at least a third below.
int Under(int note, std::string_view chord, int key) {
  // Fallback, an octave below the tune note, used when no chord tone lands in range.
  int best = note - 12;
  for (int pc : ChordTones(chord)) {
    // Candidates lie from note - 9 to note + 2. Only those at least three semitones below the note
    // count, and the highest wins. For example, note 76 over C gives 72, 76 and 67, and 72 is
    // chosen.
    const int n = Above(note - 9, pc + key);
    if (n <= note - 3) best = std::max(best, n);
  }
  return best;
}

// Track 0 is the conductor for meta and tempo events, and the rest hold one part each. The
// reference members point into this object's own array, so a Band is built once and passed by
// reference.
struct Band {
  std::array<MidiTrack, 8> tracks;
  MidiTrack& conductor = tracks[0];
  MidiTrack& lead = tracks[1];
  MidiTrack& harmony = tracks[2];
  MidiTrack& bass = tracks[3];
  MidiTrack& piano = tracks[4];
  MidiTrack& strings = tracks[5];
  MidiTrack& marimba = tracks[6];
  MidiTrack& drums = tracks[7];
};

void Tune(Band& band, const Pass& p, const Section& s, const std::vector<std::string_view>& chords,
          std::uint32_t at) {
  // Melody pitches are semitones above this tonic: key 5 with octave -1 gives 72 + 5 - 12 = 65.
  const int tonic = 72 + p.key + 12 * p.octave;
  const int velocity = p.energy == 0 ? 78 : 92;
  band.lead.Program(at, kLeadCh, p.lead);
  std::uint32_t t = at;
  for (const Step& step : s.melody) {
    const std::uint32_t len = step.eighths * kEighth;
    if (step.pitch != kRest) {
      // A note that starts on a quarter, counted from the pass start, gets 8 more velocity.
      const int accent = (t - at) % kQuarter == 0 ? 8 : 0;
      // Each note sounds for nine tenths of its step: a quarter of 192 ticks plays for 173.
      band.lead.Note(t, len - len / 10, kLeadCh, tonic + step.pitch, velocity + accent);
      if (p.harmony) {
        // Half bar the note starts in: a note 400 ticks into the pass takes chords[1].
        const auto chord = chords[(t - at) / kHalfBar];
        band.harmony.Note(t, len - len / 10, kHarmonyCh, Under(tonic + step.pitch, chord, p.key),
                          velocity - 24 + accent);
      }
    }
    t += len;
  }
}

void Accompaniment(Band& band, const Pass& p, const std::vector<std::string_view>& chords,
                   std::uint32_t at, bool last) {
  // One iteration per half bar, so the energy-0 bass starts only on even h and holds nearly a bar,
  // leaving odd half bars without a bass note of their own.
  for (std::size_t h = 0; h < chords.size(); ++h) {
    const std::uint32_t t = at + static_cast<std::uint32_t>(h) * kHalfBar;
    const auto chord = chords[h];
    // The root (ChordTones lists it first) placed at 36 or above: G in key 2 is pitch class 9, so
    // it lands on 45.
    const int root = Above(36, ChordTones(chord)[0] + p.key);
    // True only on the final half bar of the ending pass.
    const bool end = last && h + 1 == chords.size();
    // Bass: whole notes when quiet, root and fifth, then bouncing octaves.
    if (p.energy == 0) {
      if (h % 2 == 0) band.bass.Note(t, kBar - 24, kBassCh, root, 70);
    } else if (p.energy == 1 || end) {
      band.bass.Note(t, kQuarter - 12, kBassCh, root, 92);
      // Root then fifth; on the final half bar, the root twice.
      band.bass.Note(t + kQuarter, kQuarter - 12, kBassCh, end ? root : root + 7, 80);
    } else {
      // Root, octave, fifth, octave in eighths, with the even eighths stronger.
      const int walk[] = {0, 12, 7, 12};
      for (int k = 0; k < 4; ++k)
        band.bass.Note(t + k * kEighth, kEighth - 10, kBassCh, root + walk[k], k % 2 ? 78 : 96);
    }
    // Piano stabs off the beat; strings hold the chord.
    if (p.energy >= 1)
      for (std::uint32_t k : {kEighth, kEighth + kQuarter})
        for (int n : Voicing(chord, p.key, 55)) band.piano.Note(t + k, kEighth - 16, kPianoCh, n, 58);
    // Strings play at energy 0, 1 and 3, at velocity 62 at energy 0 and 50 otherwise.
    if (p.energy != 2)
      for (int n : Voicing(chord, p.key, 52))
        band.strings.Note(t, kHalfBar - 4, kStringsCh, n, p.energy == 0 ? 62 : 50);
    // Marimba rolls the chord up and down in eighths.
    if (p.energy >= 2 && !end) {
      auto notes = Voicing(chord, p.key, 72);
      // The added octave makes four notes for a triad. The roll walks indices 0 to 3 on even half
      // bars and 3 to 0 on odd ones, so a seventh chord's top octave is never reached.
      notes.push_back(notes[0] + 12);
      for (int k = 0; k < 4; ++k) {
        const int i = h % 2 ? 3 - k : k;
        band.marimba.Note(t + k * kEighth, kEighth, kMarimbaCh, notes[std::min<std::size_t>(i, notes.size() - 1)],
                          k == 0 ? 72 : 60);
      }
    }
  }
}

void Drums(Band& band, const Pass& p, int bars, std::uint32_t at, bool last) {
  MidiTrack& d = band.drums;
  auto hit = [&](std::uint32_t t, int drum, int velocity) { d.Note(t, kSixteenth, kDrumCh, drum, velocity); };
  // A crash opens each pass of energy 2 or more, and the ending pass.
  if (p.energy >= 2 || last) hit(at, kCrash, 100);
  if (p.energy == 0) return;
  for (int bar = 0; bar < bars; ++bar) {
    const std::uint32_t b = at + bar * kBar;
    // On the last bar of the ending only kick and crash sound, and the function returns there.
    if (last && bar == bars - 1) {  // the final chord
      hit(b, kKick, 110);
      hit(b, kCrash, 110);
      return;
    }
    // Passes of energy 2 or more end on a fill across the second half of their last bar.
    const bool fill = p.energy >= 2 && bar == bars - 1;
    for (int e = 0; e < 8; ++e) {
      const std::uint32_t t = b + e * kEighth;
      if (fill && e >= 4) {  // snare run down the toms into the next section
        const int toms[] = {kSnare, kHighTom, kMidTom, kLowTom};
        // Each of eighths 4 to 7 gets two sixteenths (snare, then high, mid and low tom), rising
        // from velocity 80/70 to 104/94. The continue also drops the hats on those eighths.
        hit(t, toms[e - 4], 80 + 8 * (e - 4));
        hit(t + kSixteenth, toms[e - 4], 70 + 8 * (e - 4));
        continue;
      }
      // Kick on eighths 0 and 4, plus eighth 3 at energy 3.
      const bool kick = e == 0 || e == 4 || (p.energy == 3 && e == 3);
      if (kick) hit(t, kKick, e == 0 ? 108 : 96);
      // Backbeat on eighths 2 and 6: side stick at energy 1, snare above that.
      if (e == 2 || e == 6) hit(t, p.energy == 1 ? kStick : kSnare, p.energy == 1 ? 70 : 96);
      // Hats on every eighth, with on-beat hits louder; at energy 3 the last eighth is an open
      // hat.
      hit(t, p.energy == 3 && e == 7 ? kOpenHat : kClosedHat, e % 2 ? 56 : 74);
      if (p.energy == 3 && e % 2) hit(t, kTambourine, 60);
    }
  }
}

int KeySignature(int key) {
  // Each fifth is seven semitones, so key * 7 mod 12 counts sharps, and counts above 6 become
  // flats. Key 5 gives 35 % 12 = 11, so -1; key 2 gives 2; key 7 gives 1.
  const int fifths = key * 7 % 12;
  return fifths > 6 ? fifths - 12 : fifths;
}

}  // namespace

const Section& Theme(char name) {
  for (const Section& s : kSections)
    if (s.name == name) return s;
  // Unknown names fall back to section 'A'.
  return kSections[1];
}

std::vector<std::string_view> HalfBars(const Section& s) {
  std::vector<std::string_view> out;
  std::string_view rest = s.chords;
  while (!rest.empty()) {
    const auto space = rest.find(' ');
    const auto token = rest.substr(0, space);
    // A "." repeats the previous symbol, so "C . Am ." gives C, C, Am, Am. A leading "." has
    // nothing to repeat and is kept as it is.
    out.push_back(token == "." && !out.empty() ? out.back() : token);
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
  }
  return out;
}

std::vector<int> ChordTones(std::string_view symbol) {
  constexpr std::string_view kLetters = "C D EF G A B";
  // A letter's position in the string is its semitone: C 0, D 2, E 4, F 5, G 7, A 9, B 11. at(0)
  // throws std::out_of_range on an empty symbol.
  int root = static_cast<int>(kLetters.find(symbol.at(0)));
  std::size_t i = 1;
  // Tones may go above 11 or below 0; callers place them with Above.
  if (i < symbol.size() && symbol[i] == '#') ++root, ++i;
  if (i < symbol.size() && symbol[i] == 'b') --root, ++i;
  const bool minor = i < symbol.size() && symbol[i] == 'm';
  std::vector<int> tones{root, root + (minor ? 3 : 4), root + 7};
  // A trailing 7 adds the minor seventh: "G7" gives 7, 11, 14, 17.
  if (symbol.back() == '7') tones.push_back(root + 10);
  return tones;
}

std::vector<std::uint8_t> QuillonMidi() {
  Band band;
  constexpr const char* kNames[] = {"Quillon", "Tune", "Harmony", "Bass", "Piano", "Strings", "Marimba", "Drums"};
  for (std::size_t i = 0; i < band.tracks.size(); ++i) band.tracks[i].Name(kNames[i]);
  // Time-signature meta event on the conductor track at tick 0.
  band.conductor.Meta(0, 0x58, std::string_view("\x04\x02\x18\x08", 4));

  // Sound set-up: program, volume, pan and a little reverb per channel.
  struct Setup {
    MidiTrack* track;
    int channel, program, volume, pan;
  };
  const Setup setups[] = {{&band.lead, kLeadCh, kFlute, 110, 64},  {&band.harmony, kHarmonyCh, 71, 80, 44},
                          {&band.bass, kBassCh, 33, 105, 64},      {&band.piano, kPianoCh, 0, 72, 84},
                          {&band.strings, kStringsCh, 48, 70, 52}, {&band.marimba, kMarimbaCh, 12, 78, 96},
                          {&band.drums, kDrumCh, 0, 100, 64}};
  // Controllers 7, 10 and 91 are volume, pan and reverb send; a pan of 64 is centre.
  for (const Setup& s : setups) {
    s.track->Program(0, s.channel, s.program);
    s.track->Control(0, s.channel, 7, s.volume);
    s.track->Control(0, s.channel, 10, s.pan);
    s.track->Control(0, s.channel, 91, 40);
  }

  std::uint32_t at = 0;
  // No pass has key -1, so the first pass always writes a key signature.
  int key = -1;
  for (const Pass& p : kArrangement) {
    const Section& s = Theme(p.section);
    const auto chords = HalfBars(s);
    const bool last = p.section == 'E';
    if (p.key != key) {
      key = p.key;
      // Key-signature data: the sharp or flat count, then 0 for major.
      const char sig[2] = {static_cast<char>(KeySignature(key)), 0};
      band.conductor.Meta(at, 0x59, std::string_view(sig, 2));
    }
    Tune(band, p, s, chords, at);
    Accompaniment(band, p, chords, at, last);
    // Two half bars per bar; the intro's eight symbols make four bars.
    const int bars = static_cast<int>(chords.size() / 2);
    Drums(band, p, bars, at, last);
    at += bars * kBar;
  }

  // One steady tempo sized so the piece lasts kSeconds, easing off at the end.
  const double beats = static_cast<double>(at) / kQuarter;
  // Seconds = beat × weight, where the ordinary beats count once and the last four count at their
  // stretch factors. The arrangement totals 174 bars, or 696 beats, so the weight is 692 + 5.5 =
  // 697.5.
  double weight = beats - std::size(kRitardando);
  for (double r : kRitardando) weight += r;
  const double beat = kSeconds / weight;
  // Microseconds per quarter, rounded: 327 / 697.5 gives about 468817.
  band.conductor.Tempo(0, static_cast<std::uint32_t>(beat * 1e6 + 0.5));
  // Start of the final bar; each of its four beats gets its own slower tempo.
  const std::uint32_t slow = at - static_cast<std::uint32_t>(std::size(kRitardando)) * kQuarter;
  for (std::size_t i = 0; i < std::size(kRitardando); ++i)
    band.conductor.Tempo(slow + static_cast<std::uint32_t>(i) * kQuarter,
                         static_cast<std::uint32_t>(beat * kRitardando[i] * 1e6 + 0.5));
  return MidiFile(band.tracks, kQuarter);
}

}  // namespace tavvy::audio

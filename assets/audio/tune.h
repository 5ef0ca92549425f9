// "Quillon", the free-spin tune: three eight-bar sections kept as note
// tables, arranged by code into the full piece.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tavvy::audio {

inline constexpr int kRest = -99;

// One melody note: semitones above the tonic (or kRest), length in eighths.
struct Step {
  int pitch;
  int eighths;
};

struct Section {
  char name;
  std::span<const Step> melody;
  std::string_view chords;  // one symbol per half bar; "." holds the last
};

// 'I' intro, 'A', 'B', 'C' the body, 'E' the ending.
const Section& Theme(char name);

// Half-bar chord symbols of a section with the holds filled in.
std::vector<std::string_view> HalfBars(const Section& s);

// Pitch classes (semitones above C) of a chord symbol such as "Am" or "G7".
std::vector<int> ChordTones(std::string_view symbol);

// The whole piece as a format-1 standard MIDI file.
std::vector<std::uint8_t> QuillonMidi();

}  // namespace tavvy::audio

/*
 * Builds standard MIDI file bytes from notes and settings added to tracks in any order. Each
 * MidiTrack stores events as a tick, a tie-break rank and the event's raw bytes. Chunk sorts the
 * events, writes each as a delta time since the one before, and appends the end-of-track event.
 * MidiFile writes the header and then every track's chunk, closing all tracks at the latest tick
 * found in any of them.
 */
#include "assets/audio/midi.h"

#include <algorithm>

namespace tavvy::audio {
namespace {

// Big-endian, the n low bytes of v, most significant first.
void Be(std::vector<std::uint8_t>& out, std::uint32_t v, int n) {
  for (int k = n - 1; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Variable-length quantity: seven bits a byte, high bit set on all but the last.
void Vlq(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // Five groups of seven bits cover all 32 bits of v. For 200, the groups come out as 0x48 then
  // 0x01 and are written 0x81 0x48. The do-while writes 0 as one byte, 0x00.
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = v & 0x7F;
    v >>= 7;
  } while (v);
  while (n--) out.push_back(static_cast<std::uint8_t>(groups[n] | (n ? 0x80 : 0)));
}

// Data bytes must keep the high bit clear, so values are clamped to 0..127: 200 becomes 127 and -3
// becomes 0.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 127)); }

}  // namespace

void MidiTrack::Meta(std::uint32_t tick, std::uint8_t type, std::string_view data) {
  // Meta event: 0xFF, the type, then the data's length as a variable-length quantity.
  std::vector<std::uint8_t> bytes{0xFF, type};
  Vlq(bytes, static_cast<std::uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  events_.push_back({tick, 0, std::move(bytes)});
}

void MidiTrack::Tempo(std::uint32_t tick, std::uint32_t micros) {
  // Tempo takes three big-endian bytes; any bits above 24 are dropped.
  const char data[3] = {static_cast<char>(micros >> 16), static_cast<char>(micros >> 8),
                        static_cast<char>(micros)};
  Meta(tick, 0x51, std::string_view(data, 3));
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  // The channel goes in the low four bits of the status byte.
  events_.push_back({tick, 0, {static_cast<std::uint8_t>(0xC0 | channel), Byte(program)}});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  events_.push_back(
      {tick, 0, {static_cast<std::uint8_t>(0xB0 | channel), Byte(controller), Byte(value)}});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  // A note-on with velocity 0 would act as a note-off, so velocity is raised to at least 1. The
  // note-off uses a middle release velocity of 64.
  events_.push_back(
      {tick, 2, {static_cast<std::uint8_t>(0x90 | channel), Byte(key), Byte(std::max(1, velocity))}});
  events_.push_back({tick + length, 1, {static_cast<std::uint8_t>(0x80 | channel), Byte(key), 64}});
}

std::uint32_t MidiTrack::End() const {
  std::uint32_t end = 0;
  // Note-offs are events too, so the end includes each note's length; an empty track gives 0.
  for (const Event& e : events_) end = std::max(end, e.tick);
  return end;
}

std::vector<std::uint8_t> MidiTrack::Chunk(std::uint32_t end) const {
  std::vector<const Event*> sorted;
  for (const Event& e : events_) sorted.push_back(&e);
  // The pointers are sorted so the events themselves are not moved. Events with the same tick and
  // rank stay in the order they were added.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event* a, const Event* b) {
    return a->tick != b->tick ? a->tick < b->tick : a->order < b->order;
  });
  std::vector<std::uint8_t> body;
  std::uint32_t now = 0;
  for (const Event* e : sorted) {
    // Ticks never decrease after the sort, so the delta cannot underflow.
    Vlq(body, e->tick - now);
    now = e->tick;
    body.insert(body.end(), e->bytes.begin(), e->bytes.end());
  }
  // The end-of-track event goes at the later of `end` and the last event, so tracks with fewer
  // events still end together.
  Vlq(body, std::max(end, now) - now);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
  // The chunk length counts the body only, not the eight bytes of tag and length.
  Be(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<std::uint8_t> MidiFile(std::span<const MidiTrack> tracks, std::uint16_t ticksPerQuarter) {
  std::uint32_t end = 0;
  for (const MidiTrack& t : tracks) end = std::max(end, t.End());
  std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
  // The header body is always six bytes, followed by format 1, the track count and the ticks per
  // quarter note.
  Be(out, 6, 4);
  Be(out, 1, 2);
  Be(out, static_cast<std::uint32_t>(tracks.size()), 2);
  Be(out, ticksPerQuarter, 2);
  for (const MidiTrack& t : tracks) {
    auto chunk = t.Chunk(end);
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace tavvy::audio

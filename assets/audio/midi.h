// Standard MIDI file writer: events per track, written sorted and
// delta-timed, each track closed by an end-of-track event.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tavvy::audio {

class MidiTrack {
 public:
  void Name(std::string_view name) { Meta(0, 0x03, name); }
  void Meta(std::uint32_t tick, std::uint8_t type, std::string_view data);
  void Tempo(std::uint32_t tick, std::uint32_t microsPerQuarter);
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  std::uint32_t End() const;  // tick of the last event
  // The MTrk chunk; the end-of-track event goes at `end` or the last event.
  std::vector<std::uint8_t> Chunk(std::uint32_t end) const;

 private:
  // Settings come before note-offs, note-offs before note-ons at one tick,
  // so a repeated key is released before it is struck again.
  struct Event {
    std::uint32_t tick;
    int order;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Event> events_;
};

// Format 1: every track shares the first track's tempo map.
std::vector<std::uint8_t> MidiFile(std::span<const MidiTrack> tracks, std::uint16_t ticksPerQuarter);

}  // namespace tavvy::audio

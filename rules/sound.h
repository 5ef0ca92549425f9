// Sound clips by name, and the free-spin music device.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavvy {

// In the order the sound bank loads them at start-up.
enum class Clip : std::uint8_t {
  RESOURCE_ID_102, RESOURCE_ID_103, RESOURCE_ID_104, RESOURCE_ID_105, RESOURCE_ID_112,
  RESOURCE_ID_114, RESOURCE_ID_115, RESOURCE_ID_117, RESOURCE_ID_118, RESOURCE_ID_119,
  RESOURCE_ID_120, RESOURCE_ID_122, RESOURCE_ID_123, RESOURCE_ID_124, RESOURCE_ID_125,
  RESOURCE_ID_126, RESOURCE_ID_128, RESOURCE_ID_130, RESOURCE_ID_139, RESOURCE_ID_140,
  RESOURCE_ID_141, RESOURCE_ID_154, RESOURCE_ID_148, RESOURCE_ID_155, RESOURCE_ID_156,
  Count_
};
inline constexpr int kClips = static_cast<int>(Clip::Count_);

std::string_view ClipName(Clip c);      // "RESOURCE_ID_103"
int ClipNumber(Clip c);                 // 103

// One clip at a time: a new clip cuts off the one playing; an empty clip
// does nothing and lets the playing one go on.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual void Play(Clip c) = 0;
  virtual void PlayLooped(Clip c) = 0;
  virtual void Stop() = 0;
};

// The MIDI sequence of the free spins, under its alias. Every failure is
// ignored by the callers.
class Music {
 public:
  virtual ~Music() = default;
  virtual void Open() = 0;   // fails harmlessly while open
  virtual void Play() = 0;   // from the current position
  virtual void Stop() = 0;
  virtual void Close() = 0;
  // A series was awarded: its music will be asked for in a few seconds. A
  // device may get ready meanwhile; the media commands are unchanged.
  virtual void Prepare() {}
};

}  // namespace tavvy

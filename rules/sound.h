// Sound clips by name, and the free-spin music device.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tavvy {

// In the order the sound bank loads them at start-up, each with what it is
// and when it plays; the names are the clips' resource names. The win
// jingles rise in pitch, length and richness with a base-game spin's win
// (in cents).
enum class Clip : std::uint8_t {
  RESOURCE_ID_102,  // a soft tick: loaded, never played
  RESOURCE_ID_103,  // the losing buzz: a spin refused for want of credit; a gamble lost
  RESOURCE_ID_104,  // the thud of a reel coming to rest (base game)
  RESOURCE_ID_105,  // win jingle, marimba: a win of 6 to 10
  RESOURCE_ID_112,  // a single ding: a win of 11 to 21
  RESOURCE_ID_114,  // win jingle: 31 to 40; a red bet won
  RESOURCE_ID_115,  // the welcome jingle: start-up; a win of 41 to 50; a gamble collected, a spades bet won
  RESOURCE_ID_117,  // win jingle: 22 to 30, 51 to 100, 201 to 300; a black, hearts or clubs bet won
  RESOURCE_ID_118,  // win jingle: 101 to 120
  RESOURCE_ID_119,  // win jingle: 121 to 150
  RESOURCE_ID_120,  // a cascade of bells: a win of 151 to 200; a diamonds bet won
  RESOURCE_ID_122,  // win jingle: 301 to 450
  RESOURCE_ID_123,  // win jingle: 451 to 600
  RESOURCE_ID_124,  // the big-win fanfare: 751 to 2000
  RESOURCE_ID_125,  // coins pouring out: a free-spin total collected
  RESOURCE_ID_126,  // win jingle with a few coins: 601 to 750
  RESOURCE_ID_128,  // a blip: a view opened (about, pay table, paylines), the pay table closed
  RESOURCE_ID_130,  // a coin's click: coins in, a lines button, the gamble and its bets; every exit
  RESOURCE_ID_139,  // the alarm bell: the jackpot race begins
  RESOURCE_ID_140,  // the celebration, fanfare and band: a win of 2002 or more
  RESOURCE_ID_141,  // galloping hooves, looped while the race runs
  RESOURCE_ID_154,  // the winner's horn: the race is won (it ends the hooves)
  RESOURCE_ID_148,  // a coin into a wishing well: a reel stops on a well (base game)
  RESOURCE_ID_155,  // no sound of its own (a win of 1 to 5 is silent)
  RESOURCE_ID_156,  // no sound of its own (free spins awarded silently)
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

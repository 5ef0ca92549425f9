// Every duration of the game, named once.
#pragma once

#include <array>

namespace tavvy {

// Reel animation, by reel speed option.
struct ReelSpeed {
  int reelspeed;   // the stored option: 1, 2, 4, 8 or 10
  int scrollstep;  // twips per frame
  int framepause;  // ms after each frame
  int spinpasses;  // passes of each phase after the first
};
inline constexpr std::array<ReelSpeed, 5> kReelSpeeds{{
    {1, 1875, 11, 10}, {2, 1000, 12, 6}, {4, 800, 13, 6}, {8, 600, 14, 7}, {10, 400, 15, 3}}};
// Maps any stored value to one of the five speeds, so that a pass always advances.
const ReelSpeed& SpeedFor(int reelspeed);

inline constexpr int kPassRise = 4050;     // a pass starts this far above its target
inline constexpr int kDrop = 600;          // a stopping reel lands this far low...
inline constexpr int kCreepStep = 20;      // ...and creeps up into place
inline constexpr int kFirstPhasePasses = 6;

// Ticks of tmrtick (50 ms) that pace the free spins.
inline constexpr int kMusicTicks = 160;    // from the awarding spin to the music
inline constexpr int kRespinTicks = 60;    // between free spins

// The jackpot feature's pauses (ms) and the race's tick.
inline constexpr int kBellWait = 2000;
inline constexpr int kFieldWait = 200;
inline constexpr int kStartWait = 1000;
inline constexpr int kRaceTick = 50;

// The gamble's pauses (ms): after opening, and with a lost card on view.
inline constexpr int kGambleOpenWait = 1000;
inline constexpr int kGambleLostWait = 3000;

// The winning-line display holds each of its frames this long (ms).
inline constexpr int kLineFlashWait = 100;

inline constexpr int kAutoplayStartDelay = 20;  // ticks
inline constexpr int kPopupAfterLosses = 20;    // base-game spins without a win

}  // namespace tavvy

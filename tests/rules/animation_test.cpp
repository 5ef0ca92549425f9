// The reel animation at every speed.
#include <gtest/gtest.h>

#include "rules/speeds.h"
#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

// Each reel speed setting, with the frames one full spin must draw and the clock each frame
// advances, so the clock total is frames times pause.
struct SpeedCase { int reelspeed; int frames; int pause; };
// Frames do not grow with speed: setting 8 draws 269 frames at 14 each, 3766 in all, while setting
// 10 draws only 229.
constexpr SpeedCase kSpeeds[] = {{1, 169, 11}, {2, 181, 12}, {4, 211, 13}, {8, 269, 14}, {10, 229, 15}};

TEST(Animation, EveryReelEndsAtItsRestingPlaceWithTheDesignedFrames) {
  const Stops stopsToTry[] = {{1, 1, 1, 1, 1}, {22, 22, 22, 22, 22}, {5, 17, 9, 2, 13}};
  for (const SpeedCase& speed : kSpeeds) {
    for (const Stops& stops : stopsToTry) {
      // A fresh rig per case, so the frame count and the clock start anew rather than adding up
      // across cases.
      Rig rig;
      rig.machine.p.reelspeed = static_cast<std::int16_t>(speed.reelspeed);
      rig.machine.m.outcome = OutcomeOf(stops);
      const long long before = rig.ui.now;
      rig.machine.Fire(rig.machine.AnimateReels());
      EXPECT_EQ(rig.ui.frames, speed.frames) << "speed " << speed.reelspeed;
      EXPECT_EQ(rig.ui.now - before, static_cast<long long>(speed.frames) * speed.pause);
      for (int r = 1; r <= 5; ++r) {
        // Each stop rests 1875 below the last, so stop 5 rests at -9375.
        EXPECT_EQ(rig.ui.At(Ctl::reel, r).top, -1875 * stops[r - 1]);
        // The window never leaves the strip picture: no offset lower than a
        // drop below stop 1, none higher than a pass above stop 22.
        for (const auto& tops : rig.ui.frameTops) {
          // Worked out, no top may sit above -1275 or below -45300.
          EXPECT_LE(tops[r - 1], -1875 + 600);
          EXPECT_GE(tops[r - 1], -1875 * 22 - 4050);
        }
      }
    }
  }
}

TEST(Animation, EachReelIsAtRestBeforeTheNextStops) {
  Rig rig;
  rig.machine.p.reelspeed = 1;
  rig.machine.m.outcome = OutcomeOf({3, 8, 12, 16, 20});
  rig.machine.Fire(rig.machine.AnimateReels());
  // Speed 1: 18 frames of phase 1, then 30 per phase; the creep ends on the
  // last frame of the phase after the reel stopped.
  const auto& f = rig.ui.frameTops;
  const int stops[5] = {3, 8, 12, 16, 20};
  for (int reel = 1; reel <= 4; ++reel) {
    // For reel 1 this checks frame 47, the last of phase 2, and frame 18, its first, where the
    // reel still sits 580 above its rest.
    const int lastOfNextPhase = 18 + 30 * reel - 1;
    EXPECT_EQ(f[lastOfNextPhase][reel - 1], -1875 * stops[reel - 1]) << reel;
    EXPECT_EQ(f[lastOfNextPhase - 29][reel - 1], -1875 * stops[reel - 1] + 580) << reel;
  }
}

TEST(Animation, StopAndWellSounds) {
  struct Case { const char* name; Stops stops; std::int16_t freespinmode; std::vector<std::string> clips; };
  const std::string stop = "RESOURCE_ID_104", well = "RESOURCE_ID_148";
  // Clip lists are compared whole and in order, so a missing or extra well clip fails; a
  // freespinmode of -1 expects no clip at all.
  const Case cases[] = {
      {"no wells", kNoWin, 0, {stop, stop, stop, stop, stop}},
      {"a lone well on reel 4 sounds only its stop", {2, 1, 2, 5, 1}, 0, {stop, stop, stop, stop, stop}},
      {"reel 4's well with one more", {1, 1, 2, 5, 1}, 0, {stop, well, stop, stop, stop, well, stop}},
      {"reel 5's well needs three", {1, 1, 2, 1, 9}, 0, {stop, well, stop, stop, stop, stop}},
      {"free spins are silent", kThreeWells, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.machine.m.freespinmode = c.freespinmode;
    rig.machine.m.outcome = OutcomeOf(c.stops);
    rig.machine.Fire(rig.machine.AnimateReels());
    EXPECT_EQ(rig.sound.played, c.clips);
  }
}

TEST(Animation, DamagedSpeedsMapToADesignedOne) {
  // Negatives, zero, values between the designed speeds and the int16 maximum must each land on
  // one of the five.
  const int stored[] = {-5, 0, 3, 7, 9, 11, 32767};
  for (int value : stored) {
    const int speed = SpeedFor(value).reelspeed;
    EXPECT_TRUE(speed == 1 || speed == 2 || speed == 4 || speed == 8 || speed == 10) << value;
  }
  EXPECT_EQ(SpeedFor(4).reelspeed, 4);
}

}  // namespace
}  // namespace tavvy::testing

// Reel animation: all reels spin, then stop left to right, each dropping a
// little low and creeping up into place while the reels to its right spin on.
#include "rules/machine.h"
#include "rules/speeds.h"

namespace tavvy {

const ReelSpeed& SpeedFor(int reelspeed) {
  // A damaged store may hold any number: take the fastest speed not above it.
  const ReelSpeed* chosen = &kReelSpeeds.front();
  for (const auto& speed : kReelSpeeds)
    if (reelspeed >= speed.reelspeed) chosen = &speed;
  return *chosen;
}

Task Machine::AnimateReels() {
  const ReelSpeed& speed = SpeedFor(p.reelspeed);
  const auto& top = m.outcome.reeltop;
  const auto& scattercell = m.outcome.scattercell;
  const bool sounds = m.freespinmode == kNoSeries && SoundOn();
  auto place = [&](int reel, int offset) { ui_.SetTop({Ctl::reel, reel}, offset); };

  auto stop = [&](int reel) {
    if (sounds) sound_.Play(Clip::RESOURCE_ID_104);
    // Reels 4 and 5 sound their well only when it can still make a win.
    const int wellsNeeded[kReels + 1] = {0, 0, 0, 0, 2, 3};
    if (sounds && scattercell[reel] > 0 && m.outcome.scattercount >= wellsNeeded[reel])
      sound_.Play(Clip::RESOURCE_ID_148);
    return top[reel] + kDrop;
  };

  // Phase `reel`: passes with the reels from `reel` on spinning towards its
  // resting place; the reel before it creeps up into its own meanwhile.
  for (int reel = 1; reel <= kReels; ++reel) {
    const int passes = reel == 1 ? kFirstPhasePasses : speed.spinpasses;
    const int base = reel == 1 ? 0 : stop(reel - 1);
    const int t = top[reel];
    int creep = 0;
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = t - kPassRise; y <= t; y += speed.scrollstep) {
        for (int r = reel; r <= kReels; ++r) place(r, y);
        if (reel > 1 && creep < kDrop) {
          creep += kCreepStep;
          place(reel - 1, base - creep);
        }
        co_await ui_.Frame(speed.framepause);
      }
    }
  }
  const int base = stop(kReels);
  for (int creep = 0; creep <= kDrop; creep += kCreepStep) {
    place(kReels, base - creep);
    co_await ui_.Frame(speed.framepause);
  }
}

}  // namespace tavvy

// The reels' cost at the screen's scale beside the floor, a program that only
// blits the same reel windows; and the game's cost at rest.
#pragma once

#include <QString>

namespace tavvy::bench {

// In a child on the platform given: the game's reel animation at every speed,
// then the floor's blits for as many frames with the same pauses; prints one
// line of each.
int ReelsRun();
// In the parent: a child of `self` at each scale on the X server `display`.
void ReelFigures(const QString& self, const QString& display);

// In a child: the CPU the game uses and the repaints it makes, shown and left
// alone for `seconds`.
int IdleRun(int seconds);

}  // namespace tavvy::bench

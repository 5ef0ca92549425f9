// Where the winning-line display draws each payline: its segments in twips
// of the window and its colour.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "rules/controls.h"
#include "rules/tables.h"

namespace tavvy {

struct PaylineDrawing {
  std::span<const Segment> segments;  // at most 6, for Lineflash(1..n)
  Rgb colour;
};

const PaylineDrawing& WinningLineDrawing(int line);
// Where hovering marker 1..26 draws its line over the empty apertures.
std::span<const Segment> HoverSegments(int marker);

}  // namespace tavvy

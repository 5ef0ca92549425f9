// The bands of STATISTICS for a long history, timed: printed, not asserted.
#pragma once

namespace tavvy::bench {

// A history of 10^6 rounds at two ways of playing: the first measurement
// (the draw enumerated, each spin's distribution worked out) and the next.
void StatisticsFigures();

}  // namespace tavvy::bench

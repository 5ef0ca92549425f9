// What a screen reader waits for: the latency of reading a button's name over
// AT-SPI from the real game at rest and autoplaying, on a large screen.
#pragma once

#include <QString>

namespace tavvy::bench {

// Runs itself again (`self`, with `flag`) on a session bus of its own, where
// the game starts under an X server of its own at 3.6 times its size beside a
// reader (tools/bench/atspi_latency.py); prints the reader's figures.
int AtspiRun(const QString& self, const char* flag);

}  // namespace tavvy::bench

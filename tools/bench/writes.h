// What a round costs the disk: the history's transaction and the store's two
// files, timed, with the bytes written and the syncs, at a short and a long
// history.
#pragma once

namespace tavvy::bench {

void WriteFigures();

}  // namespace tavvy::bench

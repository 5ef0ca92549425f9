// The game's sound clips (:/sounds/RESOURCE_ID_<n>.wav) and free-spin music
// (:/music/quillon1.midi), synthesised at build time into Qt resources.
#pragma once

namespace tavvy {

// Registers the resources; a static library's resources need this once,
// before the first clip is opened.
void InitAudio();

}  // namespace tavvy

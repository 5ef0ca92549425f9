#include "assets/audio/audio.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares its function in the enclosing namespace, so it
// must be called from the global one.
static void InitAudioResource() { Q_INIT_RESOURCE(audio); }

namespace tavvy {

void InitAudio() { ::InitAudioResource(); }

}  // namespace tavvy

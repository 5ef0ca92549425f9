#include "assets/pictures/pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPicturesResource() { Q_INIT_RESOURCE(pictures); }

namespace tavvy {
void InitPictures() { initPicturesResource(); }
}  // namespace tavvy

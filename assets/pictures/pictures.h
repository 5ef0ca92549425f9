// The game's pictures, as the Qt resource ":/pictures/<name>.png".
#pragma once

namespace tavvy {
// Registers the picture resource; call once before loading any picture
// (a static link would otherwise drop the data).
void InitPictures();
}  // namespace tavvy

// The game's pictures, as the Qt resource ":/pictures/<name>.png", each with
// its twin of twice the pixels, ":/pictures/<name>@2x.png".
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <QString>

class QPainter;

namespace tavvy {
// Registers the picture resource; call once before loading any picture
// (a static link would otherwise drop the data).
void InitPictures();

// A compiled-in picture by its resource path, decoded now and not kept.
QImage ReadPicture(const QString& path);

// Pictures with captions come in each language the game speaks, as
// ":/pictures/<code>/<name>.png"; from now on those of `code` are shown
// ("en", or empty: the English ones). Widgets that hold a picture by name
// show the new language's once they load it again.
void SetPictureLanguage(const QString& code);
QString PictureLanguage();

// A picture of the game by name ("buttons/coinsin"), at 1x or twice the
// pixels (device pixel ratio 2); decoded when first asked for, then shared
// by every window that shows it.
QPixmap PictureNamed(const QString& name, bool twice = false);
// Its designed size, read from the picture's header without decoding it.
QSize PictureSize(const QString& name);
// Whether a painter puts more pixels on the device than designed (a screen
// of 150 % or more, or a drawing enlarged by `scale`): there the twice-size
// pictures keep it sharp.
bool ShowsTwice(const QPainter& painter, double scale = 1.0);
// A picture at its designed size, its top-left at `at`, sharp on any screen.
void DrawPicture(QPainter& painter, QPointF at, const QString& name);
// Hands back the pages of the program's file that hold the compiled-in
// pictures and sounds, once what was read from them is decoded: any read
// maps whole blocks of the file around it, and the kernel's large blocks
// would keep megabytes of unused pictures resident. Pages read again later
// come back from the file.
void ReleaseResourcePages();
}  // namespace tavvy

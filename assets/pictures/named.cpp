// Kept apart from the resource's registration, so a program that links
// these but no pictures shows its own stand-ins.
#include "assets/pictures/pictures.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace tavvy {

namespace {
QString language;

// The language's own picture where it has one (only those with captions
// differ), else the English one.
QString PathOf(const QString& key) {
    if (!language.isEmpty()) {
        const QString own = QStringLiteral(":/pictures/%1/%2.png").arg(language, key);
        if (QFile::exists(own)) return own;
    }
    return QStringLiteral(":/pictures/%1.png").arg(key);
}
}  // namespace

void SetPictureLanguage(const QString& code) { language = code == QLatin1String("en") ? QString() : code; }

QString PictureLanguage() { return language.isEmpty() ? QStringLiteral("en") : language; }

QPixmap PictureNamed(const QString& name, bool twice) {
    static QHash<QString, QPixmap> cache;
    const QString key = twice ? name + QStringLiteral("@2x") : name;
    auto it = cache.find(language + QLatin1Char('/') + key);
    if (it == cache.end()) {
        QPixmap pixmap(PathOf(key));
        if (twice) pixmap.setDevicePixelRatio(2);
        it = cache.insert(language + QLatin1Char('/') + key, pixmap);
    }
    return *it;
}

QSize PictureSize(const QString& name) {
    static QHash<QString, QSize> sizes;
    auto it = sizes.find(name);
    if (it == sizes.end()) it = sizes.insert(name, QImageReader(PathOf(name)).size());
    return *it;
}

bool ShowsTwice(const QPainter& painter, double scale) {
    // The device transform holds the screen's pixel ratio, or that of the
    // picture a window is rendered into.
    return painter.deviceTransform().m11() * scale > 1.01;
}

void DrawPicture(QPainter& painter, QPointF at, const QString& name) {
    const bool twice = ShowsTwice(painter);
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    // Below 200 % the twice-size picture is shrunk, which wants smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth || twice);
    painter.drawPixmap(at, PictureNamed(name, twice));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace tavvy

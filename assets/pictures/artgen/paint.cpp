/*
 * Implements the shared drawing helpers and keeps the record of captions that goes with each
 * picture. lettering and goldText lay text out as a path with textPath, log it through logCaption
 * into a file-level list in the painter's coordinates, then paint it. Catalog::add takes that
 * list, so the captions drawn since the previous add belong to the picture being added. asWords
 * and translated collect translated texts in a set that logCaption checks to flag a caption as
 * words. canvas reads the pixel ratio set by setPixelRatio, so a new ratio affects only canvases
 * made after the call.
 */
#include "assets/pictures/artgen/paint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QRadialGradient>
#include <QSet>

#include <cmath>
#include <stdexcept>

namespace art {

// items_ and captions_ grow together, so captions(i) belongs to all()[i]; call this after the
// picture is drawn, since it takes every caption logged up to now.
void Catalog::add(const QString &name, const QImage &image) {
    items_.emplace_back(name, image);
    captions_.push_back(takeCaptions());
}

// A linear search: with duplicate names the first one added wins, and an unknown name throws
// std::runtime_error.
const QImage &Catalog::get(const QString &name) const {
    for (const auto &item : items_)
        if (item.first == name) return item.second;
    throw std::runtime_error("no picture named " + name.toStdString());
}

namespace {
// Read by every canvas made afterwards; 1 until setPixelRatio changes it.
int pixelRatio = 1;
}

void setPixelRatio(int ratio) { pixelRatio = ratio; }

QImage canvas(int w, int h, QColor fill) {
    // At ratio 2, canvas(100, 50) holds 200 × 100 pixels, and the device pixel ratio makes a
    // painter on it still see 100 × 50.
    QImage img(w * pixelRatio, h * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(pixelRatio);
    img.fill(fill);
    return img;
}

void prepare(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(const QString &family, qreal pixelSize, bool bold, bool italic) {
    QFont f(family);
    // The pixel size is rounded and kept at least 1: 12.6 gives 13, and 0.3 gives 1.
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QLinearGradient goldGradient(qreal top, qreal bottom) {
    // Vertical only (x is 0 at both ends) and in the painter's coordinates: top and bottom are
    // where the first and last stops fall, and the dark stop at 0.52 makes the metallic band.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, QColor(255, 250, 205));
    g.setColorAt(0.28, QColor(250, 212, 80));
    g.setColorAt(0.52, QColor(184, 122, 18));
    g.setColorAt(0.62, QColor(214, 158, 40));
    g.setColorAt(1.0, QColor(255, 228, 120));
    return g;
}

QLinearGradient silverGradient(qreal top, qreal bottom) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0.0, QColor(250, 252, 255));
    g.setColorAt(0.45, QColor(196, 202, 210));
    g.setColorAt(0.55, QColor(160, 166, 176));
    g.setColorAt(1.0, QColor(228, 232, 238));
    return g;
}

QLinearGradient twoTone(qreal top, qreal bottom, QColor a, QColor b) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

namespace {
// Emptied only by takeCaptions.
std::vector<Caption> drawn;  // since the last picture was added to a catalog
// Never cleared, so a text marked for one picture still counts as words in later ones.
QSet<QString> words;         // the captions' texts as translated

// A translation may break a caption in two: each line centred (or aligned)
// under the one before.
QPainterPath linesPath(const QStringList &lines, const QFont &f, Qt::Alignment align) {
    QPainterPath path;
    // Each line's baseline sits one line spacing below the last. Its ink is then shifted so that
    // its centre is at x = 0, or with AlignLeft its left edge, or with AlignRight its right edge;
    // AlignRight wins if both are set.
    const qreal step = QFontMetricsF(f).lineSpacing();
    for (int i = 0; i < lines.size(); ++i) {
        QPainterPath line;
        line.addText(0, i * step, f, lines[i]);
        const QRectF b = line.boundingRect();
        qreal x = -b.center().x();
        if (align & Qt::AlignLeft) x = -b.left();
        if (align & Qt::AlignRight) x = -b.right();
        path.addPath(line.translated(x, 0));
    }
    return path;
}

void logCaption(const QPainter &p, const QRectF &rect, const QString &text, const QPainterPath &path,
                qreal pixelSize, qreal rim) {
    // The room and the ink bounds both go through the painter's transform, so they land in the
    // picture's logical pixels whatever translation or scale the caller set. words is true only
    // for a text registered exactly as given.
    const QTransform &t = p.transform();
    drawn.push_back({text, t.mapRect(rect), t.mapRect(path.boundingRect()), rim, pixelSize, words.contains(text)});
}
}  // namespace

// The whole text and each of its lines are added, so "A\nB" registers "A\nB", "A" and "B"; the
// text comes back unchanged.
QString asWords(const QString &text) {
    words.insert(text);
    for (const QString &line : text.split('\n')) words.insert(line);  // as labelLines draws them
    return text;
}

// Looks the source up in the "Pictures" context and registers the result as words.
QString translated(const char *source) { return asWords(QCoreApplication::translate("Pictures", source)); }

// Hands over the list and leaves it empty for the next picture.
std::vector<Caption> takeCaptions() { return std::exchange(drawn, {}); }

QPainterPath textPath(const QRectF &rect, const QString &text, QFont f, Qt::Alignment align, qreal *pixelSize) {
    QPainterPath path;
    const QStringList lines = text.split('\n');
    // A single line is laid on a baseline at y = 0; several lines go through linesPath.
    if (lines.size() == 1)
        path.addText(0, 0, f, text);
    else
        path = linesPath(lines, f, align);
    QRectF b = path.boundingRect();
    // k only shrinks: ink 200 wide in a room 150 wide gives k = 0.75, while ink that fits or has
    // no width keeps 1. For several lines, if the height still overflows after that, k becomes
    // room height / ink height, which is below the width's k.
    qreal k = b.width() > rect.width() && b.width() > 0 ? rect.width() / b.width() : 1;
    if (lines.size() > 1 && b.height() * k > rect.height()) k = rect.height() / b.height();
    if (k < 1) {  // shrink to fit rather than spill
        path = QTransform::fromScale(k, k).map(path);
        b = path.boundingRect();
    }
    // The size reported is the font's pixel size times k, so a 40 px font shrunk by 0.75 reports
    // 30.
    if (pixelSize) *pixelSize = f.pixelSize() * k;
    // Centre the ink itself, so captions sit visually centred whatever the font.
    qreal x = rect.left() + (rect.width() - b.width()) / 2 - b.left();
    if (align & Qt::AlignLeft) x = rect.left() - b.left();
    if (align & Qt::AlignRight) x = rect.right() - b.right();
    const qreal y = rect.center().y() - (b.top() + b.bottom()) / 2;
    path.translate(x, y);
    return path;
}

void lettering(QPainter &p, const QRectF &rect, const QString &text, const QFont &f,
               const QBrush &fill, QColor outline, qreal outlineWidth, Qt::Alignment align,
               bool shadow) {
    qreal px = 0;
    const QPainterPath path = textPath(rect, text, f, align, &px);
    // The caption is logged before painting, with outlineWidth as its rim.
    logCaption(p, rect, text, path, px, outlineWidth);
    p.save();
    if (shadow) {
        // The shadow is the text both filled and stroked one pixel wider than the outline, offset
        // 1.2 right and 1.6 down, at alpha 90.
        p.setPen(QPen(QColor(0, 0, 0, 90), outlineWidth * 2 + 1, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawPath(path.translated(1.2, 1.6));
    }
    if (outlineWidth > 0) {
        // The pen is twice outlineWidth and centred on the letter edges; the fill drawn next
        // covers its inner half, leaving outlineWidth showing outside the letters.
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void goldText(QPainter &p, const QRectF &rect, const QString &text, const QFont &f,
              Qt::Alignment align) {
    qreal px = 0;
    const QPainterPath path = textPath(rect, text, f, align, &px);
    const QRectF b = path.boundingRect();
    // The rim follows the font's requested size, not the fitted one: 40 px gives 2, and anything
    // under 16 px gives 0.8.
    const qreal rim = std::max(0.8, f.pixelSize() / 20.0);
    logCaption(p, rect, text, path, px, rim);
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 80), rim * 2 + 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 80));
    // The shadow is offset by the rim to the right and by 1.3 rims down, so it grows with the
    // lettering.
    p.drawPath(path.translated(rim, rim * 1.3));
    p.setPen(QPen(QColor(92, 50, 4), rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    // The gradient spans the ink's own top and bottom, so every caption shows the whole gold
    // range.
    p.setBrush(goldGradient(b.top(), b.bottom()));
    p.drawPath(path);
    p.restore();
}

void bevel(QPainter &p, const QRectF &r, qreal radius, const QBrush &face, qreal rim, bool raised) {
    p.save();
    // A diagonal gradient fills the whole plate, light at the top-left and dark at the
    // bottom-right when raised, and swapped when sunk; the face then covers all of it but a
    // rim-wide border.
    QLinearGradient edge(r.topLeft(), r.bottomRight());
    const QColor light(255, 255, 255, 200), dark(0, 0, 0, 150);
    edge.setColorAt(0, raised ? light : dark);
    edge.setColorAt(0.5, QColor(128, 128, 128, 60));
    edge.setColorAt(1, raised ? dark : light);
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawRoundedRect(r, radius, radius);
    p.setBrush(face);
    const QRectF in = r.adjusted(rim, rim, -rim, -rim);
    // The inner radius drops by rim, floored at 0, so both rounded corners share a centre.
    p.drawRoundedRect(in, std::max(0.0, radius - rim), std::max(0.0, radius - rim));
    p.restore();
}

void goldFrame(QPainter &p, const QRectF &r, qreal width, qreal radius) {
    p.save();
    QPainterPath outer, inner;
    outer.addRoundedRect(r, radius, radius);
    const QRectF in = r.adjusted(width, width, -width, -width);
    inner.addRoundedRect(in, std::max(0.0, radius - width), std::max(0.0, radius - width));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(255, 244, 180));
    g.setColorAt(0.25, QColor(226, 170, 40));
    g.setColorAt(0.5, QColor(255, 228, 120));
    g.setColorAt(0.75, QColor(176, 118, 16));
    g.setColorAt(1.0, QColor(240, 200, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The ring is the outer rounded rect minus the inner one; both of its edges then get a dark
    // line, and the middle of the band a faint light one.
    p.drawPath(outer.subtracted(inner));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 66, 6), 1.2));
    p.drawPath(outer);
    p.drawPath(inner);
    p.setPen(QPen(QColor(255, 250, 220, 170), 1));
    p.drawRoundedRect(r.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
    p.restore();
}

void brushedSilver(QPainter &p, const QRectF &r, unsigned seed) {
    p.save();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, QColor(236, 238, 242));
    g.setColorAt(0.3, QColor(206, 210, 216));
    g.setColorAt(0.55, QColor(224, 227, 232));
    g.setColorAt(0.8, QColor(192, 196, 204));
    g.setColorAt(1.0, QColor(214, 217, 222));
    p.fillRect(r, g);
    unsigned s = seed;  // fixed seed so every build draws the same grain
    for (int y = int(r.top()); y < int(r.bottom()); ++y) {
        // One linear congruential step per row: the bits from 16 up set the alpha (0 to 27), and
        // bit 8 picks a white or a bluish-grey line.
        s = s * 1103515245u + 12345u;
        const int a = int((s >> 16) % 28);
        p.setPen(QColor((s >> 8) & 1 ? 255 : 90, (s >> 8) & 1 ? 255 : 96,
                        (s >> 8) & 1 ? 255 : 110, a));
        // Each row from int(top) to just before int(bottom) gets one streak through its centre.
        p.drawLine(QPointF(r.left(), y + 0.5), QPointF(r.right(), y + 0.5));
    }
    p.restore();
}

void gloss(QPainter &p, const QRectF &r, qreal radius, int alpha) {
    p.save();
    // The highlight is inset 2 pixels at the sides and top and covers 45 % of the height, fading
    // from alpha to transparent.
    const QRectF top(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.45);
    QLinearGradient g(0, top.top(), 0, top.bottom());
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(top, radius, radius);
    p.restore();
}

void sparkle(QPainter &p, QPointF c, qreal r, QColor colour) {
    p.save();
    QRadialGradient glow(c, r);
    QColor soft = colour;
    soft.setAlpha(150);
    glow.setColorAt(0, soft);
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // A soft glow of radius 0.6 r lies under the star.
    p.drawEllipse(c, r * 0.6, r * 0.6);
    QPainterPath star;
    // Each point lies r from the centre; the curves between points bend through control points t =
    // 0.14 r from the centre, which pinches the star's waist.
    const qreal t = r * 0.14;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c.x() + t, c.y() - t, c.x() + r, c.y());
    star.quadTo(c.x() + t, c.y() + t, c.x(), c.y() + r);
    star.quadTo(c.x() - t, c.y() + t, c.x() - r, c.y());
    star.quadTo(c.x() - t, c.y() - t, c.x(), c.y() - r);
    p.setBrush(colour);
    p.drawPath(star);
    p.restore();
}

void shadowBlob(QPainter &p, const QRectF &r, int alpha) {
    p.save();
    // A circle of radius width / 2 is squashed about r's centre by height / width (the width is
    // taken as at least 1 there), so for r 100 × 20 it becomes a 50 by 10 ellipse that fills r.
    // The transform is combined with the caller's.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) / 2);
    g.setColorAt(0, QColor(0, 0, 0, alpha));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.setTransform(QTransform().translate(r.center().x(), r.center().y())
                       .scale(1, r.height() / std::max(1.0, r.width()))
                       .translate(-r.center().x(), -r.center().y()),
                   true);
    p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
    p.restore();
}

void cellGround(QPainter &p, const QRectF &r, QColor centre, QColor edge) {
    p.save();
    // The focal point sits 12 % of the width left of the centre and 15 % of the height above it,
    // giving an off-centre highlight; the radius is 0.72 of the width.
    QRadialGradient g(r.center(), r.width() * 0.72, r.center() - QPointF(r.width() * 0.12, r.height() * 0.15));
    g.setColorAt(0, centre);
    g.setColorAt(1, edge);
    p.fillRect(r, g);
    p.setPen(QPen(QColor(0, 0, 0, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 8, 8);
    p.restore();
}

QPainterPath suitPath(int suit, const QRectF &r) {
    const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
    // P maps unit coordinates onto r, so every suit fills whatever rectangle it is given.
    auto P = [&](qreal u, qreal v) { return QPointF(x + u * w, y + v * h); };
    QPainterPath s;
    // Any value other than 0, 1 or 2 draws a spade.
    switch (suit) {
    case 0:  // heart
        s.moveTo(P(0.5, 0.25));
        s.cubicTo(P(0.45, 0.0), P(0.0, 0.0), P(0.02, 0.35));
        s.cubicTo(P(0.05, 0.6), P(0.35, 0.75), P(0.5, 1.0));
        s.cubicTo(P(0.65, 0.75), P(0.95, 0.6), P(0.98, 0.35));
        s.cubicTo(P(1.0, 0.0), P(0.55, 0.0), P(0.5, 0.25));
        break;
    case 1: {  // club
        const qreal rr = 0.23 * w;
        s.addEllipse(P(0.5, 0.26), rr, rr);
        s.addEllipse(P(0.25, 0.55), rr, rr);
        s.addEllipse(P(0.75, 0.55), rr, rr);
        QPainterPath stem;
        stem.moveTo(P(0.46, 0.45));
        stem.quadTo(P(0.46, 0.85), P(0.28, 1.0));
        stem.lineTo(P(0.72, 1.0));
        stem.quadTo(P(0.54, 0.85), P(0.54, 0.45));
        stem.closeSubpath();
        // The club's three circles and its stem overlap, and united() merges them into one
        // outline.
        s = s.united(stem);
        break;
    }
    case 2:  // diamond
        s.moveTo(P(0.5, 0.0));
        s.quadTo(P(0.7, 0.3), P(0.92, 0.5));
        s.quadTo(P(0.7, 0.7), P(0.5, 1.0));
        s.quadTo(P(0.3, 0.7), P(0.08, 0.5));
        s.quadTo(P(0.3, 0.3), P(0.5, 0.0));
        break;
    default: {  // spade
        s.moveTo(P(0.5, 0.0));
        s.cubicTo(P(0.65, 0.25), P(1.0, 0.4), P(0.98, 0.62));
        s.cubicTo(P(0.96, 0.85), P(0.65, 0.88), P(0.52, 0.7));
        s.quadTo(P(0.55, 0.9), P(0.72, 1.0));
        s.lineTo(P(0.28, 1.0));
        s.quadTo(P(0.45, 0.9), P(0.48, 0.7));
        s.cubicTo(P(0.35, 0.88), P(0.04, 0.85), P(0.02, 0.62));
        s.cubicTo(P(0.0, 0.4), P(0.35, 0.25), P(0.5, 0.0));
        break;
    }
    }
    // The winding fill and simplified() turn overlapping parts into a single outline.
    s.setFillRule(Qt::WindingFill);
    return s.simplified();
}

// Hearts (0) and diamonds (2) are red; every other value is near-black.
QColor suitColour(int suit) { return (suit == 0 || suit == 2) ? QColor(214, 16, 28) : QColor(20, 20, 24); }

void drawSuit(QPainter &p, int suit, const QRectF &r) {
    const QPainterPath s = suitPath(suit, r);
    const QColor c = suitColour(suit);
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    // QColor::lighter scales the colour's value: the red gets 150 and the near-black 400 for its
    // highlight.
    g.setColorAt(0, c.lighter(suit == 0 || suit == 2 ? 150 : 400));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(140));
    // The outline width scales with r, with a minimum of 0.6.
    p.setPen(QPen(c.darker(200), std::max(0.6, r.width() / 40)));
    p.setBrush(g);
    p.drawPath(s);
    p.restore();
}

}  // namespace art

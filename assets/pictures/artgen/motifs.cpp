// The well, the cat and the little green-hatted man: each appears on a reel
// symbol, in an animation and on the pay table, so they are drawn once here
// in unit coordinates of whatever rectangle they are given.
#include "assets/pictures/artgen/paint.h"

#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {
// Maps unit coordinates onto the rectangle r, so a motif drawn once fits any size: with r at (10,
// 20) and 100 × 200, U(0.5, 0.25) gives (10 + 50, 20 + 50) = (60, 70).
struct Unit {
    QRectF r;
    QPointF operator()(qreal u, qreal v) const { return {r.left() + u * r.width(), r.top() + v * r.height()}; }
    // w and h scale a length without the offset; pen widths use w, so strokes thicken with the
    // picture.
    qreal w(qreal u) const { return u * r.width(); }
    qreal h(qreal v) const { return v * r.height(); }
    // The rectangle with (u0, v0) at its top-left and (u1, v1) at its bottom-right, both mapped
    // through the unit grid.
    QRectF rect(qreal u0, qreal v0, qreal u1, qreal v1) const { return QRectF((*this)(u0, v0), (*this)(u1, v1)); }
};

// Horizontal shading for upright, rounded-looking parts: the gradient runs from r's left edge to
// its right, with the highlight at 35 % and a darker edge colour at the right. Both end points sit
// at y = 0, so the colour changes only with x.
QLinearGradient across(const QRectF &r, QColor edge, QColor mid) {
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, edge);
    g.setColorAt(0.35, mid);
    g.setColorAt(1, edge.darker(130));
    return g;
}
}  // namespace

// Includes r's own position: for r with top 0 and height 200 it returns 112, a point inside the
// rim ellipse that drawWell draws from 0.54 to 0.66 of the height.
qreal wellRimY(const QRectF &r) { return r.top() + 0.56 * r.height(); }

// The texture lines (shingles, stone courses) are cut to their shapes by
// geometry rather than a clip path: SVG output drops clip paths, and the
// lines would then cross the whole picture. Simple leaves out the texture,
// the crank and the rope, which would only blur at icon sizes.
void drawWell(QPainter &p, const QRectF &r, bool simple) {
    // Parts are painted back to front: shadow, posts and beam, crank and rope, bucket, roof, eave
    // board, stone body, its courses, then the rim and the dark opening, each covering the ends of
    // what came before. save and restore keep the caller's pen and brush.
    const Unit U{r};
    p.save();
    // The shadow lies under the base, darker than shadowBlob's default alpha of 90.
    shadowBlob(p, U.rect(0.06, 0.88, 0.94, 1.0), 110);
    // Posts and beam.
    const QColor wood(128, 78, 34);
    // Each post is 0.07 wide: the left one spans u 0.17 to 0.24 and the right 0.76 to 0.83, and
    // the beam from 0.15 to 0.88 overlaps both.
    for (qreal u : {0.17, 0.76}) {
        const QRectF post = U.rect(u, 0.27, u + 0.07, 0.66);
        // The gradient is built from each post's own rectangle, so both posts get the full
        // shading.
        p.fillRect(post, across(post, wood.darker(140), wood.lighter(130)));
    }
    const QRectF beam = U.rect(0.15, 0.34, 0.88, 0.39);
    p.fillRect(beam, twoTone(beam.top(), beam.bottom(), wood.lighter(140), wood.darker(150)));
    if (!simple) {
        // Crank handle on the right post.
        p.setPen(QPen(QColor(70, 70, 76), U.w(0.025), Qt::SolidLine, Qt::RoundCap));
        // The handle starts at u 0.87, just inside the beam's right end at 0.88, and bends down to
        // v 0.45.
        p.drawLine(U(0.87, 0.365), U(0.93, 0.365));
        p.drawLine(U(0.93, 0.365), U(0.93, 0.45));
        // Rope.
        p.setPen(QPen(QColor(196, 168, 110), U.w(0.015)));
        // The rope hangs from the beam's bottom edge (0.39) to the bucket's top (0.47).
        p.drawLine(U(0.5, 0.39), U(0.5, 0.47));
    }
    // Bucket.
    QPainterPath bucket;
    // The bucket is a trapezoid, 0.12 wide at the top and 0.09 at the bottom.
    bucket.moveTo(U(0.44, 0.47));
    bucket.lineTo(U(0.56, 0.47));
    bucket.lineTo(U(0.545, 0.55));
    bucket.lineTo(U(0.455, 0.55));
    bucket.closeSubpath();
    p.setPen(QPen(QColor(60, 40, 20), U.w(0.008)));
    p.setBrush(across(bucket.boundingRect(), QColor(110, 70, 30), QColor(190, 140, 80)));
    p.drawPath(bucket);
    // Roof with shingles.
    constexpr qreal apex = 0.04, eaves = 0.31, halfBase = 0.47;
    QPainterPath roof;
    roof.moveTo(U(0.5, apex));
    roof.lineTo(U(0.5 + halfBase, eaves));
    roof.lineTo(U(0.5 - halfBase, eaves));
    roof.closeSubpath();
    // Diagonal shading from the upper left of the roof to its lower right.
    QLinearGradient rg(U(0.3, 0.05), U(0.7, 0.31));
    rg.setColorAt(0, QColor(236, 84, 52));
    rg.setColorAt(1, QColor(140, 30, 20));
    p.setPen(QPen(QColor(80, 16, 10), U.w(0.012), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(rg);
    p.drawPath(roof);
    if (!simple) {
        // The roof's half width at height v, and the height where it reaches u.
        const auto halfWidth = [&](qreal v) { return halfBase * (v - apex) / (eaves - apex); };
        const auto edgeAt = [&](qreal u) { return apex + std::abs(u - 0.5) * (eaves - apex) / halfBase; };
        p.setPen(QPen(QColor(90, 20, 12, 150), U.w(0.01)));
        // Horizontal shingle lines fall at v 0.12, 0.18, 0.24 and 0.30, each ending exactly on the
        // roof's sloping sides.
        for (qreal v = 0.12; v < eaves; v += 0.06) p.drawLine(U(0.5 - halfWidth(v), v), U(0.5 + halfWidth(v), v));
        for (int row = 0; row < 4; ++row) {
            // There are four rows 0.06 tall, starting at 0.06, and each row's bottom is capped at
            // the eaves.
            const qreal top = 0.06 + row * 0.06, bottom = std::min(top + 0.06, eaves);
            // Odd rows start 0.04 along, half the 0.08 spacing, so the joints stagger from row to
            // row.
            for (qreal u = (row % 2) * 0.04; u < 1; u += 0.08) {
                // A joint starts where the roof edge crosses its column, if that is below the
                // row's top; when the edge lies below the row's bottom the column is outside the
                // roof, and nothing is drawn. For row 0 at u = 0.4, edgeAt is 0.04 + 0.1 × 0.27 /
                // 0.47 ≈ 0.097, so the joint runs from 0.097 to 0.12.
                const qreal from = std::max(top, edgeAt(u));
                if (from < bottom) p.drawLine(U(u, from), U(u, bottom));
            }
        }
    }
    // The eave board, drawn after the shingles, covers the roof's base line at 0.31 and the
    // shingle ends; its corner radius of 2 is in pixels, not scaled.
    const QRectF eave = U.rect(0.01, 0.3, 0.99, 0.34);
    p.setPen(Qt::NoPen);
    p.setBrush(twoTone(eave.top(), eave.bottom(), QColor(160, 100, 50), QColor(90, 50, 20)));
    p.drawRoundedRect(eave, 2, 2);
    // Stone body: a cylinder, rim ellipse on top.
    const QRectF body = U.rect(0.1, 0.6, 0.9, 0.94);
    QPainterPath bodyPath;
    bodyPath.moveTo(body.topLeft());
    bodyPath.lineTo(body.bottomLeft());
    // The bottom is a half ellipse centred on the body's bottom edge: from its left point (180°)
    // it sweeps 180° through the lowest point at v = 0.94 + 0.08 = 1.02 to the right, giving the
    // cylinder its rounded front.
    bodyPath.arcTo(QRectF(body.left(), body.bottom() - U.h(0.08), body.width(), U.h(0.16)), 180, 180);
    bodyPath.lineTo(body.topRight());
    bodyPath.closeSubpath();
    p.setBrush(across(body, QColor(112, 112, 118), QColor(206, 204, 196)));
    p.setPen(QPen(QColor(50, 50, 56), U.w(0.012)));
    p.drawPath(bodyPath);
    if (!simple) {
        // Courses of stone: every line lies within the body (its bottom
        // curves below 0.94), the top ones under the rim drawn next.
        p.setPen(QPen(QColor(70, 70, 76, 170), U.w(0.009)));
        for (int row = 0; row < 4; ++row) {
            // Course lines sit at v 0.70, 0.78, 0.86 and 0.94, and each row's joints rise from the
            // line above (0.62 for the first row) to the row's own line. Odd rows are shifted by
            // 0.08, half the 0.16 joint spacing.
            const qreal v = 0.64 + row * 0.08;
            p.drawLine(U(0.1, v + 0.06), U(0.9, v + 0.06));
            for (qreal u = 0.1 + (row % 2) * 0.08; u < 0.9; u += 0.16) p.drawLine(U(u, v - 0.02), U(u, v + 0.06));
        }
    }
    // The rim is drawn after the courses, so it covers the top of the first row's joints from 0.62
    // to 0.66.
    const QRectF rim = U.rect(0.08, 0.54, 0.92, 0.66);
    p.setPen(QPen(QColor(50, 50, 56), U.w(0.012)));
    p.setBrush(twoTone(rim.top(), rim.bottom(), QColor(220, 218, 210), QColor(130, 130, 136)));
    p.drawEllipse(rim);
    p.setBrush(QColor(24, 30, 40));
    p.setPen(Qt::NoPen);
    // The opening is inset from the rim and has no outline.
    p.drawEllipse(U.rect(0.15, 0.565, 0.85, 0.635));
    p.restore();
}

void drawCatFace(QPainter &p, const QRectF &r, qreal eyeOpen, qreal glow) {
    // eyeOpen scales the eyes' height, and glow sets the yellow halo and the iris brightness. Ears
    // are drawn first so the head covers their bases.
    const Unit U{r};
    p.save();
    const QColor fur(38, 36, 44), furLight(92, 88, 104);
    // Ears behind the head.
    for (int side : {-1, 1}) {
        QPainterPath ear;
        // side −1 mirrors each x about u = 0.5: the right ear runs from 0.6 at the base out to a
        // tip at 0.9, v 0.04.
        ear.moveTo(U(0.5 + side * 0.1, 0.3));
        ear.lineTo(U(0.5 + side * 0.4, 0.04));
        ear.lineTo(U(0.5 + side * 0.42, 0.45));
        ear.closeSubpath();
        p.setPen(QPen(QColor(10, 10, 12), U.w(0.015)));
        p.setBrush(fur);
        p.drawPath(ear);
        // The pink inner ear is a smaller triangle inside the outer one.
        QPainterPath inner;
        inner.moveTo(U(0.5 + side * 0.18, 0.3));
        inner.lineTo(U(0.5 + side * 0.37, 0.12));
        inner.lineTo(U(0.5 + side * 0.38, 0.38));
        inner.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 110, 130));
        p.drawPath(inner);
    }
    // The light centre sits left of and above the middle, so the head looks lit from the upper
    // left.
    QRadialGradient head(U(0.42, 0.4), U.w(0.55));
    head.setColorAt(0, furLight);
    head.setColorAt(1, fur);
    p.setPen(QPen(QColor(10, 10, 12), U.w(0.015)));
    p.setBrush(head);
    p.drawEllipse(U.rect(0.08, 0.18, 0.92, 0.96));
    // Eyes: glowing almonds whose height follows eyeOpen.
    for (int side : {-1, 1}) {
        const QPointF c = U(0.5 + side * 0.19, 0.52);
        // ew is the half width. eh is 0.09 of the height times eyeOpen, floored at 0.06 so that a
        // closed eye stays a slit: eyeOpen 0 gives 0.0054 of the height.
        const qreal ew = U.w(0.13), eh = U.h(0.09) * std::max(0.06, eyeOpen);
        // The halo's centre alpha is 200 × glow, for example 100 at glow 0.5; at glow 0 the halo
        // is skipped.
        if (glow > 0) {
            QRadialGradient g(c, U.w(0.2));
            g.setColorAt(0, QColor(255, 240, 80, int(200 * glow)));
            g.setColorAt(1, QColor(255, 200, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, U.w(0.2), U.w(0.2));
        }
        QPainterPath eye;
        eye.moveTo(c.x() - ew, c.y());
        // A quadratic curve reaches half way to its control point, so control points 2 × eh above
        // and below make the almond reach exactly eh from the centre line each way.
        eye.quadTo(c.x(), c.y() - eh * 2, c.x() + ew, c.y());
        eye.quadTo(c.x(), c.y() + eh * 2, c.x() - ew, c.y());
        QRadialGradient iris(c, ew);
        // bright is 255 at glow 1 and 120 at glow 0. The centre's blue and the middle stop's green
        // (150 + bright / 3, which is 235 at glow 1) follow it, clamped to 255.
        const int bright = int(120 + 135 * glow);
        iris.setColorAt(0, QColor(255, 255, std::min(255, bright)));
        iris.setColorAt(0.6, QColor(255, std::min(255, 150 + bright / 3), 0));
        iris.setColorAt(1, QColor(190, 120, 0));
        p.setPen(QPen(Qt::black, U.w(0.012)));
        p.setBrush(iris);
        p.drawPath(eye);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // The slit pupil keeps a fixed width but is 0.9 of the eye's height, so it shortens as the
        // lids close; the small white dot above it to the left is the catchlight.
        p.drawEllipse(c, U.w(0.025), eh * 0.9);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(c + QPointF(-ew * 0.35, -eh * 0.3), U.w(0.015), U.w(0.015));
    }
    // Nose, mouth, whiskers.
    QPainterPath nose;
    nose.moveTo(U(0.45, 0.66));
    nose.lineTo(U(0.55, 0.66));
    nose.lineTo(U(0.5, 0.72));
    nose.closeSubpath();
    p.setBrush(QColor(230, 120, 150));
    p.setPen(QPen(QColor(60, 10, 20), U.w(0.01)));
    p.drawPath(nose);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 10, 12), U.w(0.014), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(U(0.5, 0.72), U(0.5, 0.77));
    // Qt arc angles are in sixteenths of a degree: 200° to 340° is the lower part of each ellipse,
    // so the two arcs meet under the nose as a "w".
    p.drawArc(U.rect(0.41, 0.72, 0.5, 0.8), 200 * 16, 140 * 16);
    p.drawArc(U.rect(0.5, 0.72, 0.59, 0.8), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(235, 235, 240, 220), U.w(0.008), Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k)
            p.drawLine(U(0.5 + side * 0.12, 0.73 + k * 0.02), U(0.5 + side * 0.47, 0.68 + k * 0.06));
    p.restore();
}

namespace {
void drawHat(QPainter &p, const Unit &U, qreal top, qreal brimY, qreal halfW) {
    // top and brimY are v positions, and halfW is the brim's half width in u. The crown is 62 % of
    // the brim's width and narrows by 6 % at each side towards its top. With drawLaughingFace's
    // values (0.02, 0.36, 0.4), the brim spans u 0.1 to 0.9 and v 0.325 to 0.395.
    const QRectF crown(U(0.5 - halfW * 0.62, top), U(0.5 + halfW * 0.62, brimY));
    QPainterPath cp;
    cp.moveTo(crown.bottomLeft());
    cp.lineTo(crown.left() + crown.width() * 0.06, crown.top());
    cp.lineTo(crown.right() - crown.width() * 0.06, crown.top());
    cp.lineTo(crown.bottomRight());
    cp.closeSubpath();
    p.setPen(QPen(QColor(10, 50, 10), U.w(0.012)));
    p.setBrush(across(crown, QColor(20, 110, 30), QColor(70, 200, 70)));
    p.drawPath(cp);
    // The band and buckle use pixel insets of 1 and 2, not unit sizes. The buckle is 1.2 band
    // heights wide and centred, and its pen is at least 1 pixel.
    const QRectF band(crown.left() + 1, crown.bottom() - crown.height() * 0.3, crown.width() - 2, crown.height() * 0.22);
    p.fillRect(band, QColor(20, 20, 20));
    const QRectF buckle(band.center().x() - band.height() * 0.6, band.top() - 1, band.height() * 1.2, band.height() + 2);
    p.setPen(QPen(goldGradient(buckle.top(), buckle.bottom()), std::max(1.0, band.height() * 0.25)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(buckle);
    // The brim ellipse is drawn last, so it covers the crown's bottom edge.
    const QRectF brim = U.rect(0.5 - halfW, brimY - 0.035, 0.5 + halfW, brimY + 0.035);
    p.setPen(QPen(QColor(10, 50, 10), U.w(0.012)));
    p.setBrush(twoTone(brim.top(), brim.bottom(), QColor(60, 170, 60), QColor(16, 90, 24)));
    p.drawEllipse(brim);
}
}  // namespace

void drawLaughingFace(QPainter &p, const QRectF &r, qreal mouthOpen) {
    // mouthOpen sets how far the lower lip drops. The face is built back to front, ending with the
    // hat over the top of the head.
    const Unit U{r};
    p.save();
    // Ginger beard framing the chin.
    QPainterPath beard;
    beard.moveTo(U(0.16, 0.5));
    // The beard runs below the face's bottom at 0.82, down to 0.99, so it frames the chin.
    beard.cubicTo(U(0.12, 0.85), U(0.35, 1.0), U(0.5, 0.99));
    beard.cubicTo(U(0.65, 1.0), U(0.88, 0.85), U(0.84, 0.5));
    beard.closeSubpath();
    p.setPen(QPen(QColor(120, 50, 10), U.w(0.01)));
    // The shading runs from v 0.5 to v 1 in r, the beard's full height.
    p.setBrush(twoTone(U(0, 0.5).y(), U(0, 1).y(), QColor(240, 120, 30), QColor(170, 60, 10)));
    p.drawPath(beard);
    // Face.
    QRadialGradient skin(U(0.42, 0.45), U.w(0.4));
    skin.setColorAt(0, QColor(255, 222, 190));
    skin.setColorAt(1, QColor(230, 160, 120));
    p.setBrush(skin);
    p.setPen(QPen(QColor(130, 70, 40), U.w(0.01)));
    p.drawEllipse(U.rect(0.2, 0.3, 0.8, 0.82));
    // Ears.
    p.drawEllipse(U.rect(0.13, 0.48, 0.23, 0.62));
    p.drawEllipse(U.rect(0.77, 0.48, 0.87, 0.62));
    // Rosy cheeks.
    for (qreal u : {0.32, 0.68}) {
        // Each blush fades from alpha 150 at its centre to nothing at 0.08 of the width.
        QRadialGradient cheek(U(u, 0.6), U.w(0.08));
        cheek.setColorAt(0, QColor(240, 90, 90, 150));
        cheek.setColorAt(1, QColor(240, 90, 90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(cheek);
        p.drawEllipse(U(u, 0.6), U.w(0.08), U.w(0.08));
    }
    // Eyes squeezed shut with laughter.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(50, 25, 10), U.w(0.025), Qt::SolidLine, Qt::RoundCap));
    // Arcs from 20° to 160° are the upper part of each ellipse, which gives the curve of eyes shut
    // in laughter.
    p.drawArc(U.rect(0.3, 0.46, 0.44, 0.56), 20 * 16, 140 * 16);
    p.drawArc(U.rect(0.56, 0.46, 0.7, 0.56), 20 * 16, 140 * 16);
    // Bushy ginger brows.
    p.setPen(QPen(QColor(200, 90, 20), U.w(0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(U(0.3, 0.43), U(0.43, 0.45));
    p.drawLine(U(0.57, 0.45), U(0.7, 0.43));
    // Nose.
    p.setPen(QPen(QColor(150, 80, 50), U.w(0.01)));
    p.setBrush(QColor(245, 170, 140));
    p.drawEllipse(U.rect(0.45, 0.54, 0.55, 0.63));
    // Open, laughing mouth.
    const qreal open = 0.05 + 0.12 * mouthOpen;
    QPainterPath mouth;
    mouth.moveTo(U(0.34, 0.68));
    mouth.quadTo(U(0.5, 0.7), U(0.66, 0.68));
    // The lower lip's control point lies 2.2 × open below 0.68, so the curve dips to 0.68 + 1.1 ×
    // open: 0.735 when open is 0.05, and 0.867 when it is 0.17.
    mouth.quadTo(U(0.5, 0.68 + open * 2.2), U(0.34, 0.68));
    p.setPen(QPen(QColor(90, 20, 10), U.w(0.012)));
    p.setBrush(QColor(110, 20, 20));
    p.drawPath(mouth);
    // The clip has its own save and restore, so the teeth and tongue are cut to the mouth but the
    // moustache and hat drawn later are not.
    p.save();
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white strip across the top of the mouth shows only inside it, as the upper teeth.
    p.drawRect(U.rect(0.3, 0.66, 0.7, 0.705));
    p.setBrush(QColor(230, 90, 100));
    // The tongue starts open below the lip line, so it moves down as the mouth opens.
    p.drawEllipse(U.rect(0.42, 0.68 + open, 0.58, 0.7 + open * 2.2));
    p.restore();
    // Moustache.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 100, 25));
    // The moustache halves are drawn after the mouth, so they cover its top edge.
    p.drawEllipse(U.rect(0.34, 0.62, 0.5, 0.68));
    p.drawEllipse(U.rect(0.5, 0.62, 0.66, 0.68));
    // The hat comes last: its brim at v 0.36 covers the top of the face ellipse, which starts at
    // 0.3.
    drawHat(p, U, 0.02, 0.36, 0.4);
    p.restore();
}

void drawLittleMan(QPainter &p, const QRectF &r, bool laughing) {
    // laughing sets the head's mouthOpen to 1.0, or to 0.2 otherwise. The body is drawn first and
    // the head last.
    const Unit U{r};
    p.save();
    // Legs and boots.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 70, 30));
    p.drawRect(U.rect(0.36, 0.74, 0.46, 0.92));
    p.drawRect(U.rect(0.54, 0.74, 0.64, 0.92));
    p.setBrush(QColor(30, 20, 14));
    // The boots overlap the legs' bottom ends from 0.9 to 0.92, so they are drawn after the legs.
    p.drawRoundedRect(U.rect(0.28, 0.9, 0.47, 0.98), 3, 3);
    p.drawRoundedRect(U.rect(0.53, 0.9, 0.72, 0.98), 3, 3);
    // Coat with gold buttons and a black belt.
    QPainterPath coat;
    coat.moveTo(U(0.32, 0.45));
    coat.lineTo(U(0.68, 0.45));
    coat.lineTo(U(0.76, 0.8));
    coat.lineTo(U(0.24, 0.8));
    coat.closeSubpath();
    p.setPen(QPen(QColor(10, 50, 10), U.w(0.015)));
    p.setBrush(across(coat.boundingRect(), QColor(20, 110, 30), QColor(70, 200, 70)));
    p.drawPath(coat);
    // The belt crosses the coat's full width from v 0.64 to 0.69. The buckle outline's gold
    // gradient is built over the buckle's own height, 0.63 to 0.7.
    p.fillRect(U.rect(0.27, 0.64, 0.73, 0.69), QColor(20, 20, 20));
    p.setPen(QPen(goldGradient(U(0, 0.63).y(), U(0, 0.7).y()), U.w(0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(U.rect(0.45, 0.63, 0.55, 0.7));
    // Arms raised in glee.
    p.setPen(QPen(QColor(30, 140, 40), U.w(0.08), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(U(0.33, 0.5), U(0.14, 0.36));
    p.drawLine(U(0.67, 0.5), U(0.86, 0.36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 175));
    p.drawEllipse(U(0.12, 0.33), U.w(0.05), U.w(0.05));
    p.drawEllipse(U(0.88, 0.33), U.w(0.05), U.w(0.05));
    // Head: the big laughing face, scaled down.
    drawLaughingFace(p, U.rect(0.22, 0.0, 0.78, 0.52), laughing ? 1.0 : 0.2);
    p.restore();
}

void wellCell(QPainter &p, const QRectF &r) {
    p.save();
    bevel(p, r, 10, twoTone(r.top(), r.bottom(), QColor(40, 170, 70), QColor(10, 90, 30)), 4);
    // The plate's rim is 4 pixels and the pale ground is inset 8, both fixed in pixels, so a green
    // band of the bevel's face shows between them whatever the cell's size.
    const QRectF in = r.adjusted(8, 8, -8, -8);
    QRadialGradient sky(in.center(), in.width() * 0.7);
    sky.setColorAt(0, QColor(240, 252, 230));
    sky.setColorAt(1, QColor(150, 210, 160));
    p.setPen(QPen(QColor(8, 60, 20), 1.5));
    p.setBrush(sky);
    p.drawRoundedRect(in, 6, 6);
    p.restore();
}

}  // namespace art

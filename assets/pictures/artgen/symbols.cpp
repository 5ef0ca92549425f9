// The eleven reel symbols (125 x 125) and the five reel strips built from them.
#include "assets/pictures/artgen/paint.h"
#include "rules/tables.h"

#include <QConicalGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {
// Side of one square symbol cell in pixels, from the rules' cell size in twips; the hand-placed
// coordinates below assume this side.
constexpr int S = tavvy::kCellTwips / tavvy::kTwipsPerPixel;
// Full cell rectangle at the origin; letter, opal and drawWellSymbol inset or scale it for their
// content.
const QRectF kCell(0, 0, S, S);

// Builds a playing-card letter symbol: a cellGround fill from centre to edge colour, then the text
// in font(kSerif, 112), filled with fill and outlined in rim at width 3.2. The text box is inset
// 14 px at the sides and 8 at top and bottom.
QImage letter(const QString &text, QColor centre, QColor edge, const QBrush &fill, QColor rim) {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    cellGround(p, kCell, centre, edge);
    lettering(p, kCell.adjusted(14, 8, -14, -8), text, font(kSerif, 112), fill, rim, 3.2);
    // A glint on the upper left of the letter.
    sparkle(p, QPointF(40, 28), 9);
    return img;
}

// Vertical gradient in cell coordinates, pale at y 15, red at 40 % and dark red at y 110, so it
// spans the letter band; shared by K and the sevens.
QLinearGradient redFill() {
    QLinearGradient g(0, 15, 0, 110);
    g.setColorAt(0, QColor(255, 140, 120));
    g.setColorAt(0.4, QColor(226, 20, 24));
    g.setColorAt(1, QColor(130, 0, 8));
    return g;
}

// Draws a four-leaf clover: the stem first, then one leaf shape repeated on each diagonal, a gold
// centre dot and a glint.
QImage clover() {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    cellGround(p, kCell, QColor(250, 255, 240), QColor(180, 222, 170));
    const QPointF c(62, 56);
    // Stem first so the leaves overlap it.
    QPainterPath stem;
    stem.moveTo(c);
    // The stem curves from the clover centre down and right to (98, 114), near the bottom right
    // corner.
    stem.cubicTo(c + QPointF(6, 30), c + QPointF(22, 44), c + QPointF(36, 58));
    p.setPen(QPen(QColor(30, 110, 30), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    // Each pass turns the painter about the centre by 45, 135, 225 and 315 degrees for k 0 to 3,
    // so one leaf drawn upward from the origin lands on each diagonal; save and restore undo the
    // turn before the next leaf.
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(c);
        p.rotate(45 + 90 * k);
        // The leaf box lies wholly above the origin, so after rotation its base meets the centre.
        const QRectF leaf(-24, -48, 48, 48);
        QRadialGradient g(QPointF(0, -30), 30);
        g.setColorAt(0, QColor(130, 230, 110));
        g.setColorAt(1, QColor(20, 120, 30));
        p.setPen(QPen(QColor(10, 70, 15), 2));
        p.setBrush(g);
        p.drawPath(suitPath(0, leaf));
        // A pale half-transparent vein along the leaf's axis, drawn after the leaf so it sits on
        // top.
        p.setPen(QPen(QColor(200, 255, 190, 170), 1.5));
        p.drawLine(QPointF(0, -3), QPointF(0, -34));
        p.restore();
    }
    // The gold dot covers the point where the four leaf bases and the stem meet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 220, 90));
    p.drawEllipse(c, 4, 4);
    sparkle(p, QPointF(36, 30), 8);
    return img;
}

// Draws a rabbit's foot charm: a bead chain from a ring at the top left, then a fur teardrop in a
// rotated frame with tufts, two toe arcs and a gold cap at its blunt end.
QImage rabbitsFoot() {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    cellGround(p, kCell, QColor(250, 246, 255), QColor(196, 186, 222));
    // Bead chain looping from the ring at the top to the gold cap.
    QPainterPath chain;
    chain.moveTo(26, 20);
    chain.cubicTo(18, 48, 40, 56, 52, 46);
    // Seventeen beads at steps of 1/16 along the curve, both ends included, so one bead sits at
    // the start (26, 20) and one at the end (52, 46).
    for (int i = 0; i <= 16; ++i) {
        const QPointF b = chain.pointAtPercent(i / 16.0);
        QRadialGradient g(b - QPointF(1, 1), 3.5);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(140, 140, 150));
        p.setPen(QPen(QColor(80, 80, 90), 0.6));
        p.setBrush(g);
        p.drawEllipse(b, 2.8, 2.8);
    }
    p.setPen(QPen(QColor(120, 120, 130), 3));
    p.setBrush(Qt::NoBrush);
    // Ring of radius 7 at (26, 16); its lower edge at y 23 overlaps the first bead.
    p.drawEllipse(QPointF(26, 16), 7, 7);
    // The foot: a furry teardrop pointing down-right, toes at the end.
    p.save();
    // Until restore, drawing happens in a frame centred at (72, 70) and turned 38 degrees
    // clockwise, so the foot's local x axis points down and right.
    p.translate(72, 70);
    p.rotate(38);
    shadowBlob(p, QRectF(-22, 10, 70, 40), 70);
    QPainterPath foot;
    foot.moveTo(-28, -11);
    foot.cubicTo(-8, -26, 30, -28, 46, -12);
    foot.cubicTo(56, -4, 56, 14, 46, 18);
    foot.cubicTo(30, 28, -8, 26, -28, 11);
    foot.closeSubpath();
    QRadialGradient fur(QPointF(10, -8), 44);
    fur.setColorAt(0, Qt::white);
    fur.setColorAt(0.7, QColor(232, 230, 236));
    fur.setColorAt(1, QColor(170, 166, 180));
    p.setPen(QPen(QColor(120, 116, 130), 1.2));
    p.setBrush(fur);
    p.drawPath(foot);
    p.setPen(QPen(QColor(150, 146, 160), 1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {  // tufts of fur
        // Fourteen tufts 4.8 apart cover x -20 to 42.4; i % 3 and i % 2 vary their ends so both
        // edges of the foot look ragged.
        const qreal x = -20 + i * 4.8;
        p.drawLine(QPointF(x, 14 - (i % 3)), QPointF(x + 3, 19 - (i % 2) * 2));
        p.drawLine(QPointF(x, -14 + (i % 3)), QPointF(x + 3, -19 + (i % 2) * 2));
    }
    p.setPen(QPen(QColor(160, 156, 170), 1.2));
    // Angles are in sixteenths of a degree: starting at 0 with a span of -180 degrees sweeps
    // clockwise through the bottom, drawing the lower half of each small ellipse as a toe line
    // near the tip.
    p.drawArc(QRectF(36, -10, 14, 8), 0, -180 * 16);
    p.drawArc(QRectF(36, 0, 14, 8), 0, -180 * 16);
    // Gold cap where the chain holds.
    const QRectF cap(-36, -13, 12, 26);
    p.setPen(QPen(QColor(110, 70, 6), 1));
    // The gold shading spans the cap's own height, -13 to 13 in the rotated frame.
    p.setBrush(goldGradient(cap.top(), cap.bottom()));
    p.drawRoundedRect(cap, 3, 3);
    p.restore();
    return img;
}

// Four characters of an old cash coin, drawn as brush strokes in a unit box.
void coinCharacter(QPainter &p, int which, const QRectF &b) {
    // Maps unit coordinates into box b; for the coin's top box (52.5, 21.5, 20, 20), P(0.5, 0.02)
    // is (62.5, 21.9).
    auto P = [&](qreal u, qreal v) { return QPointF(b.left() + u * b.width(), b.top() + v * b.height()); };
    QPainterPath s;
    // Cases 0 to 2 pick their strokes; any other value draws the default strokes.
    switch (which) {
    case 0:  // great
        s.moveTo(P(0.08, 0.38)); s.lineTo(P(0.92, 0.38));
        s.moveTo(P(0.5, 0.02)); s.quadTo(P(0.5, 0.7), P(0.08, 0.98));
        s.moveTo(P(0.52, 0.45)); s.quadTo(P(0.7, 0.8), P(0.95, 0.98));
        break;
    case 1:  // fortune
        s.moveTo(P(0.1, 0.2)); s.lineTo(P(0.9, 0.2));
        s.moveTo(P(0.5, 0.0)); s.lineTo(P(0.5, 0.45));
        s.moveTo(P(0.25, 0.45)); s.lineTo(P(0.75, 0.45));
        s.addRect(QRectF(P(0.22, 0.6), P(0.78, 0.96)));
        break;
    case 2:  // middle
        s.addRect(QRectF(P(0.1, 0.28), P(0.9, 0.7)));
        s.moveTo(P(0.5, 0.0)); s.lineTo(P(0.5, 1.0));
        break;
    default:  // king
        s.moveTo(P(0.1, 0.1)); s.lineTo(P(0.9, 0.1));
        s.moveTo(P(0.2, 0.5)); s.lineTo(P(0.8, 0.5));
        s.moveTo(P(0.05, 0.92)); s.lineTo(P(0.95, 0.92));
        s.moveTo(P(0.5, 0.1)); s.lineTo(P(0.5, 0.92));
        break;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 210, 150, 160), 3.6, Qt::SolidLine, Qt::SquareCap));
    // A slightly wider light stroke shifted 0.8 up and left is drawn first, then the dark stroke
    // over it, leaving a thin highlight on the upper left edge so the strokes look raised.
    p.drawPath(s.translated(-0.8, -0.8));
    p.setPen(QPen(QColor(80, 40, 10), 3.2, Qt::SolidLine, Qt::SquareCap));
    p.drawPath(s);
}

// Draws a bronze cash coin: shadow, shaded disc of radius 52, a rim of two rings at 45 and 43, a
// square hole with a raised border, and four characters around the hole.
QImage coin() {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    cellGround(p, kCell, QColor(255, 246, 228), QColor(226, 196, 160));
    const QPointF c(62.5, 62.5);
    shadowBlob(p, QRectF(14, 20, 104, 104), 90);
    // The bronze highlight is centred up and left at (44.5, 40.5), with radius 70 reaching past
    // the far edge of the disc.
    QRadialGradient bronze(c - QPointF(18, 22), 70);
    bronze.setColorAt(0, QColor(250, 200, 130));
    bronze.setColorAt(0.5, QColor(196, 120, 50));
    bronze.setColorAt(1, QColor(110, 56, 18));
    p.setPen(QPen(QColor(70, 34, 8), 2));
    p.setBrush(bronze);
    p.drawEllipse(c, 52, 52);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 46, 12), 2.5));
    p.drawEllipse(c, 45, 45);
    p.setPen(QPen(QColor(255, 220, 160, 150), 1));
    p.drawEllipse(c, 43, 43);
    // Square hole with a raised rim.
    p.setPen(QPen(QColor(90, 46, 12), 2.5));
    // The 30 px square outline is the raised rim; the filled 20 px square inside it is the hole,
    // painted in a pale ground colour.
    p.drawRect(QRectF(c.x() - 15, c.y() - 15, 30, 30));
    p.setPen(QPen(QColor(60, 30, 10), 1.5));
    p.setBrush(QColor(236, 214, 180));
    p.drawRect(QRectF(c.x() - 10, c.y() - 10, 20, 20));
    // Each 20 px character box sits between hole and ring: top y 21.5 to 41.5, bottom 82.5 to
    // 102.5, right x 82.5 to 102.5, left 22.5 to 42.5, all clear of the rim at 47.5 to 77.5.
    const qreal k = 20;
    coinCharacter(p, 0, QRectF(c.x() - k / 2, c.y() - 41, k, k));
    coinCharacter(p, 1, QRectF(c.x() - k / 2, c.y() + 20, k, k));
    coinCharacter(p, 2, QRectF(c.x() + 20, c.y() - k / 2, k, k));
    coinCharacter(p, 3, QRectF(c.x() - 40, c.y() - k / 2, k, k));
    sparkle(p, QPointF(34, 30), 8);
    return img;
}

// Draws an opal: a dark radial ground and gold frame instead of cellGround, a gold bezel, then a
// milky stone with colour patches and a shine clipped to the oval, and finally the stone's
// outline.
QImage opal() {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    QRadialGradient ground(QPointF(62, 62), 70);
    ground.setColorAt(0, QColor(40, 40, 90));
    ground.setColorAt(1, QColor(10, 10, 30));
    p.fillRect(kCell, ground);
    goldFrame(p, kCell.adjusted(4, 4, -4, -4), 10, 4);
    // Oval 59 by 81 centred on the cell at (62.5, 62.5).
    const QRectF oval(33, 22, 59, 81);
    // Bezel.
    p.setPen(QPen(QColor(110, 70, 6), 1));
    p.setBrush(goldGradient(oval.top() - 6, oval.bottom() + 6));
    // The bezel is the oval grown by 6 on every side and drawn first, so the stone painted over it
    // leaves only a 6 px gold band.
    p.drawEllipse(oval.adjusted(-6, -6, 6, 6));
    // Play of colour: patches over a milky blue body, clipped to the stone.
    QPainterPath stone;
    stone.addEllipse(oval);
    p.save();
    // Clipping to the stone keeps the square body fill and the patch gradients off the bezel;
    // restore lifts the clip before the outline.
    p.setClipPath(stone);
    QRadialGradient body(oval.center(), 45);
    body.setColorAt(0, QColor(200, 240, 255));
    body.setColorAt(1, QColor(40, 90, 170));
    p.fillRect(oval, body);
    const struct { qreal x, y, r; QColor c; } patches[] = {
        {45, 40, 16, QColor(255, 80, 160, 150)},  {75, 50, 18, QColor(60, 255, 160, 150)},
        {52, 75, 17, QColor(255, 200, 40, 150)},  {76, 86, 14, QColor(160, 60, 255, 160)},
        {60, 30, 12, QColor(40, 200, 255, 160)},  {42, 90, 12, QColor(80, 255, 80, 140)},
        {66, 62, 11, QColor(255, 90, 40, 130)},
    };
    p.setPen(Qt::NoPen);
    for (const auto &patch : patches) {
        // Each patch is a radial gradient fading to its own colour at zero alpha, so it shows as a
        // soft disc of radius r.
        QRadialGradient g(QPointF(patch.x, patch.y), patch.r);
        g.setColorAt(0, patch.c);
        QColor clear = patch.c;
        clear.setAlpha(0);
        g.setColorAt(1, clear);
        p.setBrush(g);
        p.drawEllipse(QPointF(patch.x, patch.y), patch.r, patch.r);
    }
    // White shine, an ellipse 20 by 14 at the upper left of the stone.
    QRadialGradient shine(QPointF(52, 38), 20);
    shine.setColorAt(0, QColor(255, 255, 255, 220));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(QPointF(52, 38), 20, 14);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 56, 4), 1.2));
    // The outline is drawn after restore so it is not clipped and covers the join between stone
    // and bezel.
    p.drawEllipse(oval);
    sparkle(p, QPointF(50, 36), 7);
    return img;
}

// Draws three red sevens, a larger one between and over two smaller ones, with a gold ribbon
// reading LUCKY across their feet.
QImage sevens() {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    cellGround(p, kCell, QColor(255, 252, 226), QColor(236, 206, 120));
    const QFont f = font(kSerif, 70);
    lettering(p, QRectF(4, 10, 50, 70), "7", f, redFill(), QColor(90, 0, 0), 2.4);
    lettering(p, QRectF(71, 10, 50, 70), "7", f, redFill(), QColor(90, 0, 0), 2.4);
    // The middle seven is drawn last so it overlaps the side ones.
    lettering(p, QRectF(30, 4, 65, 86), "7", font(kSerif, 90), redFill(), QColor(90, 0, 0), 3);
    // Ribbon banner across the feet of the sevens.
    QPainterPath ribbon;
    ribbon.moveTo(6, 82);
    // Both long edges bow upward through control points 10 px above their ends, keeping the band
    // 22 px tall.
    ribbon.quadTo(62, 72, 119, 82);
    ribbon.lineTo(119, 104);
    ribbon.quadTo(62, 94, 6, 104);
    ribbon.closeSubpath();
    for (int side : {-1, 1}) {  // folded tails
        QPainterPath tail;
        // The left tail hangs from x 6 and the right from x 119; side flips the offsets so each
        // reaches 4 px outward, with a notch in to 1 px at y 96.
        const qreal x = side < 0 ? 6 : 119;
        tail.moveTo(x, 86);
        tail.lineTo(x + side * 4, 86);
        tail.lineTo(x + side * 1, 96);
        tail.lineTo(x + side * 4, 108);
        tail.lineTo(x, 108);
        p.setPen(QPen(QColor(90, 50, 4), 1));
        p.setBrush(QColor(170, 110, 20));
        p.drawPath(tail);
    }
    // The tails are already drawn, so the ribbon covers their inner edge.
    p.setPen(QPen(QColor(90, 50, 4), 1.2));
    // Gold shading over y 74 to 104, the ribbon's height from its arched top to its bottom edge.
    p.setBrush(goldGradient(74, 104));
    p.drawPath(ribbon);
    lettering(p, QRectF(20, 80, 85, 20), "LUCKY", font(kSerif, 17), QColor(150, 0, 10), Qt::white, 0.8, Qt::AlignCenter, false);
    return img;
}

// Draws a steel horseshoe open at the top, with eight nail holes, around a horse's head in profile
// with mane, eye, nostril, blaze and bridle.
QImage horseshoe() {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    cellGround(p, kCell, QColor(244, 250, 255), QColor(150, 186, 220));
    // The shoe: a thick arc open at the top.
    QPainterPath centre;
    const QRectF oval(14, 14, 97, 102);
    centre.arcMoveTo(oval, 118);
    // From 118 degrees a 304 degree counterclockwise sweep ends at 62 degrees, leaving a 56 degree
    // gap centred on the top of the oval.
    centre.arcTo(oval, 118, 304);
    QPainterPathStroker stroker;
    stroker.setWidth(17);
    stroker.setCapStyle(Qt::FlatCap);
    // Stroking the centre arc 17 px wide with flat caps turns it into a band with square ends;
    // simplified merges it into one outline.
    const QPainterPath shoe = stroker.createStroke(centre).simplified();
    shadowBlob(p, QRectF(20, 90, 90, 30), 90);
    QLinearGradient steel(14, 14, 111, 116);
    steel.setColorAt(0, QColor(250, 250, 255));
    steel.setColorAt(0.5, QColor(150, 156, 170));
    steel.setColorAt(1, QColor(80, 86, 100));
    p.setPen(QPen(QColor(40, 44, 56), 1.5));
    p.setBrush(steel);
    p.drawPath(shoe);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 32, 40));
    for (int i = 0; i < 8; ++i) {  // nail holes along the shoe
        // t runs from 0.06 to 0.94 in seven equal steps of about 0.126, so the eight holes spread
        // along the arc and stop short of its ends.
        const qreal t = 0.06 + i * (0.88 / 7);
        const QPointF h = centre.pointAtPercent(t);
        p.drawRoundedRect(QRectF(h.x() - 2, h.y() - 2, 4, 4), 1, 1);
    }
    // Horse's head in profile inside the shoe, facing right.
    const QRectF hb(34, 26, 60, 78);
    // Unit coordinates in the head box, x 34 to 94 and y 26 to 104; P(0.5, 0.35) is (64, 53.3).
    auto P = [&](qreal u, qreal v) { return QPointF(hb.left() + u * hb.width(), hb.top() + v * hb.height()); };
    QPainterPath head;
    // The outline runs up the back of the neck to the ear tip at the box top, over the forehead to
    // the muzzle on the right, back under the jaw and down the throat, closing along the box
    // bottom.
    head.moveTo(P(0.12, 1.0));
    head.cubicTo(P(0.05, 0.7), P(0.15, 0.35), P(0.35, 0.14));
    head.lineTo(P(0.38, 0.0));
    head.lineTo(P(0.5, 0.12));
    head.cubicTo(P(0.62, 0.16), P(0.72, 0.3), P(0.88, 0.5));
    head.cubicTo(P(0.98, 0.6), P(1.0, 0.72), P(0.9, 0.76));
    head.cubicTo(P(0.8, 0.8), P(0.7, 0.74), P(0.6, 0.68));
    head.cubicTo(P(0.52, 0.7), P(0.5, 0.8), P(0.62, 1.0));
    head.closeSubpath();
    QRadialGradient coat(P(0.5, 0.35), 50);
    coat.setColorAt(0, QColor(196, 120, 60));
    coat.setColorAt(1, QColor(100, 50, 20));
    p.setPen(QPen(QColor(50, 24, 8), 1.5));
    p.setBrush(coat);
    p.drawPath(head);
    // Mane along the back of the neck.
    p.setPen(QPen(QColor(40, 20, 10), 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mane;
    mane.moveTo(P(0.34, 0.12));
    mane.cubicTo(P(0.14, 0.35), P(0.06, 0.7), P(0.1, 0.98));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mane);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Eye at P(0.56, 0.3) with a small highlight just up and left; the dark ellipse at P(0.88,
    // 0.62) is the nostril.
    p.drawEllipse(P(0.56, 0.3), 3, 2.5);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(P(0.55, 0.29), 1, 1);
    p.setBrush(QColor(40, 20, 10));
    p.drawEllipse(P(0.88, 0.62), 2.5, 1.8);
    // Blaze down the face.
    p.setBrush(QColor(255, 250, 240, 200));
    QPainterPath blaze;
    blaze.moveTo(P(0.58, 0.18));
    blaze.quadTo(P(0.75, 0.35), P(0.86, 0.52));
    // The blaze returns along a second curve just inside the first, giving a thin crescent.
    blaze.quadTo(P(0.7, 0.4), P(0.56, 0.22));
    p.drawPath(blaze);
    // Bridle.
    p.setPen(QPen(QColor(150, 20, 20), 2));
    p.setBrush(Qt::NoBrush);
    // Bridle: a strap down the cheek and a noseband toward the muzzle.
    p.drawLine(P(0.5, 0.2), P(0.55, 0.66));
    p.drawLine(P(0.55, 0.5), P(0.9, 0.56));
    return img;
}

// Draws the wild symbol: a purple radial ground, a frame of 36 gold studs, and drawCatFace inside.
QImage cat() {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    QRadialGradient ground(QPointF(62, 56), 80);
    ground.setColorAt(0, QColor(70, 30, 100));
    ground.setColorAt(1, QColor(12, 4, 24));
    p.fillRect(kCell, ground);
    // Frame of yellow studs.
    const int perSide = 9;
    // Nine studs per side: i / 9 picks top, right, bottom or left and i % 9 the place; t goes from
    // 8 to about 104.9, and bottom and left use 125 - t so the frame runs clockwise without
    // doubling a corner, e.g. i = 9 is the first right stud at (118, 8).
    for (int i = 0; i < perSide * 4; ++i) {
        const int side = i / perSide, k = i % perSide;
        const qreal t = 8 + k * (109.0 / perSide);
        const QPointF at = side == 0 ? QPointF(t, 7) : side == 1 ? QPointF(118, t) : side == 2 ? QPointF(125 - t, 118) : QPointF(7, 125 - t);
        // Each stud's highlight is offset 1.5 up and left of its centre.
        QRadialGradient stud(at - QPointF(1.5, 1.5), 6);
        stud.setColorAt(0, QColor(255, 255, 200));
        stud.setColorAt(0.5, QColor(255, 214, 0));
        stud.setColorAt(1, QColor(150, 100, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(stud);
        p.drawEllipse(at, 5, 5);
    }
    drawCatFace(p, QRectF(17, 14, 91, 98), 1.0, 1.0);
    return img;
}

QImage well() {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    // Drawn at size S, so drawWellSymbol's scale factor is 1.
    drawWellSymbol(p, S);
    return img;
}

// Drops the alpha channel, so every symbol stored in the catalogue is opaque RGB32.
QImage opaque(const QImage &img) { return img.convertToFormat(QImage::Format_RGB32); }
}  // namespace

// Draws the well design at any size: the painter is scaled by size / S so the kCell layout fills
// size by size, e.g. size 2S doubles every coordinate; save and restore leave the caller's
// transform as it was.
void drawWellSymbol(QPainter &p, qreal size, bool simple) {
    p.save();
    p.scale(size / S, size / S);
    wellCell(p, kCell);
    drawWell(p, kCell.adjusted(14, 10, -14, -12), simple);
    p.restore();
}

// Adds the eleven symbols under symbols/<name>; addStrips looks them up by the names
// tavvy::SymbolName gives, so those names must match these keys and this must run first.
void addSymbols(Catalog &c) {
    // Silver for J: bright at the top, a dark band just below the middle, light again at the
    // bottom.
    QLinearGradient silver(0, 15, 0, 110);
    silver.setColorAt(0, QColor(255, 255, 255));
    silver.setColorAt(0.45, QColor(170, 178, 190));
    silver.setColorAt(0.55, QColor(120, 128, 142));
    silver.setColorAt(1, QColor(220, 226, 236));
    c.add("symbols/K", opaque(letter("K", QColor(255, 246, 240), QColor(236, 176, 170), redFill(), QColor(80, 0, 0))));
    c.add("symbols/J", opaque(letter("J", QColor(246, 250, 255), QColor(150, 170, 200), silver, QColor(40, 44, 60))));
    c.add("symbols/Q", opaque(letter("Q", QColor(255, 252, 236), QColor(226, 196, 130), goldGradient(15, 110), QColor(90, 50, 0))));
    c.add("symbols/clover", opaque(clover()));
    c.add("symbols/rabbitsfoot", opaque(rabbitsFoot()));
    c.add("symbols/coin", opaque(coin()));
    c.add("symbols/opal", opaque(opal()));
    c.add("symbols/sevens", opaque(sevens()));
    c.add("symbols/horseshoe", opaque(horseshoe()));
    c.add("symbols/cat", opaque(cat()));
    c.add("symbols/well", opaque(well()));
}

// Builds one tall image per reel with its symbol pictures stacked top to bottom in strip order.
void addStrips(Catalog &c) {
    // The strips come from the machine's own tables, so the reels on screen
    // can never disagree with the outcomes the rules draw.
    for (int reel = 1; reel <= tavvy::kReels; ++reel) {
        // The strip is S wide and S times kStripCells tall, already opaque RGB32.
        QImage strip = canvas(S, S * tavvy::kStripCells).convertToFormat(QImage::Format_RGB32);
        QPainter p(&strip);
        // Source mode copies each symbol's pixels straight in rather than blending them with what
        // the strip held.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (int cell = 1; cell <= tavvy::kStripCells; ++cell) {
            const auto name = tavvy::SymbolName(tavvy::StripCell(reel, cell));
            // Cell n (1-based) starts at y (n - 1) * S, e.g. cell 3 at 2S; get needs the symbol
            // already added by addSymbols.
            p.drawImage(0, (cell - 1) * S, c.get("symbols/" + QString::fromLatin1(name.data(), name.size())));
        }
        p.end();
        // Stored as strips/reel1 up to strips/reel<kReels>.
        c.add(QString("strips/reel%1").arg(reel), strip);
    }
}

}  // namespace art

// Banners, menu and gamble buttons, the race horses, the options and about
// window buttons and the advertisement popup.
#include "assets/pictures/artgen/paint.h"

#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {
// Bundles a canvas with a painter open on it. `img` is declared before `p`, so it is built first
// and `p` can begin on a finished image. Every picture below is drawn through one of these and
// taken out with `done()`.
struct Painter {
    QImage img;
    QPainter p;
    Painter(int w, int h, QColor fill = Qt::transparent) : img(canvas(w, h, fill)), p(&img) { prepare(p); }
    // Returns the canvas in device-independent units: the pixel size divided by the image's device
    // pixel ratio. An image of 120×68 pixels at ratio 2 reports 60×34, so the drawing code can use
    // one set of coordinates at 1x and 2x.
    QRectF rect() const { return QRectF(QPointF(0, 0), img.deviceIndependentSize()); }
    QImage done() {
        // Ending the painter before returning the image finishes all painting and releases the
        // image, so the returned copy holds every stroke.
        p.end();
        return img;
    }
};

QImage banner(int w, int h, const QString &text) {
    Painter d(w, h, Qt::white);
    // The glow runs from white at the centre to cream at radius w/2. Points beyond that radius,
    // such as the corners, take the edge colour.
    QRadialGradient glow(QPointF(w / 2.0, h / 2.0), w / 2.0);
    glow.setColorAt(0, QColor(255, 255, 255));
    glow.setColorAt(1, QColor(250, 240, 210));
    d.p.fillRect(d.rect(), glow);
    // The caption sits inside a 10 by 8 pixel margin, and the two sparkles sit 14 pixels in from
    // opposite corners.
    goldText(d.p, d.rect().adjusted(10, 8, -10, -8), text, font(kSerif, 44));
    sparkle(d.p, QPointF(14, 14), 9);
    sparkle(d.p, QPointF(w - 14, h - 14), 9);
    return d.done();
}

QImage plaque(int w, int h, const QString &text, QColor top, QColor bottom, qreal px, bool goldLetters,
              QColor ink = Qt::white) {
    Painter d(w, h);
    // The frame width is min(3, h/8) and its corner radius is h/4. For the 42-high TAKE WIN plaque
    // these are 3 and 10.5.
    goldFrame(d.p, d.rect().adjusted(0.5, 0.5, -0.5, -0.5), std::min(3.0, h / 8.0), h / 4.0);
    const QRectF in = d.rect().adjusted(3, 3, -3, -3);
    d.p.setPen(Qt::NoPen);
    d.p.setBrush(twoTone(in.top(), in.bottom(), top, bottom));
    // The face is inset 3 pixels inside the frame, with corner radius h/5 (8.4 for h = 42).
    d.p.drawRoundedRect(in, h / 5.0, h / 5.0);
    gloss(d.p, in, h / 5.0, 90);
    // Either the caption is drawn as gold lettering at size px, or it goes through labelLines in
    // the ink colour with a translucent black second colour.
    if (goldLetters)
        goldText(d.p, in.adjusted(4, 2, -4, -2), text, font(kSerif, px));
    else
        labelLines(d.p, in.adjusted(4, 2, -4, -2), text, px, ink, QColor(0, 0, 0, 160));
    return d.done();
}

QImage goldBar(int w, int h, const QString &text, QColor ink) {
    Painter d(w, h);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(255, 246, 190));
    // The stops at 0.45 and 0.55 lie close together, which puts a sharp light-to-dark change
    // across the middle of the bar.
    g.setColorAt(0.45, QColor(236, 184, 50));
    g.setColorAt(0.55, QColor(200, 140, 20));
    g.setColorAt(1, QColor(250, 214, 110));
    bevel(d.p, d.rect().adjusted(0.5, 0.5, -0.5, -0.5), 10, g, 3);
    gloss(d.p, d.rect().adjusted(3, 3, -3, -3), 8, 90);
    lettering(d.p, d.rect().adjusted(10, 6, -10, -6), text, font(kSerif, 34), ink, QColor(255, 248, 220), 1.5);
    return d.done();
}

QImage suitButton(int suit) {
    Painter d(99, 59);
    goldFrame(d.p, d.rect().adjusted(0.5, 0.5, -0.5, -0.5), 3, 8);
    d.p.setPen(Qt::NoPen);
    // The gradient runs from y 3 to y 56, the top and bottom of the face inset 3 pixels from the
    // 59-high canvas.
    d.p.setBrush(twoTone(3, 56, Qt::white, QColor(230, 226, 214)));
    d.p.drawRoundedRect(d.rect().adjusted(3, 3, -3, -3), 6, 6);
    // The 35×43 suit box starts at x 32, so its centre is 32 + 17.5 = 49.5, the middle of the
    // 99-wide button.
    drawSuit(d.p, suit, QRectF(32, 8, 35, 43));
    return d.done();
}

QImage gambleWin() {
    Painter d(230, 96);
    const QPointF stars[] = {{18, 20}, {212, 18}, {40, 78}, {196, 74}, {116, 10}, {8, 52}, {224, 50}, {150, 88}};
    int i = 0;
    // The sparkle size cycles through 7, 10, 13 by i % 3, so the eight stars get 7, 10, 13, 7, 10,
    // 13, 7, 10.
    for (const QPointF &s : stars) sparkle(d.p, s, 7 + (i++ % 3) * 3);
    goldText(d.p, QRectF(24, 8, 182, 80), translated(QT_TRANSLATE_NOOP("Pictures", "WIN")), font(kSerif, 84));
    // These two sparkles come after the text, so they lie over the letters.
    sparkle(d.p, QPointF(70, 28), 11);
    sparkle(d.p, QPointF(168, 60), 9);
    return d.done();
}

QImage winner() {
    Painter d(86, 33);
    // Little gold trophy on the left.
    QPainterPath cup;
    // The bowl runs straight across the rim from (4,4) to (22,4), then curves down to its foot at
    // (13,20) and back.
    cup.moveTo(4, 4);
    cup.lineTo(22, 4);
    cup.cubicTo(22, 16, 17, 20, 13, 20);
    cup.cubicTo(9, 20, 4, 16, 4, 4);
    d.p.setPen(QPen(QColor(110, 70, 6), 0.8));
    d.p.setBrush(goldGradient(4, 20));
    d.p.drawPath(cup);
    d.p.setBrush(Qt::NoBrush);
    d.p.setPen(QPen(QColor(200, 150, 30), 1.6));
    // Arc angles are in sixteenths of a degree. The left handle spans 90° to 270°, the left half
    // of its ellipse. The right handle spans −90° to 90°, the right half.
    d.p.drawArc(QRectF(0, 6, 7, 8), 90 * 16, 180 * 16);
    d.p.drawArc(QRectF(19, 6, 7, 8), -90 * 16, 180 * 16);
    d.p.setPen(QPen(QColor(110, 70, 6), 0.8));
    d.p.setBrush(goldGradient(20, 31));
    d.p.drawRect(QRectF(11.5, 20, 3, 5));
    d.p.drawRoundedRect(QRectF(6, 25, 14, 5), 1.5, 1.5);
    goldText(d.p, QRectF(27, 7, 57, 20), translated(QT_TRANSLATE_NOOP("Pictures", "WINNER")), font(kSerif, 16));
    sparkle(d.p, QPointF(8, 6), 4);
    sparkle(d.p, QPointF(80, 6), 4.5);
    sparkle(d.p, QPointF(50, 28), 3.5);
    return d.done();
}

// One frame of the gallop (phase 0..1), drawn at twice size then halved, on
// nothing: the race field shows around it, whatever lane it runs in.
QImage horse(qreal phase, QColor silk, QColor silk2) {
    // The coordinates below reach about x 113 and y 68, within the 120×68 space that the 0.5 scale
    // maps onto the 60×34 canvas.
    Painter d(60, 34);
    QPainter &p = d.p;
    p.scale(0.5, 0.5);
    // The phase becomes an angle: phase 0.25 gives a = π/2, and phase 0.5 gives π.
    const qreal a = phase * 2 * M_PI;
    // The bob rises and falls twice per stride, with an amplitude of 2 half-size units, or 1
    // canvas pixel. At phase 0.125 it peaks at 2.
    const qreal bob = 2 * std::sin(2 * a);
    // The shadow is drawn after this translate, so it bobs with the horse.
    p.translate(0, bob);
    shadowBlob(p, QRectF(22, 58, 76, 10), 90);
    const QColor coat(120, 66, 30), dark(70, 36, 14);
    // Each leg has two straight segments, 13 and 14 long. Angles are measured from straight down
    // (sin gives x, cos gives y), so a swing of 0 hangs the leg vertically and a positive swing
    // moves it toward the head at larger x. Near legs are wider and in the coat colour; far legs
    // are thinner and darker, so they read as behind.
    auto leg = [&](QPointF hip, qreal swing, qreal bend, bool near) {
        const qreal up = 13, low = 14;
        const QPointF knee = hip + QPointF(up * std::sin(swing), up * std::cos(swing));
        const qreal lowAngle = swing + bend;
        const QPointF hoof = knee + QPointF(low * std::sin(lowAngle), low * std::cos(lowAngle));
        p.setPen(QPen(near ? coat : dark, near ? 4.5 : 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({hip, knee, hoof}));
        p.setPen(QPen(QColor(30, 20, 10), 4.5, Qt::SolidLine, Qt::RoundCap));
        // A round-capped 4.5-wide pen turns the single point into a dark hoof dot.
        p.drawPoint(hoof);
    };
    // Far legs first, then body, then near legs.
    const qreal frontSwing = 0.7 * std::sin(a), backSwing = 0.7 * std::sin(a + M_PI * 0.8);
    // The front lower leg folds back only while cos(a) is positive. At a = 0 the bend is −1.4
    // radians; at a = π it is 0 and the leg is straight. The hind legs below bend the other way,
    // by up to 1.1.
    leg(QPointF(76, 40), frontSwing + 0.25, -std::max(0.0, std::cos(a)) * 1.4, false);
    leg(QPointF(38, 40), backSwing - 0.1, std::max(0.0, std::cos(a + 2.5)) * 1.1, false);
    // Tail.
    QPainterPath tail;
    tail.moveTo(26, 30);
    // The first control point and the tip both move by 3·sin(a), so the tail sways with the
    // stride.
    tail.cubicTo(14, 28 + 3 * std::sin(a), 10, 40, 8, 48 + 3 * std::sin(a));
    p.setPen(QPen(QColor(40, 20, 10), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    // Body, neck, head.
    QRadialGradient body(QPointF(52, 28), 30);
    body.setColorAt(0, coat.lighter(130));
    body.setColorAt(1, coat.darker(110));
    p.setPen(QPen(dark, 1.2));
    p.setBrush(body);
    p.drawEllipse(QPointF(54, 36), 30, 12);
    QPainterPath neck;
    neck.moveTo(70, 30);
    neck.cubicTo(76, 20, 84, 12, 92, 8);
    neck.lineTo(100, 10);
    neck.lineTo(112, 22);
    neck.cubicTo(113, 26, 109, 28, 106, 26);
    neck.lineTo(96, 22);
    neck.cubicTo(90, 30, 86, 38, 80, 44);
    neck.closeSubpath();
    p.drawPath(neck);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawPolygon(QPolygonF({QPointF(92, 9), QPointF(94, 2), QPointF(98, 9)}));  // ear
    p.setPen(QPen(QColor(40, 20, 10), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(90, 9), QPointF(72, 27));  // mane
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(100, 13), 1.4, 1.4);
    // The near legs are drawn after the body so they overlap it. Their hips sit 2 lower than the
    // far legs', and their bends use the phase offsets 0.7 and 3.2 instead of 0 and 2.5.
    leg(QPointF(72, 42), frontSwing - 0.2, -std::max(0.0, std::cos(a + 0.7)) * 1.4, true);
    leg(QPointF(34, 42), backSwing + 0.3, std::max(0.0, std::cos(a + 3.2)) * 1.1, true);
    // Jockey crouched over the withers.
    p.setPen(QPen(QColor(240, 240, 240), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 24), QPointF(66, 30));  // breeches
    p.setPen(QPen(QColor(30, 20, 10), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(66, 30), QPointF(64, 36));  // boot
    QPainterPath torso;
    torso.moveTo(56, 24);
    torso.lineTo(70, 10);
    torso.lineTo(76, 14);
    torso.lineTo(62, 27);
    torso.closeSubpath();
    p.setPen(QPen(silk.darker(160), 1));
    p.setBrush(silk);
    p.drawPath(torso);
    p.setPen(QPen(silk2, 2.5));
    p.drawLine(QPointF(60, 22), QPointF(71, 12));  // sash
    p.setPen(QPen(silk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(72, 14), QPointF(86, 18));  // arm to the reins
    p.setPen(QPen(QColor(60, 30, 10), 1));
    p.drawLine(QPointF(86, 18), QPointF(104, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 170));
    p.drawEllipse(QPointF(76, 7), 4, 4);
    p.setBrush(silk2);
    // A chord from 0° to 180° fills the upper half of a 9-wide circle over the head.
    p.drawChord(QRectF(71.5, 1.5, 9, 9), 0, 180 * 16);  // cap
    return d.done();
}

QImage optionsButton(const QString &text) {
    Painter d(151, 85);
    QLinearGradient g(0, 0, 0, 85);
    g.setColorAt(0, QColor(255, 140, 20));
    g.setColorAt(1, QColor(255, 232, 90));
    bevel(d.p, d.rect().adjusted(0.5, 0.5, -0.5, -0.5), 12, g, 3);
    gloss(d.p, d.rect().adjusted(4, 4, -4, -4), 10, 100);
    // The caption lines are drawn inside an 8 by 10 margin, in dark red over a pale second colour.
    labelLines(d.p, d.rect().adjusted(8, 10, -8, -10), text, 19, QColor(90, 20, 0), QColor(255, 250, 220));
    return d.done();
}

QImage returnBar(int w, int h) {
    Painter d(w, h);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(150, 240, 140));
    g.setColorAt(0.5, QColor(60, 190, 70));
    g.setColorAt(1, QColor(20, 120, 40));
    // The corner radius is h/3 and the font size is h·0.6. For the 29-high bar these give about
    // 9.7 and 17.4; for the 37-high bar, about 12.3 and 22.2.
    bevel(d.p, d.rect().adjusted(0.5, 0.5, -0.5, -0.5), h / 3.0, g, 2);
    lettering(d.p, d.rect().adjusted(10, 3, -10, -3),
        translated(QT_TRANSLATE_NOOP("Pictures", "RETURN TO GAME")), font(kSans, h * 0.6), QColor(10, 40, 200),
              QColor(230, 255, 230), 1.2, Qt::AlignCenter, false);
    return d.done();
}

void palm(QPainter &p, QPointF base, qreal height, qreal lean) {
    QPainterPath trunk;
    const QPointF top = base + QPointF(lean, -height);
    trunk.moveTo(base);
    // The control point is 60% of the way up but only a tenth of the lean across, so the trunk
    // stays upright low down and bends toward the top.
    trunk.quadTo(base + QPointF(lean * 0.1, -height * 0.6), top);
    p.setPen(QPen(QColor(120, 80, 40), 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trunk);
    p.setPen(QPen(QColor(90, 56, 26), 1.5));
    // Thirteen short slanted strokes at 1/14 to 13/14 of the trunk's length mark the bark. They
    // leave out both ends.
    for (int i = 1; i < 14; ++i) {
        const QPointF q = trunk.pointAtPercent(i / 14.0);
        p.drawLine(q + QPointF(-6, 0), q + QPointF(6, -2));
    }
    for (int k = 0; k < 7; ++k) {
        // Seven angles run from −170° to 10° in 30° steps. Each tip lies up to 70 across and takes
        // sin·30 + 30 vertically. The +30 keeps every tip at or below the crown: at −80° the tip
        // is only 0.46 below, and at −170° it droops about 24.8 below and 69 to the left.
        const qreal ang = (-170 + k * 30) * M_PI / 180;
        const QPointF tip = top + QPointF(std::cos(ang) * 70, std::sin(ang) * 30 + 30);
        QPainterPath frond;
        frond.moveTo(top);
        // Each frond is a closed leaf: it goes out along a curve bowed 22 upward and comes back
        // along one bowed 6, and the gap between the two curves gives the leaf its width.
        frond.quadTo((top + tip) / 2 + QPointF(0, -22), tip);
        frond.quadTo((top + tip) / 2 + QPointF(0, -6), top);
        QLinearGradient g(top, tip);
        g.setColorAt(0, QColor(40, 140, 40));
        g.setColorAt(1, QColor(120, 210, 60));
        p.setPen(QPen(QColor(20, 80, 20), 1));
        p.setBrush(g);
        p.drawPath(frond);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 30));
    // The two coconuts hang just under the crown, one on each side.
    p.drawEllipse(top + QPointF(-4, 6), 5, 5);
    p.drawEllipse(top + QPointF(5, 7), 5, 5);
}

QImage popupAd() {
    Painter d(497, 447);
    QPainter &p = d.p;
    // Sky and sun.
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(40, 140, 230));
    sky.setColorAt(1, QColor(180, 230, 255));
    // The sky ends at y 260 and the deck starts at 250, so the two overlap by 10 pixels and leave
    // no gap.
    p.fillRect(QRectF(0, 0, 497, 260), sky);
    QRadialGradient sun(QPointF(410, 110), 70);
    sun.setColorAt(0, QColor(255, 255, 210));
    sun.setColorAt(0.35, QColor(255, 230, 90));
    // The sun fades to zero alpha at its edge, so the disc blends into the sky.
    sun.setColorAt(1, QColor(255, 230, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(410, 110), 70, 70);
    // Pool deck and pool with ripples.
    p.fillRect(QRectF(0, 250, 497, 197), twoTone(250, 447, QColor(250, 236, 200), QColor(220, 196, 150)));
    QPainterPath pool;
    pool.addRoundedRect(QRectF(30, 282, 437, 150), 60, 40);
    QLinearGradient water(0, 282, 0, 432);
    water.setColorAt(0, QColor(60, 210, 240));
    water.setColorAt(1, QColor(0, 110, 200));
    p.setPen(QPen(QColor(255, 255, 255), 5));
    p.setBrush(water);
    p.drawPath(pool);
    // The save and restore keep the pool clip for the ripples only. Later drawing is not clipped.
    p.save();
    p.setClipPath(pool);
    p.setPen(QPen(QColor(255, 255, 255, 110), 2));
    for (int row = 0; row < 8; ++row)
        for (int k = 0; k < 7; ++k) {
            // There are eight rows of seven upper-half arcs, and odd rows are shifted 30 to the
            // right. The last arc of an odd row spans x 496 to 526, past the pool's right edge at
            // 467, and the clip trims it.
            const qreal x = 40 + k * 66 + (row % 2) * 30, y = 296 + row * 18;
            p.drawArc(QRectF(x, y, 30, 8), 0, 180 * 16);
        }
    p.restore();
    // The palms stand near the two side edges and lean inward, by +40 and −44.
    palm(p, QPointF(16, 330), 210, 40);
    palm(p, QPointF(482, 330), 190, -44);
    // Heading.
    p.setPen(Qt::NoPen);
    // A translucent dark band under the heading sets the gold text off from the sky.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(QRectF(28, 18, 441, 50), 14, 14);
    goldText(p, QRectF(36, 20, 425, 46),
        translated(QT_TRANSLATE_NOOP("Pictures", "PLAY REAL MONEY SLOTS")), font(kSerif, 38));
    // Casino logo: a gold medallion with a palm, the name on a ribbon.
    const QPointF c(248, 132);
    // The gradient centre is offset up and to the left of the medal's centre, which puts the
    // highlight near the upper left.
    QRadialGradient medal(c - QPointF(10, 12), 56);
    medal.setColorAt(0, QColor(255, 250, 200));
    medal.setColorAt(0.6, QColor(230, 170, 40));
    medal.setColorAt(1, QColor(140, 90, 10));
    p.setPen(QPen(QColor(110, 66, 6), 2));
    p.setBrush(medal);
    p.drawEllipse(c, 48, 48);
    p.setBrush(QColor(20, 90, 50));
    p.drawEllipse(c, 38, 38);
    p.save();
    // The clip is the inner disc's bounding square, not the disc itself.
    p.setClipRect(QRectF(c.x() - 38, c.y() - 38, 76, 76));
    // The small palm's base lands at (240,166). At scale 0.42 its height of 120 becomes about 50,
    // so its crown is near y 116, inside the green disc.
    p.translate(c + QPointF(-8, 34));
    p.scale(0.42, 0.42);
    palm(p, QPointF(0, 0), 120, 24);
    p.restore();
    const QRectF ribbon(118, 168, 261, 42);
    p.setPen(QPen(QColor(80, 0, 10), 1.5));
    p.setBrush(twoTone(ribbon.top(), ribbon.bottom(), QColor(220, 30, 40), QColor(130, 0, 20)));
    p.drawRoundedRect(ribbon, 8, 8);
    // The ribbon's name and the featured game's title below are not passed through translated(),
    // so every language draws them the same.
    goldText(p, ribbon.adjusted(8, 3, -8, -3), "Golden Palms Casino", font(kSerif, 28));
    // The featured game.
    lettering(p, QRectF(60, 214, 377, 22),
        translated(QT_TRANSLATE_NOOP("Pictures", "NOW PLAYING: the new 25-line slot")), font(kSans, 16), Qt::white,
              QColor(0, 40, 100), 1.5);
    lettering(p, QRectF(60, 236, 377, 40), "Treasure Lagoon", font(kComic, 36), QColor(255, 240, 80),
              QColor(140, 40, 0), 2.5);
    // PLAY NOW button, floating on the pool above where the game's own
    // RETURN TO GAME button lies over the picture.
    const QRectF btn(148, 292, 201, 56);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow is the button's shape moved 3 right and 4 down, drawn before the frame.
    p.drawRoundedRect(btn.translated(3, 4), 18, 18);
    goldFrame(p, btn, 4, 18);
    p.setBrush(twoTone(btn.top(), btn.bottom(), QColor(255, 70, 60), QColor(160, 0, 10)));
    p.drawRoundedRect(btn.adjusted(4, 4, -4, -4), 14, 14);
    gloss(p, btn.adjusted(4, 4, -4, -4), 14, 130);
    lettering(p, btn.adjusted(12, 6, -12, -6),
        translated(QT_TRANSLATE_NOOP("Pictures", "PLAY NOW")), font(kSans, 30), Qt::white, QColor(90, 0, 0), 1.8);
    sparkle(p, QPointF(160, 296), 10);
    sparkle(p, QPointF(340, 344), 8);
    // The outer frame is drawn last, so it lies over the sky, deck and palms at the edges.
    goldFrame(p, d.rect().adjusted(0.5, 0.5, -0.5, -0.5), 10, 14);
    return d.done();
}
}  // namespace

// Each picture is added under the key used as its file name, for example race/3. Captions go
// through translated() while this function runs, so the drawing reflects whichever translator is
// installed when the catalog is drawn.
void addMisc(Catalog &c) {
    c.add("freespinslab", banner(459, 71, translated(QT_TRANSLATE_NOOP("Pictures", "Free Spins Remaining"))));
    c.add("spinscomplete", banner(458, 71, translated(QT_TRANSLATE_NOOP("Pictures", "Free Spins Completed"))));
    c.add("takewin", plaque(123, 42,
        translated(QT_TRANSLATE_NOOP("Pictures", "TAKE WIN")), QColor(150, 20, 30), QColor(70, 0, 10), 24, true));
    {
        Painter d(72, 23);
        // The key's rectangle extends 6 and 5 pixels past each side of the 72×23 canvas, so
        // whatever is drawn outside is cut off at the image edge.
        goldKey(d.p, d.rect().adjusted(-6, -5, 6, 5),
            translated(QT_TRANSLATE_NOOP("Pictures", "MENU")), 0, false, QColor(90, 30, 0), 15);
        c.add("btnmenu", d.done());
    }
    const ButtonFace blue{QColor(50, 110, 220), QColor(10, 30, 110), Qt::white, QColor(0, 10, 50)};
    const ButtonFace red{QColor(220, 40, 40), QColor(110, 0, 10), Qt::white, QColor(60, 0, 0)};
    // The table holds the untranslated source text. It is translated only when each button is
    // drawn.
    const struct { const char *name, *text; int w, h; ButtonFace face; } menu[] = {
        {"about", QT_TRANSLATE_NOOP("Pictures", "ABOUT"), 107, 38, blue},
        {"mnuviewpaytable", QT_TRANSLATE_NOOP("Pictures", "PAYTABLE"), 107, 38, blue},
        {"viewpaylines", QT_TRANSLATE_NOOP("Pictures", "PAYLINES"), 107, 38, blue},
        {"xit", QT_TRANSLATE_NOOP("Pictures", "EXIT"), 107, 38, red},
        {"btnquit", QT_TRANSLATE_NOOP("Pictures", "QUIT"), 73, 25, red},
        {"btnunloadpays", QT_TRANSLATE_NOOP("Pictures", "EXIT PAYS"), 118, 43, red},
        // Beside the side menu: the game's recall, autoplay's limits and the statistics.
        {"lastgames", QT_TRANSLATE_NOOP("Pictures", "LAST GAMES"), 107, 38, blue},
        {"autolimits", QT_TRANSLATE_NOOP("Pictures", "AUTO LIMITS"), 107, 38, blue},
        {"statistics", QT_TRANSLATE_NOOP("Pictures", "STATISTICS"), 107, 38, blue},
    };
    for (const auto &m : menu) {
        Painter d(m.w, m.h);
        // The font size is half the button height: 19 for the 38-high buttons, 12.5 for QUIT and
        // 21.5 for EXIT PAYS.
        glossButton(d.p, d.rect(), translated(m.text), m.face, false, m.h * 0.5);
        c.add(m.name, d.done());
    }
    {
        Painter d(753, 59);
        QLinearGradient g(0, 0, 0, 59);
        g.setColorAt(0, QColor(255, 246, 190));
        g.setColorAt(0.5, QColor(236, 184, 50));
        g.setColorAt(1, QColor(190, 130, 20));
        bevel(d.p, d.rect().adjusted(0.5, 0.5, -0.5, -0.5), 12, g, 3);
        gloss(d.p, d.rect().adjusted(3, 3, -3, -3), 10, 90);
        const QColor ink(90, 20, 0);
        // The two caption lines share the bar: one at y 5 to 29 and one at y 31 to 53.
        lettering(d.p, QRectF(20, 5, 713, 24),
            translated(QT_TRANSLATE_NOOP("Pictures", "Move the cursor over the line markers to see the paylines")),
                  font(kSerif, 22), ink, QColor(255, 248, 220), 1);
        lettering(d.p, QRectF(20, 31, 713, 22),
            translated(QT_TRANSLATE_NOOP("Pictures", "Click here to return to the game")), font(kSerif, 21),
                  QColor(160, 0, 10), QColor(255, 248, 220), 1);
        c.add("Btnreturn2game", d.done());
    }
    c.add("betred", goldBar(234, 51, translated(QT_TRANSLATE_NOOP("Pictures", "RED")), QColor(210, 0, 20)));
    c.add("betblack", goldBar(234, 51, translated(QT_TRANSLATE_NOOP("Pictures", "BLACK")), QColor(20, 20, 20)));
    // Suits 0 to 3 become suitbet1 to suitbet4, so the names count from 1.
    for (int s = 0; s < 4; ++s) c.add(QString("suitbet%1").arg(s + 1), suitButton(s));
    {
        Painter d(134, 59);
        bevel(d.p, d.rect().adjusted(0.5, 0.5, -0.5, -0.5), 12, twoTone(0, 59, QColor(230, 40, 40), QColor(120, 0, 10)), 3);
        gloss(d.p, d.rect().adjusted(4, 4, -4, -4), 10, 110);
        lettering(d.p, d.rect().adjusted(8, 6, -8, -6),
            translated(QT_TRANSLATE_NOOP("Pictures", "Take Win")), font(kSans, 24), QColor(255, 230, 0),
                  QColor(80, 0, 0), 1.5);
        c.add("cancelbet", d.done());
    }
    c.add("gamblewin", gambleWin());
    c.add("winner", winner());
    // Ten gallop phases; the second ten repeat them in other silks.
    for (int k = 0; k < 20; ++k) {
        const bool second = k >= 10;
        // The phase is (k % 10)/10, that is 0, 0.1, … 0.9 and never 1.0. race/11 therefore has
        // race/1's pose in blue and white silks instead of red and yellow.
        c.add(QString("race/%1").arg(k + 1),
              horse((k % 10) / 10.0, second ? QColor(30, 80, 220) : QColor(220, 30, 40),
                    second ? QColor(255, 255, 255) : QColor(255, 220, 0)));
    }
    // The line break in the text splits the caption into two lines on the button.
    c.add("btnokplayer", optionsButton(translated(QT_TRANSLATE_NOOP("Pictures", "OK, Save\nand EXIT"))));
    c.add("Btndeletedetails", optionsButton(translated(QT_TRANSLATE_NOOP("Pictures", "DELETE\nCurrent Player"))));
    // Btnxit and SSCommand2 are the same drawing at two sizes.
    c.add("Btnxit", returnBar(273, 29));
    c.add("SSCommand2", returnBar(294, 37));
    // The advertisement is stored without an alpha channel.
    c.add("popup_ad", popupAd().convertToFormat(QImage::Format_RGB32));
}

}  // namespace art

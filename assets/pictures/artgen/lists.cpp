// Image lists: the well and cat animations, the gamble cards and the
// payline markers.
#include "assets/pictures/artgen/paint.h"

#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {
// Every animation frame is a 125-pixel square, and kCell is its full area.
constexpr int S = 125;
const QRectF kCell(0, 0, S, S);

// Frames 1-13: the little man climbs out of the well and grows;
// 14-23: his laughing face fills the frame.
QImage wellFrame(int frame) {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    wellCell(p, kCell);
    const QRectF wellRect = kCell.adjusted(14, 10, -14, -12);
    // Eight pixels in from each edge; the man and the face are clipped to it.
    const QRectF inner = kCell.adjusted(8, 8, -8, -8);
    if (frame <= 13) {
        drawWell(p, wellRect);
        // Frame 1 gives 0 and frame 13 gives 1.
        const qreal t = (frame - 1) / 12.0;          // 0 .. 1
        // His height grows from 30 to 62 pixels.
        const qreal h = 30 + 32 * t;                   // he grows
        // Clamped at 1 once t passes two thirds. Frame 5, for example, gives t 0.33, h 40.7 and
        // rise 0.5.
        const qreal rise = std::min(1.0, t * 1.5);    // and climbs out
        const qreal rim = wellRimY(wellRect) + 6;
        // His head sits h × rise above the rim, so his feet stay below it until rise reaches 1; at
        // frame 5 the top is about 20 pixels above the rim.
        const qreal top = rim - h * rise;
        // Centred on x 62.5, the cell's middle, and 0.72 times as wide as he is tall.
        const QRectF man(62.5 - h * 0.36, top, h * 0.72, h);
        // While he is still rising, everything below the rim is clipped off, so his part inside
        // the well stays hidden. Once he is out, only the inner frame clips him. The restore keeps
        // the clip off the lip drawn next.
        p.save();
        // Still inside the well: hide what is below the rim.
        if (rise < 1.0) p.setClipRect(QRectF(0, 0, S, rim));
        else p.setClipRect(inner);
        drawLittleMan(p, man, frame >= 8);
        p.restore();
        // Drawn only while he is inside: a grey band across 80 per cent of the well, from just
        // above the rim, covers the hard clip edge.
        if (rise < 1.0) {  // redraw the rim's front lip over him
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 150, 156));
            p.drawRect(QRectF(wellRect.left() + wellRect.width() * 0.1, rim - 1, wellRect.width() * 0.8, 4));
        }
    } else {
        // Even frames open the mouth fully and lift the head 3 pixels; odd frames nearly close it
        // and drop the head 1, so consecutive frames alternate.
        const qreal mouth = (frame % 2 == 0) ? 1.0 : 0.35;
        p.save();
        p.setClipRect(inner);
        // His head bobs as he laughs.
        const qreal bob = (frame % 2 == 0) ? -3 : 1;
        drawLaughingFace(p, inner.adjusted(2, 4 + bob, -2, 4 + bob), mouth);
        p.restore();
        // The laugh text appears only on the open-mouth frames, once in each lower corner.
        if (frame % 2 == 0) {
            const QString ha = translated(QT_TRANSLATE_NOOP("Pictures", "HA!"));
            lettering(p, QRectF(9, 94, 30, 18), ha, font(kComic, 16), QColor(255, 230, 60), QColor(120, 60, 0), 1.2);
            lettering(p, QRectF(86, 94, 30, 18), ha, font(kComic, 16), QColor(255, 230, 60), QColor(120, 60, 0), 1.2);
        }
    }
    return img;
}

QImage catFrame(int frame) {
    QImage img = canvas(S, S);
    QPainter p(&img);
    prepare(p);
    bevel(p, kCell, 8, goldGradient(0, S), 3);
    QRadialGradient ground(QPointF(62, 56), 80);
    ground.setColorAt(0, QColor(70, 30, 100));
    ground.setColorAt(1, QColor(12, 4, 24));
    p.setPen(QPen(QColor(120, 80, 0), 1.5));
    p.setBrush(ground);
    p.drawRoundedRect(kCell.adjusted(8, 8, -8, -8), 5, 5);
    // Frame 1 gives 0 and frame 9 gives 1, so the last two arguments fall from 1.0 to 0.1 and from
    // 1.0 to 0.
    const qreal t = (frame - 1) / 8.0;
    drawCatFace(p, QRectF(17, 14, 91, 98), 1.0 - 0.9 * t, 1.0 - t);
    return img;
}

QImage card(int suit) {  // suit 0-3 aces, 4 the joker
    QImage img = canvas(157, 227);
    QPainter p(&img);
    prepare(p);
    const QRectF r(1, 1, 155, 225);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(twoTone(0, 227, Qt::white, QColor(238, 236, 228)));
    p.drawRoundedRect(r, 10, 10);
    if (suit < 4) {
        const QColor ink = suitColour(suit);
        for (int corner = 0; corner < 2; ++corner) {
            p.save();
            // The second corner is drawn in a frame turned 180 degrees about the card's far
            // corner, which maps (x, y) to (157 - x, 227 - y). The A and its suit therefore land
            // upside down at the bottom right.
            if (corner == 1) {
                p.translate(157, 227);
                p.rotate(180);
            }
            lettering(p, QRectF(8, 8, 24, 26), "A", font(kSerif, 28), ink, ink, 0, Qt::AlignCenter, false);
            drawSuit(p, suit, QRectF(10, 38, 20, 20));
            p.restore();
        }
        p.save();
        // A soft glow behind the large suit, centred near the card's middle.
        QRadialGradient halo(QPointF(78, 113), 70);
        halo.setColorAt(0, QColor(255, 230, 150, 120));
        halo.setColorAt(1, QColor(255, 230, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QPointF(78, 113), 70, 70);
        p.restore();
        drawSuit(p, suit, QRectF(38, 72, 80, 80));
    } else {
        // The joker shows as the card back: a violet lattice with a jester.
        const QRectF in = r.adjusted(8, 8, -8, -8);
        p.setPen(Qt::NoPen);
        p.setBrush(twoTone(in.top(), in.bottom(), QColor(120, 30, 160), QColor(50, 10, 90)));
        p.drawRoundedRect(in, 6, 6);
        p.save();
        p.setClipRect(in);
        p.setPen(QPen(QColor(230, 190, 80, 150), 1));
        // Sixty offsets at 12-pixel steps start well outside the panel on both sides, so both
        // diagonal directions, clipped to it, reach across the whole lattice area.
        for (int k = -30; k < 30; ++k) {
            p.drawLine(QPointF(in.left() + k * 12, in.top()), QPointF(in.left() + k * 12 + 220, in.top() + 220));
            p.drawLine(QPointF(in.left() + k * 12, in.top()), QPointF(in.left() + k * 12 - 220, in.top() + 220));
        }
        p.restore();
        goldFrame(p, in, 4, 6);
        // Jester's head in a medallion.
        const QPointF c(78.5, 104);
        p.setPen(QPen(QColor(120, 80, 0), 2));
        p.setBrush(QColor(250, 244, 230));
        p.drawEllipse(c, 46, 46);
        const QColor hat[3] = {QColor(210, 20, 30), QColor(30, 120, 220), QColor(240, 190, 20)};
        for (int i = 0; i < 3; ++i) {
            QPainterPath horn;
            // The three horns lean left, up and right: dx is -26, 0 and 26.
            const qreal dx = (i - 1) * 26;
            horn.moveTo(c + QPointF(-22, -8));
            // Each tip sits at (1.3 dx, -36 + 0.4 |dx|) from the centre, where a gold ball is
            // drawn. The middle tip is 36 above the centre, and the side tips are 33.8 to either
            // side and 25.6 above.
            horn.quadTo(c + QPointF(dx * 0.6, -50), c + QPointF(dx * 1.3, -36 + std::abs(dx) * 0.4));
            horn.quadTo(c + QPointF(dx * 0.3, -24), c + QPointF(22, -8));
            horn.closeSubpath();
            p.setPen(QPen(QColor(60, 0, 0), 1.2));
            p.setBrush(hat[i]);
            p.drawPath(horn);
            p.setBrush(goldGradient(0, 10));
            p.drawEllipse(c + QPointF(dx * 1.3, -36 + std::abs(dx) * 0.4), 4.5, 4.5);
        }
        QRadialGradient face(c + QPointF(-4, 4), 24);
        face.setColorAt(0, QColor(255, 236, 214));
        face.setColorAt(1, QColor(236, 190, 160));
        p.setBrush(face);
        p.setPen(QPen(QColor(120, 60, 40), 1.2));
        p.drawEllipse(c + QPointF(0, 10), 20, 22);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles are sixteenths of a degree, counted anticlockwise from three o'clock. The
        // eyes span 20 to 160 degrees, the top of their ellipse; the mouth spans 200 to 340, the
        // bottom.
        p.drawArc(QRectF(c.x() - 12, c.y() + 2, 8, 6), 20 * 16, 140 * 16);
        p.drawArc(QRectF(c.x() + 4, c.y() + 2, 8, 6), 20 * 16, 140 * 16);
        p.setPen(QPen(QColor(180, 20, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(c.x() - 10, c.y() + 10, 20, 14), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(c + QPointF(0, 12), 3, 3);
        lettering(p, QRectF(20, 168, 117, 30),
            translated(QT_TRANSLATE_NOOP("Pictures", "JOKER")), font(kSerif, 28), goldGradient(170, 198), QColor(60, 0, 40), 1.5);
    }
    return img;
}

// A history card: the suit on a light card face, so black suits show on the
// dark history slots as well as red ones.
QImage smallSuit(int suit) {
    QImage img = canvas(28, 28);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(twoTone(0, 28, Qt::white, QColor(238, 236, 228)));
    p.drawRoundedRect(QRectF(0.5, 0.5, 27, 27), 4, 4);
    drawSuit(p, suit, QRectF(4, 4, 20, 20));
    return img;
}

// Line marker colours, matching the colours of the drawn paylines.
constexpr QRgb kLineColours[25] = {
    qRgb(0, 255, 255),   qRgb(0, 255, 0),     qRgb(255, 192, 192), qRgb(192, 0, 192),   qRgb(0, 0, 255),
    qRgb(192, 64, 0),    qRgb(255, 0, 0),     qRgb(192, 192, 255), qRgb(0, 0, 192),     qRgb(255, 224, 192),
    qRgb(255, 0, 255),   qRgb(0, 128, 128),   qRgb(192, 192, 0),   qRgb(255, 192, 255), qRgb(128, 64, 64),
    qRgb(128, 0, 0),     qRgb(0, 192, 192),   qRgb(255, 128, 0),   qRgb(255, 255, 0),   qRgb(128, 0, 255),
    qRgb(96, 0, 160),    qRgb(176, 96, 255),  qRgb(160, 32, 128),  qRgb(208, 160, 255), qRgb(72, 32, 120),
};

QImage marker(int number, QColor square, QColor digits, QColor outline) {
    QImage img = canvas(23, 23);
    QPainter p(&img);
    prepare(p);
    const QRectF r(0.5, 0.5, 22, 22);
    QLinearGradient g(0, 0, 0, 23);
    g.setColorAt(0, square.lighter(125));
    g.setColorAt(1, square.darker(115));
    p.setPen(QPen(square.darker(200), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    // Two-digit numbers drop from 15 to 13 pixels; a fully transparent outline gets a width of 0.
    lettering(p, QRectF(2, 3, 19, 17), QString::number(number), font(kSans, number < 10 ? 15 : 13), digits,
              outline, outline.alpha() ? 1.3 : 0, Qt::AlignCenter, false);
    return img;
}
}  // namespace

void addLists(Catalog &c) {
    // The 23 well frames are stored without alpha.
    for (int f = 1; f <= 23; ++f) c.add(QString("ImageList1/%1").arg(f), wellFrame(f).convertToFormat(QImage::Format_RGB32));
    // Entry 24 is a plain pale yellow square of the same size.
    c.add("ImageList1/24", canvas(S, S, QColor(255, 250, 190)).convertToFormat(QImage::Format_RGB32));
    for (int f = 1; f <= 9; ++f) c.add(QString("ImageList2/%1").arg(f), catFrame(f));
    // Entries 1 to 4 are the aces and 5 is the joker; 6 to 9 are the small history cards of the
    // same four suits.
    for (int s = 0; s < 5; ++s) c.add(QString("imagelistcards/%1").arg(s + 1), card(s));
    for (int s = 0; s < 4; ++s) c.add(QString("imagelistcards/%1").arg(s + 6), smallSuit(s));
    // Markers 1 to 25 take their colour from kLineColours, indexed from 0.
    for (int n = 1; n <= 25; ++n)
        c.add(QString("linepics/%1").arg(n), marker(n, QColor(kLineColours[n - 1]), Qt::white, QColor(20, 20, 30)));
    // Entry 26 is a blue marker numbered 1.
    c.add("linepics/26", marker(1, QColor(30, 80, 230), Qt::white, QColor(10, 20, 60)));
    // Entries 27 to 50 are grey markers numbered 2 to 25, drawn without an outline, so entry n +
    // 25 carries number n.
    for (int n = 2; n <= 25; ++n)
        c.add(QString("linepics/%1").arg(n + 25), marker(n, QColor(214, 214, 218), QColor(70, 70, 76), QColor(0, 0, 0, 0)));
}

}  // namespace art

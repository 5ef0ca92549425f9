// The cabinet: background, window icons, the control panel strip and the
// raised buttons that sit exactly over their pressed twins on the panel.
#include "assets/pictures/artgen/paint.h"

#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {
struct PanelButton {
    const char *name;
    int x, y, w, h;
    const char *label;
    int number = 0;  // fills the label's %1
};

// Placement on the panel; the raised pictures have the same sizes.
constexpr PanelButton kPanelButtons[] = {
    {"coinsin", 6, 11, 95, 75, QT_TRANSLATE_NOOP("Pictures", "INSERT\nCREDIT")},
    {"betperline1", 115, 1, 93, 46, QT_TRANSLATE_NOOP("Pictures", "BET %1"), 1},
    {"betperline2", 207, 1, 91, 46, QT_TRANSLATE_NOOP("Pictures", "BET %1"), 2},
    {"betperline3", 301, 1, 88, 46, QT_TRANSLATE_NOOP("Pictures", "BET %1"), 5},
    {"betperline4", 393, 1, 88, 46, QT_TRANSLATE_NOOP("Pictures", "BET %1"), 10},
    {"betperline5", 485, 1, 90, 47, QT_TRANSLATE_NOOP("Pictures", "BET %1"), 20},
    {"autoplayon", 576, 1, 96, 46, QT_TRANSLATE_NOOP("Pictures", "AUTO\nPLAY")},
    {"paylines1", 101, 49, 99, 51, QT_TRANSLATE_NOOP("Pictures", "PLAY\n1 LINE")},
    {"paylines2", 199, 49, 96, 51, QT_TRANSLATE_NOOP("Pictures", "PLAY\n%1 LINES"), 5},
    {"paylines3", 297, 50, 92, 50, QT_TRANSLATE_NOOP("Pictures", "PLAY\n%1 LINES"), 10},
    {"paylines4", 392, 50, 95, 51, QT_TRANSLATE_NOOP("Pictures", "PLAY\n%1 LINES"), 15},
    {"paylines5", 490, 49, 95, 51, QT_TRANSLATE_NOOP("Pictures", "PLAY\n%1 LINES"), 25},
    {"btnopenmenu", 586, 50, 101, 51, QT_TRANSLATE_NOOP("Pictures", "OPTIONS")},
    {"doublebutton", 688, 11, 98, 76, QT_TRANSLATE_NOOP("Pictures", "GAMBLE")},
};

QString labelOf(const PanelButton &b) {
    const QString text = translated(b.label);
    return b.number ? asWords(text.arg(b.number)) : text;
}

}  // namespace

// One or two centred lines of lettering.
void labelLines(QPainter &p, const QRectF &r, const QString &text, qreal px, const QBrush &fill, QColor rim) {
    const QStringList lines = text.split('\n');
    const qreal lineH = r.height() / lines.size();
    for (int i = 0; i < lines.size(); ++i)
        lettering(p, QRectF(r.left(), r.top() + i * lineH, r.width(), lineH), lines[i],
                  font(kSans, px), fill, rim, px / 10, Qt::AlignCenter, rim.alpha() > 0);
}

static qreal labelSize(const QRectF &r, const QString &text) {
    return std::min(r.height() / (text.count('\n') + 1) * 0.62, 17.0);
}

namespace {
// The size a label of the panel is drawn at in its raised face's room (the
// pressed face's is a pixel wider), starting from the one its height allows.
qreal fittedLabelSize(const PanelButton &b) {
    const QRectF r(0, 0, b.w, b.h), room = r.adjusted(7.5, 6.5, -7.5, -6.5);
    const QString text = labelOf(b);
    const QStringList lines = text.split('\n');
    const qreal px = labelSize(r.adjusted(4, 4, -4, -4), text);
    qreal fitted = px;
    for (const QString &line : lines) {
        qreal size = px;
        textPath(QRectF(0, 0, room.width(), room.height() / lines.size()), line, font(kSans, px), Qt::AlignCenter,
                 &size);
        fitted = std::min(fitted, size);
    }
    return fitted;
}

// Where a translated word of a row (BET, PLAY) must shrink, the whole row
// takes its size, so the row reads evenly; 0 leaves each label its own size,
// as the English lettering was drawn.
qreal rowLabelSize(const PanelButton &b) {
    const QString name = b.name;
    const QString row = name.startsWith("betperline") ? "betperline" : name.startsWith("paylines") ? "paylines" : "";
    if (row.isEmpty()) return 0;
    bool shrinks = false;
    qreal px = 17;
    for (const auto &other : kPanelButtons) {
        if (!QString(other.name).startsWith(row)) continue;
        const qreal own = labelSize(QRectF(0, 0, other.w, other.h).adjusted(4, 4, -4, -4), labelOf(other));
        const qreal fitted = fittedLabelSize(other);
        shrinks = shrinks || (fitted < own && translated(other.label) != QLatin1String(other.label));
        px = std::min(px, fitted);
    }
    return shrinks ? std::floor(px) : 0;  // whole pixels, as font() draws them
}
}  // namespace

// Raised: gold rim, coloured glossy face. Pressed: sunken silver face.
void glossButton(QPainter &p, const QRectF &r, const QString &text, const ButtonFace &face, bool pressed, qreal px) {
    if (px <= 0) px = labelSize(r.adjusted(4, 4, -4, -4), text);
    const qreal rad = std::min(r.width(), r.height()) * 0.18;
    p.save();
    if (pressed) {
        bevel(p, r, rad, silverGradient(r.top(), r.bottom()), 2, false);
        const QRectF in = r.adjusted(4, 4, -4, -4);
        p.setPen(QPen(QColor(0, 0, 0, 60), 2));
        p.setBrush(twoTone(in.top(), in.bottom(), QColor(176, 182, 190), QColor(222, 226, 232)));
        p.drawRoundedRect(in, rad * 0.7, rad * 0.7);
        labelLines(p, in.translated(1, 1).adjusted(3, 2, -3, -2), text, px, QColor(70, 74, 84),
              QColor(255, 255, 255, 0));
    } else {
        goldFrame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 4, rad);
        const QRectF in = r.adjusted(4.5, 4.5, -4.5, -4.5);
        QLinearGradient g(0, in.top(), 0, in.bottom());
        g.setColorAt(0, face.top.lighter(130));
        g.setColorAt(0.5, face.top);
        g.setColorAt(1, face.bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(in, rad * 0.7, rad * 0.7);
        gloss(p, in, rad * 0.6, 120);
        labelLines(p, in.adjusted(3, 2, -3, -2), text, px, face.text, face.rim);
    }
    p.restore();
}

// The gamble key: a tilted gold key-cap with the lettering on it.
void goldKey(QPainter &p, const QRectF &r, const QString &text, qreal tilt, bool pressed, QColor textColour,
             qreal px) {
    p.save();
    p.translate(r.center());
    p.rotate(tilt);
    const QRectF k(-r.width() * 0.42, -r.height() * 0.36, r.width() * 0.84, r.height() * 0.72);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(k.translated(2, 3), 8, 8);
    if (pressed) {
        bevel(p, k, 8, silverGradient(k.top(), k.bottom()), 3, false);
    } else {
        // Dark gold rim, then a brighter gold face.
        QLinearGradient rim(k.topLeft(), k.bottomRight());
        rim.setColorAt(0, QColor(255, 236, 150));
        rim.setColorAt(1, QColor(120, 74, 6));
        p.setPen(QPen(QColor(90, 54, 4), 1));
        p.setBrush(rim);
        p.drawRoundedRect(k, 8, 8);
        const QRectF face = k.adjusted(3, 3, -3, -3);
        QLinearGradient g(face.topLeft(), face.bottomRight());
        g.setColorAt(0, QColor(255, 240, 160));
        g.setColorAt(0.5, QColor(236, 184, 50));
        g.setColorAt(1, QColor(196, 136, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(face, 6, 6);
        gloss(p, face, 6, 110);
    }
    lettering(p, k.adjusted(4, 2, -4, -2), text, font(kSans, px), textColour,
              pressed ? QColor(255, 255, 255, 120) : QColor(255, 240, 200), 1.2, Qt::AlignCenter, !pressed);
    p.restore();
}

namespace {
ButtonFace faceFor(const QString &name) {
    if (name == "coinsin") return {QColor(40, 170, 60), QColor(10, 80, 20), Qt::white, QColor(0, 50, 0)};
    if (name.startsWith("betperline")) return {QColor(210, 30, 40), QColor(110, 0, 10), Qt::white, QColor(70, 0, 0)};
    if (name == "autoplayon") return {QColor(30, 160, 80), QColor(0, 80, 30), Qt::white, QColor(0, 50, 0)};
    if (name == "autoplayoff") return {QColor(120, 120, 130), QColor(60, 60, 66), Qt::white, QColor(30, 30, 30)};
    if (name.startsWith("paylines")) return {QColor(140, 50, 200), QColor(60, 10, 110), Qt::white, QColor(40, 0, 70)};
    return {QColor(60, 140, 255), QColor(10, 50, 160), Qt::white, QColor(0, 20, 80)};  // options: blue
}

QImage background() {
    QImage img = canvas(800, 600);
    QPainter p(&img);
    prepare(p);
    brushedSilver(p, QRectF(0, 0, 800, 600), 11);
    // Soft darker rim so the cabinet reads as a moulded front.
    QLinearGradient side(0, 0, 800, 0);
    side.setColorAt(0, QColor(0, 0, 0, 60));
    side.setColorAt(0.03, QColor(0, 0, 0, 0));
    side.setColorAt(0.97, QColor(0, 0, 0, 0));
    side.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(QRectF(0, 0, 800, 600), side);
    // Chrome pillars at the outer edges, clear of the line marker columns.
    for (qreal x : {6.0, 774.0}) {
        const QRectF pillar(x, 44, 20, 384);
        QLinearGradient g(pillar.left(), 0, pillar.right(), 0);
        g.setColorAt(0, QColor(120, 124, 134));
        g.setColorAt(0.35, QColor(250, 252, 255));
        g.setColorAt(0.6, QColor(176, 180, 190));
        g.setColorAt(1, QColor(100, 104, 112));
        p.setPen(QPen(QColor(80, 84, 92), 1));
        p.setBrush(g);
        p.drawRoundedRect(pillar, 8, 8);
        p.fillRect(QRectF(x + 8.5, 60, 3, 352), goldGradient(60, 412));
        for (qreal y : {52.0, 420.0}) {
            QRadialGradient jewel(QPointF(x + 9, y - 2), 6);
            jewel.setColorAt(0, QColor(200, 230, 255));
            jewel.setColorAt(0.5, QColor(30, 90, 220));
            jewel.setColorAt(1, QColor(10, 20, 90));
            p.setPen(QPen(QColor(120, 80, 10), 1.5));
            p.setBrush(jewel);
            p.drawEllipse(QPointF(x + 10, y), 5.5, 5.5);
        }
    }
    // Gold trims above and below the reel band.
    for (qreal y : {4.0, 483.0}) {
        p.fillRect(QRectF(20, y, 760, 3), goldGradient(y, y + 3));
    }
    // A dark display strip across the top: the white readouts stand on it.
    QLinearGradient display(0, 3, 0, 40);
    display.setColorAt(0, QColor(34, 30, 48));
    display.setColorAt(0.5, QColor(12, 10, 20));
    display.setColorAt(1, QColor(30, 26, 42));
    bevel(p, QRectF(12, 1, 776, 40), 6, display, 2.5, false);
    const QFont caption = font(kSerif, 24);
    goldText(p, QRectF(25, 10, 90, 25), translated(QT_TRANSLATE_NOOP("Pictures", "CREDIT")), caption);
    // LINES sits a little right so a long credit in dollars stays clear of it.
    goldText(p, QRectF(252, 10, 62, 25), translated(QT_TRANSLATE_NOOP("Pictures", "LINES")), caption);
    goldText(p, QRectF(350, 10, 145, 25), translated(QT_TRANSLATE_NOOP("Pictures", "TOTAL BET")), caption);
    goldText(p, QRectF(555, 10, 45, 25), translated(QT_TRANSLATE_NOOP("Pictures", "WIN")), caption);
    // Reel band: one sunken bezel, five black apertures.
    const QRectF band(62, 41, 678, 390);
    bevel(p, band, 6, QColor(46, 48, 56), 3, false);
    for (int x : {67, 202, 337, 473, 609}) {
        const QRectF ap(x - 3, 45, 132, 382);
        bevel(p, ap, 3, QColor(0, 0, 0), 2.5, false);
        QLinearGradient inner(ap.left(), 0, ap.right(), 0);
        inner.setColorAt(0, QColor(30, 30, 34));
        inner.setColorAt(0.1, Qt::black);
        inner.setColorAt(0.9, Qt::black);
        inner.setColorAt(1, QColor(30, 30, 34));
        p.fillRect(ap.adjusted(2.5, 2.5, -2.5, -2.5), inner);
    }
    // Plaques behind the jackpot readouts: light under the black and blue
    // amounts, dark under the white one.
    struct Plaque { QRectF r; QColor top, bottom; };
    for (const Plaque& plaque : {Plaque{QRectF(214, 441, 104, 30), QColor(255, 250, 226), QColor(222, 204, 150)},
                                 Plaque{QRectF(417, 441, 110, 30), QColor(255, 250, 226), QColor(222, 204, 150)},
                                 Plaque{QRectF(627, 441, 88, 30), QColor(40, 36, 56), QColor(10, 8, 18)}}) {
        bevel(p, plaque.r, 5, twoTone(plaque.r.top(), plaque.r.bottom(), plaque.top, plaque.bottom), 2, false);
    }
    goldText(p, QRectF(120, 440, 90, 25), translated(QT_TRANSLATE_NOOP("Pictures", "GRAND")), caption);
    goldText(p, QRectF(330, 440, 85, 25), translated(QT_TRANSLATE_NOOP("Pictures", "MAJOR")), caption);
    goldText(p, QRectF(550, 440, 75, 25), translated(QT_TRANSLATE_NOOP("Pictures", "MINOR")), caption);
    return img;
}

QImage icon(int size) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    prepare(p);
    drawIcon(p, size);
    return img;
}

QImage panel() {
    QImage img = canvas(800, 108);
    QPainter p(&img);
    prepare(p);
    brushedSilver(p, QRectF(0, 0, 800, 108), 23);
    p.fillRect(QRectF(0, 0, 800, 1), QColor(90, 94, 104));
    p.fillRect(QRectF(0, 106, 800, 2), QColor(120, 124, 132));
    for (const auto &b : kPanelButtons) {
        const QRectF r(b.x, b.y, b.w, b.h);
        if (QString(b.name) == "doublebutton")
            goldKey(p, r, labelOf(b), -10, true, QColor(90, 94, 104), 22);
        else
            glossButton(p, r, labelOf(b), {}, true, rowLabelSize(b));
    }
    return img;
}

QImage raised(const QString &name, int w, int h, const QString &text, qreal px = 0) {
    QImage img = canvas(w, h);
    QPainter p(&img);
    prepare(p);
    if (name == "doublebutton")
        goldKey(p, QRectF(0, 0, w, h), text, -10, false, QColor(200, 0, 10), 24);
    else
        glossButton(p, QRectF(0, 0, w, h), text, faceFor(name), false, px);
    return img;
}
}  // namespace

// The scatter symbol, scaled: one design from 16 pixels to the SVG, the
// well's finer lines left out below 48 pixels.
void drawIcon(QPainter &p, qreal size) { drawWellSymbol(p, size, size < 48); }

void addCabinet(Catalog &c) {
    c.add("background", background().convertToFormat(QImage::Format_RGB32));
    c.add("icon", icon(64));
    c.add("icon32", icon(32));
    c.add("panel", panel().convertToFormat(QImage::Format_RGB32));
    for (const auto &b : kPanelButtons) {
        const QString name = b.name;
        if (name == "autoplayon") {
            c.add("buttons/autoplayon", raised(name, b.w, b.h, translated(QT_TRANSLATE_NOOP("Pictures", "AUTO ON"))));
            c.add("buttons/autoplayoff", raised("autoplayoff", b.w, b.h,
                translated(QT_TRANSLATE_NOOP("Pictures", "AUTO OFF"))));
        } else {
            c.add("buttons/" + name, raised(name, b.w, b.h, labelOf(b), rowLabelSize(b)));
        }
    }
}

}  // namespace art

// The three backdrops of ImageListbacks: race field, pay table, gamble table.
#include "assets/pictures/artgen/paint.h"

#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {
// Size in pixels of all three backdrops.
constexpr int W = 677, H = 386;

// Lane i (1-based) centre, as the race window places its horses.
qreal laneCentre(int i) { return (550.0 * i + 250 - 680) / 15 + 17; }

// Paints the race field: ten mown lane stripes with grass texture and dividers, rails, start and
// chequered finish lines, numbered discs at the start and a prize board on the right.
QImage raceField() {
    QImage img = canvas(W, H);
    QPainter p(&img);
    prepare(p);
    // Half the lane pitch of 550/15, about 18.33; with laneCentre(1) = 25 and laneCentre(10) = 355
    // the ten stripes span y 6.67 to 373.33 with no gaps.
    const qreal half = 550.0 / 15 / 2;
    p.fillRect(QRectF(0, 0, W, H), QColor(40, 120, 40));
    for (int i = 1; i <= 10; ++i) {  // mown stripes, one per lane
        const QRectF lane(0, laneCentre(i) - half, W, 2 * half);
        QLinearGradient g(0, lane.top(), 0, lane.bottom());
        // Odd lanes lighter, even darker, each shaded top to bottom.
        const QColor base = i % 2 ? QColor(70, 160, 60) : QColor(56, 140, 50);
        g.setColorAt(0, base.lighter(110));
        g.setColorAt(1, base.darker(108));
        p.fillRect(lane, g);
    }
    // Grass texture: short blades in lighter and darker greens (fixed seed).
    unsigned seed = 2024;
    for (int i = 0; i < 2600; ++i) {
        // Linear congruential step, wrapping modulo 2^32 in unsigned arithmetic; with the fixed
        // seed the texture comes out the same on each run.
        seed = seed * 1103515245u + 12345u;
        // Different bit ranges of the same state give x, y, colour and slant; x stays below 607 so
        // blades keep off the prize board.
        const qreal x = (seed >> 8) % (W - 70), y = (seed >> 3) % H;
        p.setPen(QPen((seed >> 20) & 1 ? QColor(120, 200, 90, 70) : QColor(20, 80, 20, 70), 1));
        // Slant of -1, 0 or +1 px over a 3 px blade.
        p.drawLine(QPointF(x, y), QPointF(x + ((seed >> 24) % 3) - 1.0, y - 3));
    }
    // Lane dividers.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2, Qt::DashLine));
    // Nine dividers on the boundaries between lanes, stopping 72 px from the right, short of the
    // board.
    for (int i = 1; i < 10; ++i) {
        const qreal y = laneCentre(i) + half;
        p.drawLine(QPointF(0, y), QPointF(W - 72, y));
    }
    // Rails top and bottom.
    for (qreal y : {laneCentre(1) - half, laneCentre(10) + half}) {
        p.fillRect(QRectF(0, y - 2, W - 70, 4), QColor(250, 250, 250));
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawLine(QPointF(0, y + 2), QPointF(W - 70, y + 2));
        for (qreal x = 8; x < W - 70; x += 40) p.fillRect(QRectF(x, y - 4, 3, 8), QColor(230, 230, 230));
    }
    // Start line and chequered finish line.
    p.fillRect(QRectF(46, laneCentre(1) - half, 3, 10 * 2 * half), QColor(255, 255, 255, 200));
    const qreal fx = 585;
    // Two columns of 8 px squares; 46 rows give 368 px, just covering the track, and (row + col) %
    // 2 alternates white and black.
    for (int row = 0; row < 46; ++row)
        for (int col = 0; col < 2; ++col)
            p.fillRect(QRectF(fx + col * 8, laneCentre(1) - half + row * 8, 8, 8),
                       (row + col) % 2 ? QColor(250, 250, 250) : QColor(20, 20, 20));
    // Darker bands outside the rails, painted after the grass so they cover blades that fell
    // there.
    p.fillRect(QRectF(0, laneCentre(10) + half + 2, W, H), QColor(30, 90, 30));
    p.fillRect(QRectF(0, 0, W, laneCentre(1) - half - 2), QColor(30, 90, 30));
    // Lane numbers behind the start.
    for (int i = 1; i <= 10; ++i) {
        // Discs of radius 11 at x 22, left of the start line at 46.
        const QPointF c(22, laneCentre(i));
        p.setPen(QPen(QColor(30, 30, 30), 1.2));
        p.setBrush(twoTone(c.y() - 11, c.y() + 11, Qt::white, QColor(210, 210, 210)));
        p.drawEllipse(c, 11, 11);
        lettering(p, QRectF(c.x() - 9, c.y() - 8, 18, 16), QString::number(i), font(kSans, 13), QColor(20, 20, 20),
                  Qt::white, 0, Qt::AlignCenter, false);
    }
    // Prize board down the right edge.
    const QRectF board(W - 70, 0, 70, H);
    p.fillRect(board, twoTone(0, H, QColor(90, 50, 20), QColor(50, 26, 10)));
    p.fillRect(QRectF(W - 70, 0, 2, H), goldGradient(0, H));
    // Prize per lane, top to bottom; each text is marked for translation at its first use and
    // repeated as a plain literal after that.
    const char *prizes[10] = {QT_TRANSLATE_NOOP("Pictures", "MINOR"), QT_TRANSLATE_NOOP("Pictures", "50 to 1"),
                              QT_TRANSLATE_NOOP("Pictures", "100 to 1"), "MINOR", QT_TRANSLATE_NOOP("Pictures", "GRAND"),
                              "50 to 1", "MINOR", QT_TRANSLATE_NOOP("Pictures", "MAJOR"), "100 to 1", "MINOR"};
    for (int i = 1; i <= 10; ++i) {
        const QString source = prizes[i - 1];
        const QString text = translated(prizes[i - 1]);
        // Plate inset 3 px into its lane above and below.
        const QRectF cell(W - 66, laneCentre(i) - half + 3, 63, 2 * half - 6);
        // Plate colour comes from the untranslated text, so it is the same in every language:
        // GRAND red, MAJOR orange, MINOR blue, odds dark grey.
        QColor plate = source == "GRAND" ? QColor(200, 20, 30) : source == "MAJOR" ? QColor(220, 110, 0)
                     : source == "MINOR" ? QColor(30, 80, 200) : QColor(30, 30, 34);
        bevel(p, cell, 5, twoTone(cell.top(), cell.bottom(), plate.lighter(140), plate.darker(130)), 2);
        // Odds such as 50 to 1 are also tested on the source text and drawn in plain white; named
        // prizes go in gold.
        if (source.contains("to"))
            lettering(p, cell.adjusted(3, 2, -3, -2), text, font(kSans, 13), Qt::white, Qt::black, 1.0);
        else
            goldText(p, cell.adjusted(4, 2, -4, -2), text, font(kSerif, 16));
    }
    return img;
}

// Payout printed for three, four and five of the symbol.
struct Pay {
    const char *symbol;
    int three, four, five;
};
// Ordered as laid out on the pay table, left to right then down; each symbol string is the key
// suffix under symbols/.
constexpr Pay kPays[] = {
    {"opal", 300, 600, 1500},    {"horseshoe", 100, 250, 800}, {"clover", 100, 250, 800},
    {"coin", 50, 75, 150},       {"rabbitsfoot", 50, 75, 150}, {"sevens", 50, 75, 150},
    {"K", 15, 50, 150},          {"Q", 10, 20, 100},           {"J", 5, 10, 100},
};

// One pay box: a cream rounded panel with a 16 px red header band and the header in gold.
void payBox(QPainter &p, const QRectF &r, const QString &header) {
    p.setPen(QPen(QColor(150, 100, 20), 2));
    p.setBrush(twoTone(r.top(), r.bottom(), QColor(255, 252, 238), QColor(246, 230, 190)));
    p.drawRoundedRect(r, 7, 7);
    const QRectF head(r.left() + 2, r.top() + 2, r.width() - 4, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(twoTone(head.top(), head.bottom(), QColor(170, 20, 30), QColor(100, 0, 10)));
    p.drawRoundedRect(head, 5, 5);
    goldText(p, head.adjusted(2, 1, -2, -1), header, font(kSerif, 13));
}

// Paints the pay table: the wild cat note, a PAYS title, nine paying symbols, the scatter box and
// a laughing figure; reads symbol pictures from c, so addSymbols must have filled it first.
QImage payTable(const Catalog &c) {
    QImage img = canvas(W, H);
    QPainter p(&img);
    prepare(p);
    QRadialGradient cream(QPointF(W / 2.0, H / 3.0), W * 0.7);
    cream.setColorAt(0, QColor(255, 250, 232));
    cream.setColorAt(1, QColor(236, 220, 180));
    p.fillRect(QRectF(0, 0, W, H), cream);
    goldFrame(p, QRectF(1, 1, W - 2, H - 2), 8, 10);
    const QColor ink(110, 20, 20);
    // Wild note.
    p.drawImage(QRectF(18, 16, 76, 76), c.get("symbols/cat"));
    p.setPen(QPen(QColor(120, 80, 10), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(18, 16, 76, 76));
    lettering(p, QRectF(104, 26, 230, 26),
        translated(QT_TRANSLATE_NOOP("Pictures", "Substitutes for all symbols")), font(kComic, 20), ink, Qt::white, 1, Qt::AlignLeft, false);
    lettering(p, QRectF(104, 56, 230, 26),
        translated(QT_TRANSLATE_NOOP("Pictures", "except scatters")), font(kComic, 20), ink, Qt::white, 1, Qt::AlignLeft, false);
    // Left of centre: the EXIT PAYS button lies over the top right corner.
    goldText(p, QRectF(340, 16, 190, 76), translated(QT_TRANSLATE_NOOP("Pictures", "PAYS")), font(kSerif, 64));
    sparkle(p, QPointF(398, 30), 12);
    sparkle(p, QPointF(630, 78), 10);
    // Nine paying symbols, four to a row.
    const qreal x0 = 16, y0 = 100, bw = 156, bh = 86, gx = 7, gy = 4;
    auto box = [&](int col, int row, int span = 1) {
        return QRectF(x0 + col * (bw + gx), y0 + row * (bh + gy), bw * span + gx * (span - 1), bh);
    };
    for (int i = 0; i < 9; ++i) {
        // The nine symbols fill rows 0 and 1 and the first cell of row 2, leaving cells 1 and 2 of
        // that row to the scatter box and cell 3 to the corner.
        const QRectF r = box(i % 4, i / 4);
        payBox(p, r, translated(QT_TRANSLATE_NOOP("Pictures", "1 X Credit")));
        const QRectF pic(r.left() + 6, r.top() + 21, 60, 60);
        p.drawImage(pic, c.get(QString("symbols/") + kPays[i].symbol));
        p.setPen(QPen(QColor(150, 100, 20), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(pic);
        // Reversed so the top line shows five of a kind: k = 0 prints 5 - with kPays[i].five.
        const int pays[3] = {kPays[i].five, kPays[i].four, kPays[i].three};
        for (int k = 0; k < 3; ++k) {
            const QRectF line(r.left() + 72, r.top() + 22 + k * 20, r.width() - 78, 19);
            lettering(p, line, QString::number(5 - k) + " -", font(kSans, 14), QColor(40, 30, 20), Qt::white, 0, Qt::AlignLeft, false);
            lettering(p, line, QString::number(pays[k]), font(kSans, 15), ink, Qt::white, 0, Qt::AlignRight, false);
        }
    }
    // Scatter: pays times the coins bet, and free spins.
    const QRectF sr = box(1, 2, 2);
    payBox(p, sr, translated(QT_TRANSLATE_NOOP("Pictures", "SCATTER PAYS  x  COINS BET")));
    p.drawImage(QRectF(sr.left() + 6, sr.top() + 21, 60, 60), c.get("symbols/well"));
    const QColor green(10, 90, 30);
    lettering(p, QRectF(sr.left() + 74, sr.top() + 22, 240, 18), "2 = 1x   3 = 5x   4 = 10x   5 = 20x", font(kSans, 14), ink, Qt::white, 0, Qt::AlignLeft, false);
    lettering(p, QRectF(sr.left() + 74, sr.top() + 42, 240, 16),
        translated(QT_TRANSLATE_NOOP("Pictures", "FREE SPINS")), font(kSerif, 15), green, Qt::white, 0, Qt::AlignLeft, false);
    lettering(p, QRectF(sr.left() + 74, sr.top() + 61, 240, 18), "3 = 11   4 = 16   5 = 21", font(kSans, 14), green, Qt::white, 0, Qt::AlignLeft, false);
    // The laughing little man in the corner.
    const QRectF corner = box(3, 2);
    shadowBlob(p, QRectF(corner.left() + 40, corner.bottom() - 10, 80, 14), 80);
    drawLittleMan(p, QRectF(corner.left() + 44, corner.top() - 6, 72, 92), true);
    lettering(p, QRectF(corner.left(), corner.top() + 6, 44, 22),
        translated(QT_TRANSLATE_NOOP("Pictures", "HA!")), font(kComic, 18), QColor(20, 140, 40), Qt::white, 1.2);
    lettering(p, QRectF(corner.right() - 40, corner.top() + 40, 40, 22),
        translated(QT_TRANSLATE_NOOP("Pictures", "HA!")), font(kComic, 18), QColor(20, 140, 40), Qt::white, 1.2);
    return img;
}

// Paints the gamble backdrop: black ground within two gold frames and a violet band, the GAMBLE
// title, and a HISTORY bar with five dark card wells placed where the window draws its cards.
QImage gambleTable() {
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    prepare(p);
    goldFrame(p, QRectF(0.5, 0.5, W - 1, H - 1), 6, 10);
    QPainterPath violet, inner;
    violet.addRoundedRect(QRectF(6, 6, W - 12, H - 12), 6, 6);
    inner.addRoundedRect(QRectF(16, 16, W - 32, H - 32), 4, 4);
    QLinearGradient vg(0, 0, W, H);
    vg.setColorAt(0, QColor(170, 90, 230));
    vg.setColorAt(0.5, QColor(90, 20, 150));
    vg.setColorAt(1, QColor(150, 70, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(vg);
    // Subtracting the inner rounded rect leaves a 10 px violet ring between insets 6 and 16.
    p.drawPath(violet.subtracted(inner));
    goldFrame(p, QRectF(15, 15, W - 30, H - 30), 2.5, 4);
    // Refills the interior black inside the inner frame.
    p.fillRect(QRectF(18, 18, W - 36, H - 36), Qt::black);
    goldText(p, QRectF(200, 22, 277, 36), translated(QT_TRANSLATE_NOOP("Pictures", "GAMBLE")), font(kSerif, 34));
    // History bar: the window shows this picture stretched over x 63..738,
    // y 45..432 and puts the last five cards at window y 367, x 364 + 29k.
    const qreal sx = W / 675.0, sy = H / 387.0;
    auto toPic = [&](qreal wx, qreal wy) { return QPointF((wx - 63) * sx, (wy - 45) * sy); };
    // last is the bottom right of the fifth card: window x 364 + 29 * 4 = 480 plus its 28 px
    // width.
    const QPointF first = toPic(364, 367), last = toPic(480 + 28, 367 + 28);
    // The bar reaches 104 px left of the first card for the label, 10 past the last card and 8
    // above and below: about x 198 to 456, y 313 to 357.
    const QRectF bar(first.x() - 104, first.y() - 8, last.x() - first.x() + 114, last.y() - first.y() + 16);
    bevel(p, bar, 8, twoTone(bar.top(), bar.bottom(), QColor(110, 40, 170), QColor(50, 10, 90)), 2.5);
    goldText(p, QRectF(bar.left() + 8, bar.top(), 88, bar.height()),
        translated(QT_TRANSLATE_NOOP("Pictures", "HISTORY")), font(kSerif, 17));
    for (int k = 0; k < 5; ++k) {
        const QPointF a = toPic(364 + 29 * k, 367);
        // Each well is the card's 28 window px scaled, plus 1 px on every side.
        bevel(p, QRectF(a.x() - 1, a.y() - 1, 28 * sx + 2, 28 * sy + 2), 3, QColor(20, 10, 30), 1.5, false);
    }
    return img;
}
}  // namespace

// Stores the backdrops as opaque RGB32; payTable reads symbols from c, so this must run after
// addSymbols.
void addTables(Catalog &c) {
    c.add("ImageListbacks/1", raceField().convertToFormat(QImage::Format_RGB32));
    c.add("ImageListbacks/2", payTable(c).convertToFormat(QImage::Format_RGB32));
    c.add("ImageListbacks/3", gambleTable().convertToFormat(QImage::Format_RGB32));
}

}  // namespace art

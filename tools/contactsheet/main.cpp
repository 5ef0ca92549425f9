// tavvy-contactsheet: one PNG showing every picture of the game with its
// name, for reviewing the artwork at a glance.
#include "assets/pictures/pictures.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Sheet width, spacing between tiles, height of the name strip under each tile, and the cap on a
// tile's longer side, all in pixels.
constexpr int kSheetWidth = 1800, kGap = 10, kLabel = 16, kMaxSide = 420;

// Tall strips are cut into side-by-side columns so they stay legible.
QImage fold(const QImage &img) {
    // Only strips taller than six widths are folded. For example, a 64 × 1200 strip gives chunk
    // 512 and columns ceil(1200/512) = 3, so the output is 3 × 68 = 204 wide and 512 tall.
    if (img.height() <= img.width() * 6) return img;
    const int chunk = img.width() * 8;
    const int columns = (img.height() + chunk - 1) / chunk;
    QImage out(columns * (img.width() + 4), chunk, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // Each column is the next chunk-tall slice, offset by the width plus 4 pixels of transparent
    // gap.
    for (int c = 0; c < columns; ++c) p.drawImage(c * (img.width() + 4), 0, img.copy(0, c * chunk, img.width(), chunk));
    return out;
}

struct Tile {
    QString name;
    QImage image;
};
}  // namespace

int main(int argc, char **argv) {
    // Set before the application is built, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavvy-contactsheet <out.png>\n");
        return 2;
    }
    tavvy::InitPictures();
    std::vector<Tile> tiles;
    QDirIterator it(":/pictures", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QImage img = fold(QImage(path));
        // The factor never exceeds 1: an 840 × 300 picture gets k = 0.5 and becomes 420 × 150,
        // while smaller pictures keep their size.
        const qreal k = std::min(1.0, qreal(kMaxSide) / std::max(img.width(), img.height()));
        if (k < 1) img = img.scaled(img.size() * k, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Strips the resource prefix and the ".png" suffix, so ":/pictures/symbols/10.png" is
        // labelled "symbols/10".
        tiles.push_back({path.mid(QString(":/pictures/").size()).chopped(4), img});
    }
    if (tiles.empty()) {
        std::fprintf(stderr, "tavvy-contactsheet: no pictures in the resource\n");
        return 1;
    }
    // Natural order: symbols/2 before symbols/10.
    std::sort(tiles.begin(), tiles.end(), [](const Tile &a, const Tile &b) {
        // Everything before the last slash; a name with no slash gets an empty folder because -1
        // is clamped to 0.
        const auto folder = [](const QString &n) { return n.left(std::max<qsizetype>(0, n.lastIndexOf('/'))); };
        const QString ap = folder(a.name), bp = folder(b.name);
        if (ap != bp) return ap < bp;
        const QString an = a.name.section('/', -1), bn = b.name.section('/', -1);
        bool aok = false, bok = false;
        const int ai = an.toInt(&aok), bi = bn.toInt(&bok);
        // Only when both last parts are whole numbers is the order numeric; otherwise it falls
        // back to plain string order.
        if (aok && bok) return ai < bi;
        return an < bn;
    });
    // Flow layout, rows as tall as their tallest tile.
    struct Placed { int x, y; };
    std::vector<Placed> at;
    int x = kGap, y = kGap, rowH = 0;
    QFont label("DejaVu Sans");
    label.setPixelSize(11);
    const QFontMetrics fm(label);
    for (const Tile &t : tiles) {
        // A tile takes the wider of its picture and its label.
        const int w = std::max(t.image.width(), fm.horizontalAdvance(t.name));
        // Wraps only when the row already holds a tile, so a tile wider than the sheet still gets
        // a row of its own.
        if (x + w > kSheetWidth - kGap && x > kGap) {
            x = kGap;
            y += rowH + kGap;
            rowH = 0;
        }
        at.push_back({x, y});
        x += w + kGap;
        // Row height counts the label strip under the picture.
        rowH = std::max(rowH, t.image.height() + kLabel);
    }
    // The height follows the layout: the last row's top, plus its height and a bottom gap.
    QImage sheet(kSheetWidth, y + rowH + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(112, 116, 122));
    QPainter p(&sheet);
    p.setFont(label);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const QImage &img = tiles[i].image;
        const QRect r(at[i].x, at[i].y, img.width(), img.height());
        // A checkerboard under each picture shows its transparent parts.
        for (int cy = r.top(); cy < r.bottom(); cy += 8)
            for (int cx = r.left(); cx < r.right(); cx += 8)
                p.fillRect(QRect(cx, cy, 8, 8).intersected(r), ((cx + cy) / 8) % 2 ? QColor(150, 154, 160) : QColor(170, 174, 180));
        p.drawImage(r.topLeft(), img);
        p.setPen(QColor(20, 20, 24));
        // The label sits just under the picture and may run across the sheet's remaining width.
        p.drawText(QRect(at[i].x, r.bottom() + 2, kSheetWidth, kLabel), Qt::AlignLeft | Qt::AlignTop, tiles[i].name);
    }
    p.end();
    // A failed write exits with 1, like an empty resource.
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tavvy-contactsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("tavvy-contactsheet: %zu pictures\n", tiles.size());
    return 0;
}

// Shared drawing helpers: lettering, bevels, gradients and the few motifs
// (well, cat, little man, suits) that several pictures reuse.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace art {

// A caption as drawn: the room it was given and where its letters landed,
// both in the picture's logical pixels, the width of the rim drawn around
// them, and their size once fitted. `words` marks a caption of words (from
// translated()), not a digit or letter of the art.
struct Caption {
    QString text;
    QRectF room, ink;
    qreal rim, pixelSize;
    bool words;
};

// Every picture, in generation order, by resource name, with its captions.
class Catalog {
public:
    void add(const QString &name, const QImage &image);
    const QImage &get(const QString &name) const;
    const std::vector<std::pair<QString, QImage>> &all() const { return items_; }
    const std::vector<Caption> &captions(std::size_t i) const { return captions_[i]; }

private:
    std::vector<std::pair<QString, QImage>> items_;
    std::vector<std::vector<Caption>> captions_;
};

// Every picture of the game; `strips` false leaves out the reel strips,
// which carry no words.
Catalog drawCatalog(bool strips = true);
// A caption's words in the language whose translator is installed (the
// source, English, without one). Sources are marked QT_TRANSLATE_NOOP("Pictures", ...).
QString translated(const char *source);
// Marks a text made of translated words (its placeholders filled) as words.
QString asWords(const QString &text);
// The captions drawn since the last picture was added to a catalog.
std::vector<Caption> takeCaptions();

void addSymbols(Catalog &c);   // symbols.cpp
void addStrips(Catalog &c);    // symbols.cpp (needs the symbols)
void addCabinet(Catalog &c);   // cabinet.cpp: background, icons, panel, buttons
// The game's icon, at size x size logical pixels: the window's own and the
// desktop's, at every size and as a scalable picture.
void drawIcon(QPainter &p, qreal size);
void addLists(Catalog &c);     // lists.cpp: animations, cards, line markers
void addTables(Catalog &c);    // tables.cpp: race field, pay table, gamble table
void addMisc(Catalog &c);      // misc.cpp: banners, race horses, ads

// A transparent (or filled) ARGB canvas of w x h logical pixels. At a pixel
// ratio of 2 it has twice the pixels each way, and painters on it still draw
// in logical pixels: the same drawing comes out sharp on a 200 % screen.
QImage canvas(int w, int h, QColor fill = Qt::transparent);
void setPixelRatio(int ratio);
// Painter with antialiasing and smooth scaling switched on.
void prepare(QPainter &p);

QFont font(const QString &family, qreal pixelSize, bool bold = true, bool italic = false);
inline const QString kSerif = QStringLiteral("Liberation Serif");
inline const QString kComic = QStringLiteral("Comic Neue");
inline const QString kSans = QStringLiteral("DejaVu Sans");

QLinearGradient goldGradient(qreal top, qreal bottom);
QLinearGradient silverGradient(qreal top, qreal bottom);
QLinearGradient twoTone(qreal top, qreal bottom, QColor a, QColor b);

// Text as a path centred (or aligned) in rect, shrunk to fit its width (and,
// broken at '\n' into lines, its height); pixelSize receives the size used.
QPainterPath textPath(const QRectF &rect, const QString &text, QFont f,
                      Qt::Alignment align = Qt::AlignCenter, qreal *pixelSize = nullptr);
// Outlined, shadowed lettering filled with any brush.
void lettering(QPainter &p, const QRectF &rect, const QString &text, const QFont &f,
               const QBrush &fill, QColor outline, qreal outlineWidth,
               Qt::Alignment align = Qt::AlignCenter, bool shadow = true);
// The cabinet's gold lettering (gold gradient fill, brown rim, soft shadow).
void goldText(QPainter &p, const QRectF &rect, const QString &text, const QFont &f,
              Qt::Alignment align = Qt::AlignCenter);

// Rounded plate with a light top-left and dark bottom-right rim.
void bevel(QPainter &p, const QRectF &r, qreal radius, const QBrush &face, qreal rim,
           bool raised = true);
// A rounded frame in gold, `width` wide, with inner and outer edges shaded.
void goldFrame(QPainter &p, const QRectF &r, qreal width, qreal radius);
// Brushed metal: vertical gradient plus faint horizontal grain (fixed seed).
void brushedSilver(QPainter &p, const QRectF &r, unsigned seed = 7);
// Glossy highlight over the upper half of a rounded rect.
void gloss(QPainter &p, const QRectF &r, qreal radius, int alpha = 110);
// A four-pointed twinkle.
void sparkle(QPainter &p, QPointF c, qreal r, QColor colour = QColor(255, 255, 230));
// Soft round shadow blob under an object.
void shadowBlob(QPainter &p, const QRectF &r, int alpha = 90);

// Reel cell ground: soft radial gradient with a thin rounded border.
void cellGround(QPainter &p, const QRectF &r, QColor centre, QColor edge);

// Card suit outline: 0 heart, 1 club, 2 diamond, 3 spade.
QPainterPath suitPath(int suit, const QRectF &r);
QColor suitColour(int suit);
void drawSuit(QPainter &p, int suit, const QRectF &r);

// Motifs shared by symbols, animations and the pay table.
// The wishing well; simple leaves out what blurs at icon sizes.
void drawWell(QPainter &p, const QRectF &r, bool simple = false);
qreal wellRimY(const QRectF &r);  // top of the well's stone rim inside r
void drawCatFace(QPainter &p, const QRectF &r, qreal eyeOpen = 1.0, qreal glow = 1.0);
// The little green-hatted man, whole figure standing in r.
void drawLittleMan(QPainter &p, const QRectF &r, bool laughing);
// His head alone, large; mouthOpen 0..1 animates the laugh.
void drawLaughingFace(QPainter &p, const QRectF &r, qreal mouthOpen);
// Buttons: raised = gold rim and glossy coloured face; pressed = sunken silver.
struct ButtonFace {
    QColor top, bottom, text, rim;
};
void glossButton(QPainter &p, const QRectF &r, const QString &text, const ButtonFace &face, bool pressed,
                 qreal px = 0);
// A tilted gold (or, pressed, silver) key-cap with lettering.
void goldKey(QPainter &p, const QRectF &r, const QString &text, qreal tilt, bool pressed, QColor textColour,
             qreal px);
// Lines of text split at '\n', each centred in its share of r.
void labelLines(QPainter &p, const QRectF &r, const QString &text, qreal px, const QBrush &fill, QColor rim);

// Green scatter frame and its pale ground; callers draw the well on it.
void wellCell(QPainter &p, const QRectF &r);
// The scatter symbol, the well on its cell, scaled into a square of `size`.
void drawWellSymbol(QPainter &p, qreal size, bool simple = false);

}  // namespace art

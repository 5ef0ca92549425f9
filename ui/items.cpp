#include "ui/items.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

#include "assets/pictures/pictures.h"
#include "rules/tables.h"

namespace tavvy::ui {
namespace {
constexpr int kCellPixels = 125;  // a symbol on the strip
}

StripItem::StripItem(QWidget* parent, int reel) : PictureItem(parent, false, QColor()), reel_(reel) {
  designed_ = QSize(kCellPixels, kCellPixels * kStripCells);
}

namespace {

// A cell's side in device pixels, for a cell `device` pixels across: whole
// pixels, so each cell is a plain copy, rounded up so that cells meet.
int CellSide(double device) { return static_cast<int>(std::ceil(device - 1e-6)); }

// The reel symbols drawn once at one device size (the scene's scale times
// the screen's pixel ratio), so each frame only blits them. Any other size (a
// resize, another screen) draws them anew and lets the old ones go.
class SymbolCells {
 public:
  // A symbol's cell for a painter whose device shows `ratio` pixels a pixel.
  const QPixmap& At(std::string_view symbol, double scale, double ratio) {
    if (scale != scale_ || ratio != ratio_) {
      cells_.clear();
      scale_ = scale;
      ratio_ = ratio;
    }
    const QString name = QLatin1String(symbol.data(), static_cast<qsizetype>(symbol.size()));
    auto it = cells_.find(name);
    if (it == cells_.end()) it = cells_.insert(name, Draw(name));
    return *it;
  }

 private:
  QPixmap Draw(const QString& name) const {
    const double device = kCellPixels * scale_ * ratio_;
    const bool twice = device > kCellPixels * 1.01;
    // Decoded for this only: the cells are what stays.
    QImage art = ReadPicture(QStringLiteral(":/pictures/symbols/%1%2.png").arg(name, twice ? QStringLiteral("@2x") : QString()));
    art.setDevicePixelRatio(1);
    const int side = CellSide(device);
    QPixmap cell(side, side);
    {
      QPainter painter(&cell);
      painter.setRenderHint(QPainter::SmoothPixmapTransform, art.width() != side);
      painter.drawImage(QRectF(0, 0, side, side), art);
    }
    cell.setDevicePixelRatio(ratio_);
    return cell;
  }

  QHash<QString, QPixmap> cells_;
  double scale_ = 0, ratio_ = 0;
};

}  // namespace

bool StripItem::event(QEvent* e) {
  if (e->type() == QEvent::Resize || e->type() == QEvent::ScreenChangeInternal) MarkOpaque();
  return PictureItem::event(e);
}

void StripItem::MarkOpaque() {
  // The symbols are opaque: where their cells cover the strip whole, nothing
  // beneath it is painted; a sliver the rounding leaves shows what is beneath.
  const double ratio = devicePixelRatioF();
  const double device = kCellPixels * SceneScale(this) * ratio;
  const int side = CellSide(device);
  const bool covered = side >= width() * ratio - 1e-6 && std::round((kStripCells - 1) * device) + side >= height() * ratio - 1e-6;
  setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void StripItem::Draw(QPainter& painter, const QRect& exposed, double scale, bool) {
  static SymbolCells cells;
  const double ratio = painter.deviceTransform().m11();
  const double cell = kCellPixels * scale;
  const int first = std::max(1, static_cast<int>(exposed.top() / cell) + 1);
  const int last = std::min(kStripCells, static_cast<int>(exposed.bottom() / cell) + 1);
  // Each cell starts on a whole device pixel and is copied as it is.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (int c = first; c <= last; ++c) {
    const double top = std::round((c - 1) * cell * ratio) / ratio;
    painter.drawPixmap(QPointF(0, top), cells.At(SymbolName(StripCell(reel_, c)), scale, ratio));
  }
}

SoundButton::SoundButton(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  ShowOn(false);
}

void SoundButton::ShowOn(bool on) {
  // Asked every frame: only a change repaints and notifies.
  if (on == on_ && !toolTip().isEmpty()) return;
  on_ = on;
  Words();
  update();
}

void SoundButton::Words() {
  setAccessibleName(QCoreApplication::translate("Controls", "Sound"));
  setToolTip(on_ ? QCoreApplication::translate("Tooltips", "Sound is on: click or press M to mute")
                 : QCoreApplication::translate("Tooltips", "Sound is off: click or press M for sound"));
  setAccessibleDescription(on_ ? QCoreApplication::translate("Controls", "on") : QCoreApplication::translate("Controls", "off"));
}

void SoundButton::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange) Words();
}

void SoundButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && click) click();
}

void SoundButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double u = std::min(width(), height()) / 24.0;
  p.scale(u, u);
  // A gold key like MENU's, with a dark speaker on it.
  QLinearGradient gold(0, 0, 0, 24);
  gold.setColorAt(0, QColor(255, 236, 150));
  gold.setColorAt(1, QColor(200, 150, 40));
  p.setPen(QPen(QColor(120, 80, 10), 1));
  p.setBrush(gold);
  p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 20));
  p.drawPolygon(QPolygonF({QPointF(4, 9), QPointF(8, 9), QPointF(13, 4.5), QPointF(13, 19.5), QPointF(8, 15), QPointF(4, 15)}));
  p.setBrush(Qt::NoBrush);
  if (on_) {
    p.setPen(QPen(QColor(40, 30, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(11, 8, 6, 8), -50 * 16, 100 * 16);
    p.drawArc(QRectF(11, 5, 10, 14), -50 * 16, 100 * 16);
  } else {
    p.setPen(QPen(QColor(200, 0, 10), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 8), QPointF(21, 16));
    p.drawLine(QPointF(21, 8), QPointF(15, 16));
  }
  if (KeyboardFocus(this)) {
    p.resetTransform();
    DrawFocusFrame(p, QRectF(rect()));
  }
}

namespace {

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  if (auto* sound = dynamic_cast<SoundButton*>(object))
    return ButtonAccessible(sound, [sound] {
      if (sound->click) sound->click();
    });
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleFor);
    return true;
  }();
  (void)installed;
}

LineItem::LineItem(QWidget* parent, int width) : QWidget(parent), width_(width) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineItem::SetLine(QLine line, const QColor& colour) {
  line_ = line;
  colour_ = colour;
  Layout(SceneScale(this), property("sceneOffset").toPointF());
}

void LineItem::Layout(double scale, QPointF offset) {
  setProperty("sceneOffset", offset);
  const QLineF scaled(QPointF(line_.p1()) * scale + offset, QPointF(line_.p2()) * scale + offset);
  const double margin = (width_ * scale + 1) / 2 + 1;
  const QRect box = QRectF(scaled.p1(), scaled.p2()).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
  shown_ = scaled.translated(-QPointF(box.topLeft()));
  setGeometry(box);
  update();
}

void LineItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, SceneScale(this) != 1.0);
  painter.setPen(QPen(colour_, width_ * SceneScale(this), Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(shown_);
}

}  // namespace tavvy::ui

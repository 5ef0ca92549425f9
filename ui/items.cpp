#include "ui/items.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "rules/tables.h"

namespace tavvy::ui {
namespace {
constexpr int kCellPixels = 125;  // a symbol on the strip
}

bool KeyboardFocus(const QWidget* w) { return w->hasFocus() && w->property("keyboardFocus").toBool(); }

double SceneScale(const QWidget* w) {
  const QVariant scale = w->window()->property("sceneScale");
  return scale.isValid() ? scale.toDouble() : 1.0;
}

PictureItem::PictureItem(QWidget* parent, bool stretch, const QColor& fill)
    : QWidget(parent), stretch_(stretch), fill_(fill) {
  if (fill_.isValid()) setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureItem::SetPicture(const QString& name) {
  name_ = name;
  pixmap_ = QPixmap();
  designed_ = name.isEmpty() ? QSize() : PictureSize(name);
  update();
}

void PictureItem::SetPixmap(const QPixmap& pixmap) {
  name_.clear();
  pixmap_ = pixmap;
  designed_ = pixmap.size();
  update();
}

void PictureItem::paintEvent(QPaintEvent* e) {
  QPainter painter(this);
  if (fill_.isValid()) painter.fillRect(rect(), fill_);
  if (designed_.isEmpty()) return;
  const double scale = SceneScale(this);
  // More pixels on screen than designed: the twice-size pictures stay sharp
  // (a named picture, or the reels drawn cell by cell).
  const bool sharp = (!name_.isEmpty() || pixmap_.isNull()) && ShowsTwice(painter, scale);
  Draw(painter, e->rect(), scale, sharp);
}

void PictureItem::Draw(QPainter& painter, const QRect&, double scale, bool sharp) {
  const QPixmap shown = name_.isEmpty() ? pixmap_ : PictureNamed(name_, sharp);
  if (!stretch_ && scale == 1.0 && !sharp) {
    painter.drawPixmap(0, 0, shown);
    return;
  }
  const QRectF target = stretch_ ? QRectF(rect()) : QRectF(0, 0, designed_.width() * scale, designed_.height() * scale);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(target, shown, QRectF(QPointF(0, 0), QSizeF(shown.size())));
}

StripItem::StripItem(QWidget* parent, int reel) : PictureItem(parent, false, QColor()), reel_(reel) {
  designed_ = QSize(kCellPixels, kCellPixels * kStripCells);
}

void StripItem::Draw(QPainter& painter, const QRect& exposed, double scale, bool sharp) {
  const double cell = kCellPixels * scale;
  const int first = std::max(1, static_cast<int>(exposed.top() / cell) + 1);
  const int last = std::min(kStripCells, static_cast<int>(exposed.bottom() / cell) + 1);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0 || sharp);
  for (int c = first; c <= last; ++c) {
    const std::string_view symbol = SymbolName(StripCell(reel_, c));
    const QPixmap picture =
        PictureNamed(QStringLiteral("symbols/") + QLatin1String(symbol.data(), static_cast<qsizetype>(symbol.size())), sharp);
    painter.drawPixmap(QRectF(0, (c - 1) * cell, cell, cell), picture, QRectF(QPointF(0, 0), QSizeF(picture.size())));
  }
}

PictureButton::PictureButton(QWidget* parent, bool holds)
    : PictureItem(parent, false, QColor()), holds_(holds) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  // A disabled button swallows the press instead of passing it to its container.
  setAttribute(Qt::WA_NoMousePropagation);
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  pressed_ = true;
  if (holds_) hide();
  if (down) down();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
  const bool clicked = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  const bool released = pressed_ && e->button() == Qt::LeftButton;
  pressed_ = false;
  if (released && up) up();
  if (clicked && click) click();
}

void PictureButton::Press() {
  if (!isEnabled() || !isVisible()) return;
  if (activate) return activate();
  if (down) down();
  if (up) up();
  if (click) click();
}

void PictureButton::SetTag(const QString& tag) {
  if (tag == tag_) return;
  tag_ = tag;
  update();
}

void PictureButton::paintEvent(QPaintEvent* e) {
  PictureItem::paintEvent(e);
  QPainter painter(this);
  if (!tag_.isEmpty()) {
    // Drawn, not a picture: sharp at any scale.
    const double scale = SceneScale(this);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(8 * scale))));
    painter.setFont(font);
    const QRectF tag(width() - 40 * scale, 2 * scale, 37 * scale, 11 * scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 204, 0), std::max(1.0, scale)));
    painter.setBrush(QColor(150, 0, 0));
    painter.drawRoundedRect(tag, 3 * scale, 3 * scale);
    painter.setPen(Qt::white);
    painter.drawText(tag, Qt::AlignCenter, tag_);
  }
  if (KeyboardFocus(this)) DrawFocusFrame(painter, QRectF(rect()));
}

// Black and white, so it shows on the gold keys as on the dark panel.
void DrawFocusFrame(QPainter& painter, const QRectF& area) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 3));
  painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
  painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
  painter.drawRect(area.adjusted(1.5, 1.5, -2.5, -2.5));
}

SoundButton::SoundButton(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(QStringLiteral("Sound"));
  ShowOn(false);
}

void SoundButton::ShowOn(bool on) {
  // Asked every frame: only a change repaints and notifies.
  if (on == on_ && !toolTip().isEmpty()) return;
  on_ = on;
  setToolTip(on ? QStringLiteral("Sound is on: click or press M to mute") : QStringLiteral("Sound is off: click or press M for sound"));
  setAccessibleDescription(on ? QStringLiteral("on") : QStringLiteral("off"));
  update();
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

// A picture button read out as a button, pressed by the reader's action.
class ButtonAccessible final : public QAccessibleWidget {
 public:
  ButtonAccessible(QWidget* w, std::function<void()> press)
      : QAccessibleWidget(w, QAccessible::Button), press_(std::move(press)) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && press_) press_();
  }

 private:
  std::function<void()> press_;
};

QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  if (auto* button = dynamic_cast<PictureButton*>(object)) return new ButtonAccessible(button, [button] { button->Press(); });
  if (auto* sound = dynamic_cast<SoundButton*>(object))
    return new ButtonAccessible(sound, [sound] {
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

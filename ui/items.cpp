#include "items.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavvy::ui {

PictureItem::PictureItem(QWidget* parent, bool stretch, const QColor& fill)
    : QWidget(parent), stretch_(stretch), fill_(fill) {
  if (fill_.isValid()) setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureItem::SetPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

void PictureItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill_.isValid()) painter.fillRect(rect(), fill_);
  if (pixmap_.isNull()) return;
  if (stretch_)
    painter.drawPixmap(rect(), pixmap_);
  else
    painter.drawPixmap(0, 0, pixmap_);
}

PictureButton::PictureButton(QWidget* parent, bool holds)
    : PictureItem(parent, false, QColor()), holds_(holds) {
  setCursor(Qt::PointingHandCursor);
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

LineItem::LineItem(QWidget* parent, int width) : QWidget(parent), width_(width) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineItem::SetLine(QLine line, const QColor& colour) {
  const int margin = (width_ + 1) / 2 + 1;
  const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin);
  line_ = line.translated(-box.topLeft());
  colour_ = colour;
  setGeometry(box);
  update();
}

void LineItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(line_);
}

}  // namespace tavvy::ui

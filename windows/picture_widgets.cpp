/*
 * Draws named pictures or pixmaps at the window's scene scale, and makes clickable buttons of them
 * that respond to the mouse, the keyboard and screen readers. PictureItem holds either a picture
 * name, looked up at paint time, or a pixmap, together with the size it was designed at.
 * PictureButton adds a sunk state drawn one pixel lower, a drawn tag badge and a focus frame. It
 * reports presses through its down, up and click callbacks. Screen readers reach buttons through a
 * factory that is installed once, before the first button is made, and whose press action calls
 * Press.
 */
#include "windows/picture_widgets.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "assets/pictures/pictures.h"

namespace tavvy {
namespace {

// Screen-reader interface for a button whose only action, press, runs the callback it was given.
class PressableAccessible final : public QAccessibleWidget {
 public:
  PressableAccessible(QWidget* w, std::function<void()> press)
      : QAccessibleWidget(w, QAccessible::Button), press_(std::move(press)) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && press_) press_();
  }

 private:
  std::function<void()> press_;
};

// Factory for QAccessible: a PictureButton gets a pressable interface, and nullptr leaves any
// other object to Qt's own interfaces.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  if (auto* button = dynamic_cast<PictureButton*>(object))
    return ButtonAccessible(button, [button] { button->Press(); });
  return nullptr;
}

// Before the first button is made: naming one already makes its reader interface.
void InstallAccessibility() {
  // A function-local static is initialised once, so every later button skips the installation.
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleFor);
    return true;
  }();
  (void)installed;
}

}  // namespace

QAccessibleInterface* ButtonAccessible(QWidget* w, std::function<void()> press) {
  return new PressableAccessible(w, std::move(press));
}

// Focus alone is not enough: the widget's keyboardFocus property must also be true.
bool KeyboardFocus(const QWidget* w) { return w->hasFocus() && w->property("keyboardFocus").toBool(); }

double SceneScale(const QWidget* w) {
  // Read from the top-level window, so all its widgets share one scale; 1.0 while the property is
  // unset.
  const QVariant scale = w->window()->property("sceneScale");
  return scale.isValid() ? scale.toDouble() : 1.0;
}

// Black and white, so it shows on the gold keys as on the dark panel.
void DrawFocusFrame(QPainter& painter, const QRectF& area) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 3));
  // The 1.5 inset centres the 3-pixel pen on a line just inside the area, so no part of the frame
  // is clipped.
  painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
  painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
  painter.drawRect(area.adjusted(1.5, 1.5, -2.5, -2.5));
}

PictureItem::PictureItem(QWidget* parent, bool stretch, const QColor& fill)
    : QWidget(parent), stretch_(stretch), fill_(fill) {
  // A valid fill paints every pixel, so Qt need not clear the background first.
  if (fill_.isValid()) setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureItem::SetPicture(const QString& name) {
  name_ = name;
  pixmap_ = QPixmap();
  // An empty name leaves the designed size empty, and paintEvent then draws only the fill.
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
  // At scale 1, unstretched and not sharp, the pixmap is drawn at its own size without smoothing.
  if (!stretch_ && scale == 1.0 && !sharp) {
    painter.drawPixmap(0, 0, shown);
    return;
  }
  // Otherwise the picture is scaled into the designed size times the scale, for example 40x20 at
  // 1.5 into 60x30. A sharp picture of any size is squeezed into that same target.
  const QRectF target = stretch_ ? QRectF(rect()) : QRectF(0, 0, designed_.width() * scale, designed_.height() * scale);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(target, shown, QRectF(QPointF(0, 0), QSizeF(shown.size())));
}

PictureButton::PictureButton(QWidget* parent, ButtonKind kind)
    : PictureItem(parent, false, QColor()), kind_(kind) {
  InstallAccessibility();
  setCursor(Qt::PointingHandCursor);
  // Push buttons take focus by click or Tab; other kinds take it only by Tab.
  setFocusPolicy(kind == ButtonKind::push ? Qt::StrongFocus : Qt::TabFocus);
  // A disabled button swallows the press instead of passing it to its container.
  setAttribute(Qt::WA_NoMousePropagation);
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  pressed_ = true;
  // A hold button disappears while it is pressed.
  if (kind_ == ButtonKind::hold) hide();
  if (kind_ == ButtonKind::push) Sink(true);
  if (down) down();
}

// A push button held by the mouse rises while the pointer is off it, and
// clicks only when let go over it.
void PictureButton::mouseMoveEvent(QMouseEvent* e) {
  if (kind_ != ButtonKind::push || !pressed_) return QWidget::mouseMoveEvent(e);
  Sink(rect().contains(e->position().toPoint()));
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
  const bool released = pressed_ && e->button() == Qt::LeftButton;
  // A push button clicks only if it is still sunk, that is, if the pointer is back over it; other
  // kinds need only a release inside.
  const bool clicked = released && rect().contains(e->position().toPoint()) && (kind_ != ButtonKind::push || sunk_);
  pressed_ = false;
  if (kind_ == ButtonKind::push) Sink(false);
  if (released && up) up();
  if (clicked && click) click();
}

void PictureButton::keyPressEvent(QKeyEvent* e) {
  if (kind_ != ButtonKind::push) return QWidget::keyPressEvent(e);
  switch (e->key()) {
    case Qt::Key_Space:
      // Auto-repeat is ignored, so a held Space gives one down and one click.
      if (e->isAutoRepeat()) return e->ignore();
      spaceHeld_ = true;
      Sink(true);
      if (down) down();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Press();
    case Qt::Key_Up:
    case Qt::Key_Left:
      focusNextPrevChild(false);
      return;
    case Qt::Key_Down:
    case Qt::Key_Right:
      focusNextPrevChild(true);
      return;
    case Qt::Key_Escape:
      if (!sunk_) return e->ignore();  // the window's: it closes
      // Escape on a sunk button cancels the press: it reports up but never click.
      LetGo();
      if (up) up();
      return;
    default:
      return e->ignore();
  }
}

void PictureButton::keyReleaseEvent(QKeyEvent* e) {
  if (kind_ != ButtonKind::push || e->key() != Qt::Key_Space || e->isAutoRepeat() || !spaceHeld_)
    return QWidget::keyReleaseEvent(e);
  spaceHeld_ = false;
  Sink(false);
  if (up) up();
  if (click) click();
}

void PictureButton::focusOutEvent(QFocusEvent* e) {
  // The button rises and spaceHeld_ is cleared, so a later Space release falls through to the base
  // class, and neither up nor click is reported.
  if (kind_ == ButtonKind::push) LetGo();
  PictureItem::focusOutEvent(e);
}

void PictureButton::changeEvent(QEvent* e) {
  PictureItem::changeEvent(e);
  // Only a push button disabled while sunk rises here; it reports up without a click.
  if (kind_ != ButtonKind::push || e->type() != QEvent::EnabledChange || isEnabled() || !sunk_) return;
  LetGo();
  if (up) up();
}

void PictureButton::LetGo() {
  spaceHeld_ = false;
  Sink(false);
}

void PictureButton::Sink(bool sunk) {
  // Repaints only when the state actually changes, so repeated mouse moves cost nothing.
  if (sunk == sunk_) return;
  sunk_ = sunk;
  update();
}

void PictureButton::Press() {
  // Hidden or disabled buttons ignore presses from Enter and from screen readers.
  if (!isEnabled() || !isVisible()) return;
  // An activate handler replaces the whole down, up and click sequence.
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

void PictureButton::Draw(QPainter& painter, const QRect& exposed, double scale, bool sharp) {
  if (sunk_) painter.translate(1, 1);
  PictureItem::Draw(painter, exposed, scale, sharp);
}

void PictureButton::paintEvent(QPaintEvent* e) {
  PictureItem::paintEvent(e);
  QPainter painter(this);
  if (!tag_.isEmpty()) {
    // Drawn, not a picture: sharp at any scale.
    const double scale = SceneScale(this);
    QFont font = painter.font();
    font.setBold(true);
    // The font is 8 pixels at scale 1, for example 12 at 1.5, and never smaller than 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(8 * scale))));
    painter.setFont(font);
    // The badge is 37x11 design pixels, with its right edge 3 pixels inside the button's right
    // edge.
    const QRectF tag(width() - 40 * scale, 2 * scale, 37 * scale, 11 * scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 204, 0), std::max(1.0, scale)));
    painter.setBrush(QColor(150, 0, 0));
    painter.drawRoundedRect(tag, 3 * scale, 3 * scale);
    painter.setPen(Qt::white);
    painter.drawText(tag, Qt::AlignCenter, tag_);
  }
  // Push buttons show the frame on any focus; other kinds only on keyboard focus.
  if (kind_ == ButtonKind::push ? hasFocus() : KeyboardFocus(this)) DrawFocusFrame(painter, QRectF(rect()));
}

}  // namespace tavvy

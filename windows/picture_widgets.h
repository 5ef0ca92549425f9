// The game's picture widgets, shared by every window that shows its
// pictures. In the main window they belong to a scene laid out at its
// designed size and drawn at any scale: each item paints its designed look
// scaled by the scene's factor, from the sharp twice-size pictures whenever
// the screen or the scale shows more pixels than the designed ones.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QAccessibleInterface;
class QPainter;

namespace tavvy {

// The scale at which the scene a widget belongs to is drawn; 1 at the
// designed size, and in windows that do not scale.
double SceneScale(const QWidget* w);

// Whether a widget shows its focus: the main window sets "keyboardFocus"
// only when the keyboard (Tab) gave it, so mouse play stays as designed.
bool KeyboardFocus(const QWidget* w);
// The focus frame of the game's keys.
void DrawFocusFrame(QPainter& painter, const QRectF& area);

// A picture, unscaled from the top-left or stretched to the widget, over an
// optional fill.
class PictureItem : public QWidget {
 public:
  PictureItem(QWidget* parent, bool stretch, const QColor& fill);
  // A picture of the game by name; the empty name clears it.
  void SetPicture(const QString& name);
  // The named picture again, in the language now in use (any other pixmap
  // stays as it is).
  void Reload() {
    if (!name_.isEmpty()) SetPicture(name_);
  }
  // Any other pixmap, drawn as it is.
  void SetPixmap(const QPixmap& pixmap);
  const QPixmap& Pixmap() const { return pixmap_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  // Draws the picture: `designed` is its size at the designed scale.
  virtual void Draw(QPainter& painter, const QRect& exposed, double scale, bool sharp);
  const QString& Name() const { return name_; }
  QSize designed_;

 private:
  QString name_;     // a picture of the game, decoded only when painted
  QPixmap pixmap_;   // any other pixmap
  bool stretch_;
  QColor fill_;
};

// How a picture button answers the player.
enum class ButtonKind {
  // Acts on click. It takes the focus by Tab; the window it stands in
  // presses it on Enter.
  click,
  // Acts on mouse-down and hides itself while held, so that the pressed
  // twin painted beneath shows; the window brings it back on release.
  hold,
  // A push button of a plain window: it takes the focus by Tab or a click
  // and always shows it, sinks a pixel while held, and answers the keys of
  // a standard push button itself: Space and Enter press it, Escape lets a
  // held Space go, the arrows move the focus on.
  push,
};

// A picture button. Mouse-down runs `down`; a click (release over it after a
// press) runs `click`. Screen readers see a button with its accessible name,
// pressed by their default action.
class PictureButton : public PictureItem {
 public:
  PictureButton(QWidget* parent, ButtonKind kind);
  std::function<void()> down;
  std::function<void()> up;  // any release of a press that began here
  std::function<void()> click;
  // When set, what Enter and a screen reader's press do instead of press and release.
  std::function<void()> activate;
  // Enter on the focused button: a press and a release, as the mouse makes them.
  void Press();
  // A small tag over the picture's corner ("LIMITS"); empty for none.
  void SetTag(const QString& tag);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void Draw(QPainter& painter, const QRect& exposed, double scale, bool sharp) override;

 private:
  // A push button's press, by the mouse or by Space, ends without a click.
  void LetGo();
  void Sink(bool sunk);
  ButtonKind kind_;
  bool pressed_ = false;     // by the mouse
  bool spaceHeld_ = false;   // a push button held by Space
  bool sunk_ = false;
  QString tag_;
};

// A widget of the game's own making read out as a button, pressed by the
// reader's default action.
QAccessibleInterface* ButtonAccessible(QWidget* w, std::function<void()> press);

}  // namespace tavvy

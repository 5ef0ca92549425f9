// The widgets behind the named controls. They belong to a scene laid out at
// its designed size (798 x 600) and drawn at any scale: each item paints its
// designed look scaled by the scene's factor, from the sharp twice-size
// pictures whenever the screen or the scale shows more pixels than the
// designed ones.
#pragma once

#include <QColor>
#include <QLine>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "assets/pictures/pictures.h"

class QPainter;

namespace tavvy::ui {

// The scale at which the scene a widget belongs to is drawn; 1 at the designed size.
double SceneScale(const QWidget* w);

// A picture, unscaled from the top-left or stretched to the widget, over an
// optional fill.
class PictureItem : public QWidget {
 public:
  PictureItem(QWidget* parent, bool stretch, const QColor& fill);
  // A picture of the game by name; the empty name clears it.
  void SetPicture(const QString& name);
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

// A reel's strip: its cells are the symbol pictures, drawn once at the
// screen's size and copied as they scroll past, so the long strip is never
// held as a picture of its own.
class StripItem : public PictureItem {
 public:
  StripItem(QWidget* parent, int reel);

 protected:
  void Draw(QPainter& painter, const QRect& exposed, double scale, bool sharp) override;
  // A new size or screen may leave a sliver its cells do not cover.
  bool event(QEvent* e) override;

 private:
  void MarkOpaque();
  int reel_;
};

// A picture button. Mouse-down runs `down`; a click (release over it after a
// press) runs `click`. Held buttons hide themselves on press so that the
// pressed twin painted beneath shows; the window brings them back on release.
// It takes the keyboard focus by Tab, and Enter presses it.
class PictureButton : public PictureItem {
 public:
  PictureButton(QWidget* parent, bool holds);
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
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  bool holds_;
  bool pressed_ = false;
  QString tag_;
};

// The sound switch beside MENU: a speaker, struck through while the sound is
// off, so its state shows at a glance.
class SoundButton : public QWidget {
 public:
  explicit SoundButton(QWidget* parent);
  std::function<void()> click;
  void ShowOn(bool on);

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  bool on_ = false;
};

// Whether a widget got the focus from the keyboard (Tab): only then does it
// show the focus frame, so mouse play stays as designed.
bool KeyboardFocus(const QWidget* w);
// The focus frame of the game's keys.
void DrawFocusFrame(QPainter& painter, const QRectF& area);

// Picture buttons and the sound switch as screen readers see them: buttons
// with their names, pressed by the reader's default action.
void InstallAccessibility();

// A solid line segment, sized to its bounding box so it covers nothing else.
class LineItem : public QWidget {
 public:
  LineItem(QWidget* parent, int width);
  // End points in designed pixels of the parent.
  void SetLine(QLine line, const QColor& colour);
  // Places it for the scene's scale and the offset of the scene in its parent.
  void Layout(double scale, QPointF offset);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLine line_;  // designed pixels
  QLineF shown_;  // in the widget, scaled
  QColor colour_;
  int width_;
};

}  // namespace tavvy::ui

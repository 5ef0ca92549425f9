// The widgets behind the named controls.
#pragma once

#include <QColor>
#include <QLine>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace tavvy::ui {

// A picture, unscaled from the top-left or stretched to the widget, over an
// optional fill.
class PictureItem : public QWidget {
 public:
  PictureItem(QWidget* parent, bool stretch, const QColor& fill);
  void SetPixmap(const QPixmap& pixmap);
  const QPixmap& Pixmap() const { return pixmap_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap pixmap_;
  bool stretch_;
  QColor fill_;
};

// A picture button. Mouse-down runs `down`; a click (release over it after a
// press) runs `click`. Held buttons hide themselves on press so that the
// pressed twin painted beneath shows; the window brings them back on release.
class PictureButton : public PictureItem {
 public:
  PictureButton(QWidget* parent, bool holds);
  std::function<void()> down;
  std::function<void()> up;  // any release of a press that began here
  std::function<void()> click;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool holds_;
  bool pressed_ = false;
};

// A solid line segment, sized to its bounding box so it covers nothing else.
class LineItem : public QWidget {
 public:
  LineItem(QWidget* parent, int width);
  // End points in pixels of the parent.
  void SetLine(QLine line, const QColor& colour);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QLine line_;
  QColor colour_;
  int width_;
};

}  // namespace tavvy::ui

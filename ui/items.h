// The main window's own widgets behind the named controls, beside the
// picture widgets every window shares. They belong to a scene laid out at
// its designed size (798 x 600) and drawn at any scale.
#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>
#include <functional>

#include "windows/picture_widgets.h"

class QPainter;

namespace tavvy::ui {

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
  // A switch of language says its name and state in the new one.
  void changeEvent(QEvent* e) override;

 private:
  void Words();
  bool on_ = false;
};

// The sound switch as screen readers see it: a button with its name,
// pressed by the reader's default action.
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

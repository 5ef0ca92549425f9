// Where the game's windows stand: each in the middle of its screen, border
// and caption included, placed when it opens and again when it is activated.
#pragma once

#include <QScreen>
#include <QWidget>

namespace tavvy {

inline void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(area.x() + area.width() / 2 - outer.width() / 2, area.y() + area.height() / 2 - outer.height() / 2);
}

}  // namespace tavvy

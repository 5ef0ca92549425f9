// Where the game's windows stand: each in the middle of its screen, border
// and caption included, placed when it opens and again when it is activated;
// the views opened from the side menu in the middle of the game's window.
#pragma once

#include <QScreen>
#include <QWidget>

namespace tavvy {

// Positions are kept in twips as the windows were laid out; 15 make a pixel,
// and a half pixel rounds away from zero (the reels' strips stand above
// their windows, at negative tops).
inline int Px(int twips) { return (twips * 2 + (twips >= 0 ? 15 : -15)) / 30; }

inline void CentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize outer = window.frameGeometry().size();
  window.move(area.x() + area.width() / 2 - outer.width() / 2, area.y() + area.height() / 2 - outer.height() / 2);
}

// Once shown, when its frame is known: a full-screen game keeps its views in
// front of the player rather than in a corner of the screen.
inline void CentreOn(QWidget& window, const QWidget& over) {
  window.move(over.frameGeometry().center() - window.frameGeometry().center() + window.pos());
}

// The look of the game's own smaller windows: white on black.
inline void PaintBlack(QWidget& window) {
  QPalette colours = window.palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::white);
  window.setPalette(colours);
  window.setAutoFillBackground(true);
}

}  // namespace tavvy

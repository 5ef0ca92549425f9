// "Last games": the current player's recalled rounds, newest first, one at a
// time, the reels drawn as they stopped with their winning lines over them.
// Opened from the side menu, in the middle of the game's window; the arrows
// browse the rounds and Escape returns to the game.
#pragma once

#include <QWidget>
#include <vector>

#include "players/lifecycle.h"

class QLabel;
class QPushButton;

namespace tavvy {

class RecalledReels;
class Herald;

class RecallWindow final : public QWidget {
 public:
  RecallWindow(std::vector<RoundRecord> rounds, char decimalSeparator);
  // The round on view, 0 the newest.
  void Show(int index);
  int Shown() const { return shown_; }

 private:
  std::vector<RoundRecord> rounds_;  // newest first
  char separator_;
  int shown_ = 0;
  QLabel* heading_ = nullptr;
  RecalledReels* reels_ = nullptr;
  QLabel* details_ = nullptr;
  QPushButton* older_ = nullptr;
  QPushButton* newer_ = nullptr;
  Herald* herald_ = nullptr;  // says each round as the player moves to it
};

// What a round says, in plain words, for the window and for tests.
QString RoundText(const RoundRecord& round, char decimalSeparator);

// The middle of reel r's row k (1..3) on the recalled reels, in the reels'
// own pixels: where a winning line passes.
QPoint RecalledCellCentre(int reel, int row);

}  // namespace tavvy

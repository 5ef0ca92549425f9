// "Last games": the current player's recalled rounds, newest first, one at a
// time, the reels drawn as they stopped. Opened beside the side menu.
#pragma once

#include <QWidget>
#include <vector>

#include "lifecycle.h"

class QLabel;
class QPushButton;

namespace tavvy {

class RecallWindow final : public QWidget {
 public:
  RecallWindow(std::vector<RoundRecord> rounds, char decimalSeparator);
  // The round on view, 0 the newest.
  void Show(int index);
  int Shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<RoundRecord> rounds_;  // newest first
  char separator_;
  int shown_ = 0;
  QLabel* heading_ = nullptr;
  QLabel* details_ = nullptr;
  QPushButton* older_ = nullptr;
  QPushButton* newer_ = nullptr;
};

// What a round says, in plain words, for the window and for tests.
QString RoundText(const RoundRecord& round, char decimalSeparator);

}  // namespace tavvy

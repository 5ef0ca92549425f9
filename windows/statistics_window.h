// "Statistics": the player's balance over their whole play, drawn, and what
// their play measured against the machine's exact figures; this sitting's
// length and result. Opened beside the side menu.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;

#include "players/statistics.h"

namespace tavvy {

struct Sitting {
  long long seconds = 0;
  long long net = 0;  // cents won or lost, credit inserted left out
  long long rounds = 0;  // played in it, marked on the chart where they began
};

// The figures as the window words them: rows of name, measured, exact and
// the exact figure's 99 % range. For the window and for tests.
struct FigureRow {
  QString name, measured, exact, range;
};
std::vector<FigureRow> FigureRows(const Measured& m);
// Beneath them: the payout levels the exact figures are for, and what the range means.
QString FootnoteText(const Measured& m);
QString SittingText(const Sitting& sitting, char decimalSeparator);
// The chart's amounts: round steps (1, 2 or 5 times a power of ten cents)
// from at or below `low` to at or above `high`.
std::vector<long long> BalanceTicks(long long low, long long high);

class BalanceChart;

class StatisticsWindow final : public QWidget {
 public:
  StatisticsWindow(const Series& series, const Measured& measured, const Sitting& sitting, char decimalSeparator);
  // The same window showing the play as it stands now.
  void Refresh(const Series& series, const Measured& measured, const Sitting& sitting);
  // The rounds shown: the game refreshes the window once more are played.
  long long Rounds() const { return rounds_; }

 private:
  struct Figure {
    QLabel *measured, *exact, *range;
  };
  char separator_;
  long long rounds_ = 0;
  QLabel* heading_ = nullptr;
  BalanceChart* chart_ = nullptr;
  std::vector<Figure> figures_;
  QLabel* note_ = nullptr;
  QLabel* sitting_ = nullptr;
};

}  // namespace tavvy

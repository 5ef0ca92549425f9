/*
 * Builds the statistics window: a heading, a balance chart, a grid of measured, exact and
 * 99-in-100 figures, a footnote and the sitting's result. The constructor lays out every label
 * once, then hands over to Refresh, which fills their texts and can be called again with new
 * figures. BalanceChart keeps its own copy of the series' points, tick levels and sitting start,
 * set by Set and drawn in paintEvent. BalanceTicks, FigureRows, FootnoteText and SittingText are
 * free functions that turn numbers into the levels and texts shown.
 */
#include "windows/statistics_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "rules/numbers.h"
#include "windows/placement.h"

namespace tavvy {
namespace {

const QColor kGold(255, 204, 0);
// The same colours fill the chart's marks and the key's samples, so the key matches the plot.
const QColor kCredit(80, 220, 120);
const QColor kJackpot(255, 80, 80);
const QColor kGrid(70, 70, 70);

// The separator goes straight to MoneyText, so every amount here uses the decimal separator the
// window was made with.
QString Money(long long cents, char separator) { return QString::fromStdString(MoneyText(cents, separator)); }

// A fraction of 0.9537 reads "95.37 %"; two decimals are always shown.
QString Percent(double fraction) { return QString::number(fraction * 100, 'f', 2) + QStringLiteral(" %"); }

// The chance is turned into its whole reciprocal: 0.004 gives "1 in 250"; zero or a negative
// chance reads "none yet" rather than dividing by it.
QString OneIn(double chance) {
  return chance > 0 ? QCoreApplication::translate("Statistics", "1 in %1").arg(QString::number(1 / chance, 'f', 0)) : QCoreApplication::translate("Statistics", "none yet");
}

}  // namespace

// The balance, one point per round or per few rounds on a long play, drawn
// with QPainter: a line and two kinds of mark need no chart library.
class BalanceChart final : public QWidget {
 public:
  BalanceChart(char separator, QWidget* parent) : QWidget(parent), separator_(separator) {
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(QCoreApplication::translate("Statistics", "Balance over your play"));
  }

  // Readers read names, not descriptions: the figures go in both.
  void Tell(const QString& figures) {
    setAccessibleName(QCoreApplication::translate("Statistics", "Balance over your play: %1").arg(figures));
    setAccessibleDescription(figures);
  }

  // Copies the series and repaints; the accessible text is rebuilt here too, so a reader hears the
  // figures without opening the chart.
  void Set(const Series& series, long long sittingRounds) {
    points_ = series.points;
    rounds_ = series.rounds;
    update();
    if (points_.empty()) {
      Tell(QCoreApplication::translate("Statistics", "No rounds played yet"));
      return;
    }
    // Where this sitting began, when it began after the first round.
    sittingFrom_ = sittingRounds > 0 && sittingRounds < rounds_ ? rounds_ - sittingRounds : 0;
    // Safe to dereference below: the early return above leaves at least one point, and the
    // comparison is by balance alone.
    const auto [low, high] = std::minmax_element(points_.begin(), points_.end(),
                                                 [](const SeriesPoint& a, const SeriesPoint& b) { return a.balance < b.balance; });
    // Ticks are kept for paintEvent, which fits the plot's vertical range and the label column to
    // them.
    ticks_ = BalanceTicks(low->balance, high->balance);
    Tell(QCoreApplication::translate("Statistics", "%1 rounds: from %2 to %3, lowest %4, highest %5; "
                                                   "credit inserted %6, jackpots won %7")
                                 .arg(series.rounds)
                                 .arg(Money(points_.front().balance, separator_), Money(points_.back().balance, separator_),
                                      Money(low->balance, separator_), Money(high->balance, separator_),
                                      Money(series.credit, separator_))
                                 .arg(series.jackpots));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(20, 20, 20));
    QFont small = font();
    small.setPointSizeF(8);
    painter.setFont(small);
    if (points_.empty()) {
      painter.setPen(Qt::white);
      painter.drawText(rect(), Qt::AlignCenter, QCoreApplication::translate("Statistics", "No rounds played yet"));
      return;
    }
    // The amounts' column is as wide as its longest label; the key sits above the plot.
    const QFontMetricsF metrics(small);
    // Widest tick label, so the plot's left edge leaves room for every amount.
    double labels = 0;
    for (long long t : ticks_) labels = std::max(labels, metrics.horizontalAdvance(Money(t, separator_)));
    // The 24-pixel top margin holds the key; the 20-pixel bottom margin holds the round count.
    const QRectF plot = QRectF(rect()).adjusted(labels + 12, 24, -12, -20);
    // The lowest tick sits on the plot's bottom and the highest on its top; span never drops below
    // 1, so y never divides by zero.
    const double low = ticks_.front(), span = std::max(1.0, static_cast<double>(ticks_.back() - ticks_.front()));
    // across is at least 1 so a zero-round series cannot divide by zero; with 200 rounds and a
    // 400-pixel plot, round 50 lands 100 pixels from the left.
    const double across = std::max<long long>(1, rounds_);
    const auto x = [&](long long round) { return plot.left() + round / across * plot.width(); };
    // y grows downwards on screen, so a balance is measured up from the bottom: with ticks 1000 to
    // 2500 and a 150-pixel plot, 1750 lands 75 pixels above the bottom.
    const auto y = [&](long long balance) { return plot.bottom() - (balance - low) / span * plot.height(); };
    for (long long t : ticks_) {
      painter.setPen(kGrid);
      painter.drawLine(QPointF(plot.left(), y(t)), QPointF(plot.right(), y(t)));
      painter.setPen(Qt::white);
      painter.drawText(QRectF(0, y(t) - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter, Money(t, separator_));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignRight,
                     QCoreApplication::translate("Statistics", "%1 rounds").arg(rounds_));
    // Zero means the sitting began with the first round, and then no divider is drawn.
    if (sittingFrom_ > 0) {
      painter.setPen(QPen(QColor(150, 150, 255), 1, Qt::DashLine));
      painter.drawLine(QPointF(x(sittingFrom_), plot.top()), QPointF(x(sittingFrom_), plot.bottom()));
      // Named at the top, on whichever side of the line has the room.
      const double at = x(sittingFrom_);
      // Right of the middle the label goes left of the line, otherwise right of it, so it stays
      // inside the plot.
      const bool left = at > plot.center().x();
      const QString sitting = QCoreApplication::translate("Statistics", "this sitting");
      const double wide = metrics.horizontalAdvance(sitting) + 1;
      painter.drawText(QRectF(left ? at - 4 - wide : at + 4, plot.top(), wide, 16),
                       (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, sitting);
    }
    QPainterPath line;
    std::vector<QPointF> credits, jackpots;
    long long done = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
      // The first point sits at round 0; each later point's rounds count is added as the rounds
      // since the one before.
      done += i == 0 ? 0 : points_[i].rounds;
      const QPointF at(x(done), y(points_[i].balance));
      if (i == 0) line.moveTo(at);
      else line.lineTo(at);
      // Marks closer than their own size would hide the line: one stands for them.
      if (points_[i].credit && (credits.empty() || at.x() - credits.back().x() >= 10)) credits.push_back(at);
      if (points_[i].jackpot && (jackpots.empty() || at.x() - jackpots.back().x() >= 10)) jackpots.push_back(at);
    }
    painter.setPen(QPen(kGold, 1.5));
    painter.drawPath(line);
    // Marks are filled only, with no outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCredit);
    for (const QPointF& at : credits)
      painter.drawPolygon(QPolygonF({at + QPointF(0, -6), at + QPointF(-5, 3), at + QPointF(5, 3)}));
    painter.setBrush(kJackpot);
    for (const QPointF& at : jackpots) painter.drawEllipse(at, 4, 4);
    // The key's y of 11 falls inside the 24-pixel strip left above the plot.
    DrawKey(painter, QPointF(plot.left() + 8, 11));
  }

 private:
  // Each mark with its words, the second after the first's words however long.
  static void DrawKey(QPainter& painter, QPointF key) {
    const QFontMetricsF metrics(painter.font());
    const QString credit = QCoreApplication::translate("Statistics", "credit inserted");
    const QString jackpot = QCoreApplication::translate("Statistics", "jackpot won");
    // The jackpot mark sits at least 110 pixels right of the credit mark, further when the credit
    // words are long: words 100 pixels wide put it at 122.
    const double second = std::max(110.0, 8 + metrics.horizontalAdvance(credit) + 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCredit);
    painter.drawPolygon(QPolygonF({key + QPointF(0, -5), key + QPointF(-4, 3), key + QPointF(4, 3)}));
    painter.setBrush(kJackpot);
    painter.drawEllipse(key + QPointF(second, 0), 4, 4);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(key.x() + 8, key.y() - 8, second - 10, 16), Qt::AlignVCenter, credit);
    painter.drawText(QRectF(key.x() + second + 8, key.y() - 8, metrics.horizontalAdvance(jackpot) + 1, 16),
                     Qt::AlignVCenter, jackpot);
  }

  char separator_;
  std::vector<SeriesPoint> points_;
  long long rounds_ = 0;
  long long sittingFrom_ = 0;
  std::vector<long long> ticks_;
};

// With low 1000 and high 2350 the range is 1350; steps of 1 through 200 leave more than 4 steps in
// it, 500 does not, so ticks run 1000, 1500, 2000, 2500. Any range of 4 or less keeps step 1.
std::vector<long long> BalanceTicks(long long low, long long high) {
  // The step: 1, 2 or 5 times a power of ten, giving three to six levels.
  const long long range = std::max(1LL, high - low);
  long long step = 1;
  for (long long decade = 1; step == 1 && range > 4; decade *= 10)
    for (long long f : {1, 2, 5})
      if (range / (f * decade) <= 4) {
        step = f * decade;
        break;
      }
  // Rounds down towards minus infinity, also for negatives: -130 with step 50 gives -((130 + 49) /
  // 50) * 50 = -150, not -100.
  const auto floorTo = [&](long long v) { return v >= 0 ? v / step * step : -((-v + step - 1) / step) * step; };
  std::vector<long long> ticks;
  // Stops at the first tick at or above high, so the top tick always covers the highest balance.
  for (long long t = floorTo(low); ticks.empty() || ticks.back() < high; t += step) ticks.push_back(t);
  // A flat series, low = high = 5, stops at the single tick 5; adding 6 gives the plot a span.
  if (ticks.size() < 2) ticks.push_back(ticks.back() + step);
  return ticks;
}

// Each row is name, measured, exact and the 99-in-100 range; the range is empty when its band is
// not known, and always empty for free spins and the race.
std::vector<FigureRow> FigureRows(const Measured& m) {
  const auto range = [](const Band& b) {
    return b.known ? QCoreApplication::translate("Statistics", "%1 to %2").arg(Percent(b.low), Percent(b.high)) : QString();
  };
  // A chance's range, as 1 in N: the higher chance gives the smaller N.
  const auto oneInRange = [](const Band& b) {
    if (!b.known) return QString();
    // Band high 0.02 gives "1 in 50" first and band low 0.005 "1 in 200" second; a low of zero
    // reads "never" instead of a division by zero.
    return QCoreApplication::translate("Statistics", "%1 to %2").arg(OneIn(b.high), b.low > 0 ? OneIn(b.low) : QCoreApplication::translate("Statistics", "never"));
  };
  return {
      {QCoreApplication::translate("Statistics", "Return, base game"), Percent(m.baseReturn), Percent(m.base.exact), range(m.base)},
      {QCoreApplication::translate("Statistics", "Return, free spins"), Percent(m.freeReturn), Percent(m.free.exact), QString()},
      {QCoreApplication::translate("Statistics", "Return, jackpot race"), Percent(m.raceReturn), Percent(m.race.exact), QString()},
      {QCoreApplication::translate("Statistics", "Return in all"), Percent(m.totalReturn), Percent(m.total.exact), range(m.total)},
      {QCoreApplication::translate("Statistics", "Spins that win"), Percent(m.hitFrequency), Percent(m.hit.exact), range(m.hit)},
      {QCoreApplication::translate("Statistics", "Free spins won"), OneIn(m.triggers), OneIn(m.trigger.exact), oneInRange(m.trigger)},
  };
}

QString FootnoteText(const Measured& m) {
  QString levels;
  for (int level : m.levels) {
    // A named level is called as its OPTIONS button is.
    const std::string name = PayoutLevelName(level);
    // Names beginning "payout level" are shown by number alone; other names are translated in the
    // Options context, as their buttons are.
    const QString named = name.starts_with("payout level")
                              ? QCoreApplication::translate("Statistics", "payout level %1").arg(level)
                              : QCoreApplication::translate("Statistics", "%1 (payout level %2)")
                                    .arg(QCoreApplication::translate("Options", name.c_str()))
                                    .arg(level);
    // Levels chain pairwise: A, then "A and B", then "A and B and C".
    levels = levels.isEmpty() ? named : QCoreApplication::translate("Statistics", "%1 and %2").arg(levels, named);
  }
  // With no levels the footnote's %1 is empty and the sentence reads on without them.
  const QString at = levels.isEmpty() ? QString() : QCoreApplication::translate("Statistics", " at %1").arg(levels);
  return QCoreApplication::translate("Statistics",
                                     "Exact: the machine's average for the lines you played%1, the race's pools at "
                                     "their long-run size. Over that many spins, 99 players in 100 measure within the "
                                     "range; over short play most measure below the average, a few far above it.")
      .arg(at);
}

QString SittingText(const Sitting& sitting, char separator) {
  // Seconds are dropped by whole division: 3725 s is 62 min, shown as "1 h 02 min", the minutes
  // padded to two digits with zeros.
  const long long minutes = sitting.seconds / 60;
  const QString length = minutes >= 60 ? QCoreApplication::translate("Statistics", "%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'))
                                       : QCoreApplication::translate("Statistics", "%1 min").arg(minutes);
  // A net of exactly zero reads as won.
  return sitting.net >= 0
             ? QCoreApplication::translate("Statistics", "This sitting: %1 played, won %2").arg(length, Money(sitting.net, separator))
             : QCoreApplication::translate("Statistics", "This sitting: %1 played, lost %2").arg(length, Money(-sitting.net, separator));
}

StatisticsWindow::StatisticsWindow(const Series& series, const Measured& measured, const Sitting& sitting, char separator)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      separator_(separator) {
  setObjectName(QStringLiteral("statistics"));
  setWindowTitle(QCoreApplication::translate("Statistics", "Statistics"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(640, 520);
  PaintBlack(*this);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("heading"));
  heading_->setGeometry(16, 10, 608, 28);
  QFont bold = heading_->font();
  bold.setBold(true);
  bold.setPointSizeF(12);
  heading_->setFont(bold);
  chart_ = new BalanceChart(separator, this);
  chart_->setGeometry(16, 42, 608, 200);

  // The figures: a row of headings, then one row a figure.
  constexpr int kColumns[] = {16, 186, 296, 406};
  constexpr int kWidths[] = {170, 110, 110, 218};
  const auto cell = [&](int row, int column) {
    auto* label = new QLabel(this);
    label->setGeometry(kColumns[column], 252 + row * 24, kWidths[column], 22);
    return label;
  };
  QFont header = font();
  header.setBold(true);
  const char* headings[] = {"", QT_TRANSLATE_NOOP("Statistics", "Measured"), QT_TRANSLATE_NOOP("Statistics", "Exact"),
                            QT_TRANSLATE_NOOP("Statistics", "99 in 100 players")};
  // Column 0 of the heading row gets no label, since its heading is empty.
  for (int c = 1; c < 4; ++c) {
    QLabel* label = cell(0, c);
    label->setText(QCoreApplication::translate("Statistics", headings[c]));
    label->setFont(header);
  }
  // Labels are made once for as many rows as FigureRows gives; Refresh later fills them, so they
  // must exist before it runs.
  const std::vector<FigureRow> rows = FigureRows(measured);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    cell(row, 0)->setText(rows[i].name);
    Figure f{cell(row, 1), cell(row, 2), cell(row, 3)};
    // Each measured cell is named measured1, measured2 and so on, after its row number.
    f.measured->setObjectName(QStringLiteral("measured%1").arg(row));
    figures_.push_back(f);
  }
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("footnote"));
  note_->setWordWrap(true);
  // Placed one row below the last figure: with six rows at 420, ending at 470, above the sitting
  // line at 480.
  note_->setGeometry(16, 252 + (static_cast<int>(rows.size()) + 1) * 24, 608, 50);
  QPalette grey = note_->palette();
  grey.setColor(QPalette::WindowText, QColor(180, 180, 180));
  note_->setPalette(grey);
  sitting_ = new QLabel(this);
  sitting_->setObjectName(QStringLiteral("sitting"));
  sitting_->setGeometry(16, 480, 480, 28);  // up to the button, for the longer languages
  sitting_->setFont(bold);
  auto* done = new QPushButton(QCoreApplication::translate("Statistics", "Return to Game"), this);
  done->setGeometry(504, 480, 120, 28);
  done->setDefault(true);
  connect(done, &QPushButton::clicked, this, &QWidget::close);
  // Escape closes from any focused widget, not only when the default button has the focus.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  done->setFocus();
  // The first texts come from Refresh, the same path later updates take.
  Refresh(series, measured, sitting);
}

void StatisticsWindow::Refresh(const Series& series, const Measured& measured, const Sitting& sitting) {
  rounds_ = series.rounds;
  heading_->setText(QCoreApplication::translate("Statistics", "Your play: %1 paid spins").arg(measured.spins));
  // The sitting's round count lets the chart place the dashed line where this sitting began.
  chart_->Set(series, sitting.rounds);
  const std::vector<FigureRow> rows = FigureRows(measured);
  // Bounded by both sizes, so a row count that differs from the constructor's fills only the
  // labels both have.
  for (std::size_t i = 0; i < rows.size() && i < figures_.size(); ++i) {
    figures_[i].measured->setText(rows[i].measured);
    figures_[i].exact->setText(rows[i].exact);
    figures_[i].range->setText(rows[i].range);
    // A reader reads each figure with its row and column, the figure included.
    figures_[i].measured->setAccessibleName(QCoreApplication::translate("Statistics", "%1, measured: %2").arg(rows[i].name, rows[i].measured));
    figures_[i].exact->setAccessibleName(QCoreApplication::translate("Statistics", "%1, exact: %2").arg(rows[i].name, rows[i].exact));
    figures_[i].range->setAccessibleName(QCoreApplication::translate("Statistics", "%1, 99 in 100 players between: %2").arg(rows[i].name, rows[i].range));
    // An empty range cell is hidden, so neither the eye nor a reader meets a blank figure.
    figures_[i].range->setVisible(!rows[i].range.isEmpty());
  }
  note_->setText(FootnoteText(measured));
  sitting_->setText(SittingText(sitting, separator_));
}

}  // namespace tavvy

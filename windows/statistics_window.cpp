#include "windows/statistics_window.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "rules/numbers.h"
#include "windows/placement.h"

namespace tavvy {
namespace {

const QColor kGold(255, 204, 0);
const QColor kCredit(80, 220, 120);
const QColor kJackpot(255, 80, 80);
const QColor kGrid(70, 70, 70);

QString Money(long long cents, char separator) { return QString::fromStdString(MoneyText(cents, separator)); }

QString Percent(double fraction) { return QString::number(fraction * 100, 'f', 2) + QStringLiteral(" %"); }

QString OneIn(double chance) {
  return chance > 0 ? QStringLiteral("1 in %1").arg(QString::number(1 / chance, 'f', 0)) : QStringLiteral("none yet");
}

// The balance, one point per round or per few rounds on a long play, drawn
// with QPainter: a line and two kinds of mark need no chart library.
class BalanceChart final : public QWidget {
 public:
  BalanceChart(const Series& series, char separator, QWidget* parent)
      : QWidget(parent), points_(series.points), separator_(separator) {
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(QStringLiteral("Balance over your play"));
    if (points_.empty()) {
      setAccessibleDescription(QStringLiteral("No rounds played yet"));
      return;
    }
    const auto [low, high] = std::minmax_element(points_.begin(), points_.end(),
                                                 [](const SeriesPoint& a, const SeriesPoint& b) { return a.balance < b.balance; });
    low_ = low->balance;
    high_ = high->balance;
    setAccessibleDescription(QStringLiteral("%1 rounds: from %2 to %3, lowest %4, highest %5; credit inserted %6, "
                                            "jackpots won %7")
                                 .arg(series.rounds)
                                 .arg(Money(points_.front().balance, separator), Money(points_.back().balance, separator),
                                      Money(low_, separator), Money(high_, separator), Money(series.credit, separator))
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
      painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("No rounds played yet"));
      return;
    }
    const QRectF plot = QRectF(rect()).adjusted(70, 12, -12, -20);
    const double span = std::max<long long>(1, high_ - low_);
    long long rounds = 0;
    for (const SeriesPoint& p : points_) rounds += p.rounds;
    const double across = std::max<long long>(1, rounds - points_.front().rounds);
    const auto y = [&](long long balance) { return plot.bottom() - (balance - low_) / span * plot.height(); };
    // Three levels, labelled: lowest, middle, highest.
    for (int i = 0; i <= 2; ++i) {
      const long long balance = low_ + static_cast<long long>(std::llround(span * i / 2));
      painter.setPen(kGrid);
      painter.drawLine(QPointF(plot.left(), y(balance)), QPointF(plot.right(), y(balance)));
      painter.setPen(Qt::white);
      painter.drawText(QRectF(0, y(balance) - 8, plot.left() - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                       Money(balance, separator_));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), 16), Qt::AlignRight,
                     QStringLiteral("%1 rounds").arg(rounds));
    QPainterPath line;
    std::vector<QPointF> credits, jackpots;
    long long done = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
      done += i == 0 ? 0 : points_[i].rounds;
      const QPointF at(plot.left() + done / across * plot.width(), y(points_[i].balance));
      if (i == 0) line.moveTo(at);
      else line.lineTo(at);
      if (points_[i].credit) credits.push_back(at);
      if (points_[i].jackpot) jackpots.push_back(at);
    }
    painter.setPen(QPen(kGold, 1.5));
    painter.drawPath(line);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCredit);
    for (const QPointF& at : credits)
      painter.drawPolygon(QPolygonF({at + QPointF(0, -6), at + QPointF(-5, 3), at + QPointF(5, 3)}));
    painter.setBrush(kJackpot);
    for (const QPointF& at : jackpots) painter.drawEllipse(at, 4, 4);
    // The key.
    const QPointF key(plot.left() + 8, plot.top() + 6);
    painter.setBrush(kCredit);
    painter.drawPolygon(QPolygonF({key + QPointF(0, -5), key + QPointF(-4, 3), key + QPointF(4, 3)}));
    painter.setBrush(kJackpot);
    painter.drawEllipse(key + QPointF(110, 0), 4, 4);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(key.x() + 8, key.y() - 8, 100, 16), Qt::AlignVCenter, QStringLiteral("credit inserted"));
    painter.drawText(QRectF(key.x() + 118, key.y() - 8, 100, 16), Qt::AlignVCenter, QStringLiteral("jackpot won"));
  }

 private:
  std::vector<SeriesPoint> points_;
  char separator_;
  long long low_ = 0, high_ = 0;
};

}  // namespace

std::vector<FigureRow> FigureRows(const Measured& m) {
  const auto range = [](const Band& b) { return Percent(b.low) + QStringLiteral(" to ") + Percent(b.high); };
  // A chance's range, as 1 in N: the higher chance gives the smaller N.
  const auto oneInRange = [](const Band& b) {
    return QStringLiteral("%1 to %2").arg(OneIn(b.high), b.low > 0 ? OneIn(b.low) : QStringLiteral("never"));
  };
  return {
      {QStringLiteral("Return, base game"), Percent(m.baseReturn), Percent(m.base.exact), range(m.base)},
      {QStringLiteral("Return, free spins"), Percent(m.freeReturn), Percent(m.total.exact - m.base.exact), QString()},
      {QStringLiteral("Return in all"), Percent(m.totalReturn), Percent(m.total.exact), range(m.total)},
      {QStringLiteral("Spins that win"), Percent(m.hitFrequency), Percent(m.hit.exact), range(m.hit)},
      {QStringLiteral("Free spins won"), OneIn(m.triggers), OneIn(m.trigger.exact), oneInRange(m.trigger)},
  };
}

QString SittingText(const Sitting& sitting, char separator) {
  const long long minutes = sitting.seconds / 60;
  const QString length = minutes >= 60 ? QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'))
                                       : QStringLiteral("%1 min").arg(minutes);
  const QString net = sitting.net >= 0 ? QStringLiteral("won %1").arg(Money(sitting.net, separator))
                                       : QStringLiteral("lost %1").arg(Money(-sitting.net, separator));
  return QStringLiteral("This sitting: %1 played, %2").arg(length, net);
}

StatisticsWindow::StatisticsWindow(const Series& series, const Measured& measured, const Sitting& sitting, char separator)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("statistics"));
  setWindowTitle(QStringLiteral("Statistics"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(640, 470);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);
  auto* heading = new QLabel(QStringLiteral("Your play: %1 paid spins").arg(measured.spins), this);
  heading->setObjectName(QStringLiteral("heading"));
  heading->setGeometry(16, 10, 608, 28);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(12);
  heading->setFont(bold);
  auto* chart = new BalanceChart(series, separator, this);
  chart->setGeometry(16, 42, 608, 200);

  // The figures: a row of headings, then one row a figure.
  constexpr int kColumns[] = {16, 186, 296, 406};
  constexpr int kWidths[] = {170, 110, 110, 218};
  const auto cell = [&](int row, int column, const QString& text, bool strong) {
    auto* label = new QLabel(text, this);
    label->setGeometry(kColumns[column], 252 + row * 24, kWidths[column], 22);
    if (strong) label->setFont(bold);
    return label;
  };
  QFont header = font();
  header.setBold(true);
  const char* headings[] = {"", "Measured", "Exact", "99 in 100 players"};
  for (int c = 1; c < 4; ++c) cell(0, c, QLatin1String(headings[c]), false)->setFont(header);
  int row = 1;
  for (const FigureRow& f : FigureRows(measured)) {
    cell(row, 0, f.name, false);
    QLabel* value = cell(row, 1, f.measured, false);
    value->setObjectName(QStringLiteral("measured%1").arg(row));
    value->setAccessibleName(f.name + QStringLiteral(", measured"));
    cell(row, 2, f.exact, false)->setAccessibleName(f.name + QStringLiteral(", exact"));
    if (!f.range.isEmpty()) cell(row, 3, f.range, false)->setAccessibleName(f.name + QStringLiteral(", 99 in 100 players between"));
    ++row;
  }
  auto* note = new QLabel(QStringLiteral("Exact: the machine's figures for the lines and payout levels you played. "
                                         "Over that many spins, 99 players in 100 measure within the range."),
                          this);
  note->setWordWrap(true);
  note->setGeometry(16, 252 + row * 24, 608, 36);
  QPalette grey = note->palette();
  grey.setColor(QPalette::WindowText, QColor(180, 180, 180));
  note->setPalette(grey);
  auto* sittingLabel = new QLabel(SittingText(sitting, separator), this);
  sittingLabel->setObjectName(QStringLiteral("sitting"));
  sittingLabel->setGeometry(16, 430, 440, 28);
  sittingLabel->setFont(bold);
  auto* done = new QPushButton(QStringLiteral("Return to Game"), this);
  done->setGeometry(504, 430, 120, 28);
  done->setDefault(true);
  connect(done, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  done->setFocus();
}

}  // namespace tavvy

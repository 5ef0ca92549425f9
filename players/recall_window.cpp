/*
 * Shows one recalled round at a time in a fixed-size window, newest first. The constructor
 * reverses the rounds, lays out a heading, a details label and three buttons, then shows index 0.
 * Older and Newer move that index by one through Show, which clamps it, enables the buttons and
 * fills both labels. RoundText turns a round into the details text, and paintEvent draws the
 * stopped reels of spin and free-spin rounds from the symbol pictures.
 */
#include "recall_window.h"

#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "numbers.h"
#include "placement.h"
#include "tables.h"

namespace tavvy {
namespace {

constexpr int kCell = 48;  // a symbol of the recalled reels, in pixels
constexpr QPoint kReelsAt(16, 56);  // where the recalled reels stand

// Indexed by card number, with entry 0 empty for any number outside 1 to 4.
constexpr const char* kCardNames[] = {"", "the ace of hearts", "the ace of clubs", "the ace of diamonds", "the ace of spades"};
// Indexed by lane from 1 to 10; entry 0 is the empty name used for any other lane.
constexpr const char* kLanePrizes[] = {"", "MINOR", "50 to 1", "100 to 1", "MINOR", "GRAND", "50 to 1", "MINOR", "MAJOR", "100 to 1", "MINOR"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Joins the line numbers with commas: {3, 7} gives "3, 7".
QString Lines(const std::vector<int>& lines) {
  QStringList names;
  for (int line : lines) names << QString::number(line);
  return names.join(QStringLiteral(", "));
}

}  // namespace

QString RoundText(const RoundRecord& r, char separator) {
  const auto money = [separator](long long cents) { return Q(MoneyText(cents, separator)); };
  // The bet in cents is lines times coins: 20 lines at 5 coins gives 100, passed to MoneyText as
  // cents.
  const int bet = r.lines * r.coins;
  QString text;
  switch (r.kind) {
    case RoundRecord::Kind::spin:
    case RoundRecord::Kind::freeSpin:
      // The third argument adds an s for any count but one, giving "1 coin" but "5 coins".
      text = (r.kind == RoundRecord::Kind::spin ? QStringLiteral("Spin: %1 lines x %2 coin%3, %4 bet")
                                                : QStringLiteral("Free spin: %1 lines x %2 coin%3, %4 bet, none taken"))
                 .arg(r.lines)
                 .arg(r.coins)
                 .arg(r.coins == 1 ? QString() : QStringLiteral("s"))
                 .arg(money(bet));
      text += r.win > 0 ? QStringLiteral("\nWon %1").arg(money(r.win)) : QStringLiteral("\nNo win");
      if (!r.winningLines.empty()) text += QStringLiteral("; winning lines %1").arg(Lines(r.winningLines));
      if (r.scatterPay > 0) text += QStringLiteral("; scatter pays %1").arg(money(r.scatterPay));
      if (r.freeSpins > 0) text += QStringLiteral("\n%1 free spins awarded").arg(r.freeSpins);
      break;
    case RoundRecord::Kind::card:
      text = QStringLiteral("Gamble: %1 at risk on %2; the card was %3: %4")
                 .arg(money(r.stake), Q(r.bet), QLatin1String(kCardNames[r.card >= 1 && r.card <= 4 ? r.card : 0]),
                      r.won ? QStringLiteral("won") : QStringLiteral("lost"));
      break;
    case RoundRecord::Kind::race:
      text = QStringLiteral("Jackpot race: lane %1 (%2) won %3")
                 .arg(r.lane)
                 .arg(QLatin1String(kLanePrizes[r.lane >= 1 && r.lane <= 10 ? r.lane : 0]), money(r.prize));
      break;
    case RoundRecord::Kind::credit:
      // A credit round stores no amount of its own; the sum inserted is the change in balance.
      text = QStringLiteral("Credit inserted: %1").arg(money(r.after - r.before));
      break;
  }
  // Every kind ends with the balance on a line of its own.
  return text + QStringLiteral("\nBalance %1 before, %2 after").arg(money(r.before), money(r.after));
}

RecallWindow::RecallWindow(std::vector<RoundRecord> rounds, char decimalSeparator)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rounds_(rounds.rbegin(), rounds.rend()),
      separator_(decimalSeparator) {
  setObjectName(QStringLiteral("lastgames"));
  setWindowTitle(QStringLiteral("Last Games"));
  // The window deletes itself when closed, so no holder may keep its pointer past that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(520, 330);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::black);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("heading"));
  heading_->setGeometry(16, 12, 488, 32);
  QFont bold = heading_->font();
  bold.setBold(true);
  bold.setPointSizeF(12);
  heading_->setFont(bold);
  details_ = new QLabel(this);
  details_->setObjectName(QStringLiteral("details"));
  details_->setWordWrap(true);
  details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The details sit below the three rows of reels: y = 56 + 3 x 48 + 14 = 214.
  details_->setGeometry(16, kReelsAt.y() + 3 * kCell + 14, 488, 80);
  older_ = new QPushButton(QStringLiteral("< Older"), this);
  older_->setGeometry(16, 288, 100, 28);
  newer_ = new QPushButton(QStringLiteral("Newer >"), this);
  newer_->setGeometry(124, 288, 100, 28);
  auto* done = new QPushButton(QStringLiteral("Return to Game"), this);
  done->setGeometry(384, 288, 120, 28);
  // Older and Newer step the index; Show clamps it, so a click past either end stays put.
  connect(older_, &QPushButton::clicked, this, [this] { Show(shown_ + 1); });
  connect(newer_, &QPushButton::clicked, this, [this] { Show(shown_ - 1); });
  connect(done, &QPushButton::clicked, this, &QWidget::close);
  Show(0);
}

void RecallWindow::Show(int index) {
  const int count = static_cast<int>(rounds_.size());
  // With no rounds the upper bound is max(0, -1) = 0, so shown_ stays 0. With 3 rounds, Show(5)
  // gives 2 and disables Older.
  shown_ = std::clamp(index, 0, std::max(0, count - 1));
  older_->setEnabled(shown_ + 1 < count);
  newer_->setEnabled(shown_ > 0);
  if (count == 0) {
    heading_->setText(QStringLiteral("No games played yet"));
    details_->clear();
  } else {
    const RoundRecord& r = rounds_[shown_];
    // Numbers the games from the oldest: index 0 of 3 rounds reads "Game 3 of 3".
    heading_->setText(QStringLiteral("Game %1 of %2, %3")
                          .arg(count - shown_)
                          .arg(count)
                          .arg(QDateTime::fromSecsSinceEpoch(r.time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    details_->setText(RoundText(r, separator_));
  }
  // Repaints so paintEvent draws the reels of the round now shown, or none.
  update();
}

void RecallWindow::paintEvent(QPaintEvent*) {
  if (rounds_.empty()) return;
  const RoundRecord& r = rounds_[shown_];
  // Only spins and free spins have stops to draw; other kinds leave the reel area blank.
  if (r.kind != RoundRecord::Kind::spin && r.kind != RoundRecord::Kind::freeSpin) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The backdrop spans five cells plus four 4-pixel gaps (5 x 48 + 16 = 256), with a 4-pixel
  // border around it.
  painter.fillRect(QRect(kReelsAt, QSize(5 * kCell + 16, 3 * kCell)).adjusted(-4, -4, 4, 4), QColor(40, 40, 40));
  for (int reel = 1; reel <= kReels; ++reel)
    for (int row = 1; row <= 3; ++row) {
      const int stop = r.stops[reel - 1];
      // A stop outside 1 to kStops, which FromJson admits as long as it is non-negative, leaves
      // that reel's three cells empty.
      if (stop < 1 || stop > kStops) continue;
      const std::string_view name = SymbolName(SymbolAt(reel, row, stop));
      // The picture is loaded from resources by symbol name on every paint.
      const QPixmap symbol(QStringLiteral(":/pictures/symbols/") + QLatin1String(name.data(), static_cast<qsizetype>(name.size())) +
                           QStringLiteral(".png"));
      // Cells step 52 pixels across (48 plus a 4-pixel gap) and 48 down: reel 2, row 3 starts at
      // (16 + 52, 56 + 96).
      painter.drawPixmap(QRect(kReelsAt + QPoint((reel - 1) * (kCell + 4), (row - 1) * kCell), QSize(kCell, kCell)), symbol);
    }
}

}  // namespace tavvy

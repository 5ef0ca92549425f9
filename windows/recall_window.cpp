#include "windows/recall_window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <functional>
#include <optional>

#include "assets/pictures/pictures.h"
#include "rules/lanes.h"
#include "rules/linedisplay.h"
#include "rules/numbers.h"
#include "rules/tables.h"
#include "windows/herald.h"
#include "windows/placement.h"

namespace tavvy {
namespace {

constexpr int kCell = 48;    // a symbol of the recalled reels, in pixels
constexpr int kGap = 4;      // between two reels
constexpr int kMargin = 6;   // around the reels, inside their box
constexpr int kBoxWidth = 2 * kMargin + kReels * kCell + (kReels - 1) * kGap;
constexpr int kBoxHeight = 2 * kMargin + kRows * kCell;
constexpr int kWidth = 560;  // the window
constexpr int kHeight = 380;
constexpr int kReelsTop = 48;
constexpr int kDetailsTop = kReelsTop + kBoxHeight + 12;
// The key to the lines' colours, beside the reels: columns of rows.
constexpr int kKeyLeft = kBoxWidth + 20;
constexpr int kKeyRows = 7;
constexpr int kKeyRow = 18;
constexpr int kKeyColumn = 56;

const QColor kBox(40, 40, 40);
const QColor kHeading(Qt::yellow);

constexpr const char* kCardNames[] = {"", QT_TRANSLATE_NOOP("LastGames", "the ace of hearts"),
                                      QT_TRANSLATE_NOOP("LastGames", "the ace of clubs"),
                                      QT_TRANSLATE_NOOP("LastGames", "the ace of diamonds"),
                                      QT_TRANSLATE_NOOP("LastGames", "the ace of spades")};
// What a gamble was staked on, as the round keeps it, in English: put in the
// player's language only where shown.
[[maybe_unused]] constexpr const char* kStakedOn[] = {
    QT_TRANSLATE_NOOP("LastGames", "red"),      QT_TRANSLATE_NOOP("LastGames", "black"),
    QT_TRANSLATE_NOOP("LastGames", "hearts"),   QT_TRANSLATE_NOOP("LastGames", "clubs"),
    QT_TRANSLATE_NOOP("LastGames", "diamonds"), QT_TRANSLATE_NOOP("LastGames", "spades")};

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString Lines(const std::vector<int>& lines) {
  QStringList names;
  for (int line : lines) names << QString::number(line);
  return names.join(QStringLiteral(", "));
}

bool IsSpin(const RoundRecord& r) { return r.kind == RoundRecord::Kind::spin || r.kind == RoundRecord::Kind::freeSpin; }

// The game's serif, as the about window and the main window's panels use it.
QFont Serif(qreal points, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QColor LineColour(int line) {
  const Rgb c = WinningLineDrawing(line).colour;
  return {c.r, c.g, c.b};
}

// The credit the meter showed, and apart from it what a gamble or a series
// held; a round recalled before the game told them apart gives the total.
QString BalanceText(const RoundRecord& r, const std::function<QString(long long)>& money) {
  if (!r.held) return QCoreApplication::translate("LastGames", "Balance %1 before, %2 after").arg(money(r.before), money(r.after));
  const auto [before, after] = *r.held;
  const QString credit = QCoreApplication::translate("LastGames", "Credit %1 before, %2 after").arg(money(r.before - before), money(r.after - after));
  if (before == 0 && after == 0) return credit;
  const QString held = r.kind == RoundRecord::Kind::card ? QCoreApplication::translate("LastGames", "\nHeld in the gamble: ")
                                                         : QCoreApplication::translate("LastGames", "\nHeld in the free-spin series: ");
  if (before == after) return credit + held + QCoreApplication::translate("LastGames", "%1 before and after").arg(money(before));
  const auto amount = [&](long long v) { return v == 0 ? QCoreApplication::translate("LastGames", "none") : money(v); };
  return credit + held + QCoreApplication::translate("LastGames", "%1 before, %2 after").arg(amount(before), amount(after));
}

}  // namespace

// The reels of a recalled spin as they stopped, each winning line drawn
// across them in its colour, and the key to the colours beside them.
class RecalledReels final : public QWidget {
 public:
  explicit RecalledReels(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reels"));
    setAccessibleName(QCoreApplication::translate("LastGames", "Reels"));
    setFixedSize(kWidth - 32, kBoxHeight);
  }

  void Show(const RoundRecord& round) {
    round_ = round;
    QStringList reels;
    for (int reel = 1; reel <= kReels; ++reel) {
      QStringList symbols;
      for (int row = 1; row <= kRows; ++row)
        if (const auto s = At(reel, row)) symbols << Q(SpokenName(*s));
      reels << QCoreApplication::translate("LastGames", "reel %1: %2").arg(reel).arg(symbols.join(QStringLiteral(", ")));
    }
    QString described = reels.join(QStringLiteral("; "));
    if (!round.winningLines.empty()) described += QCoreApplication::translate("LastGames", "; winning lines %1 drawn").arg(Lines(Drawn()));
    setAccessibleDescription(described);
    // Readers read names, not descriptions, in a review of the window.
    setAccessibleName(QCoreApplication::translate("LastGames", "Reels: %1").arg(described));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, kBoxWidth, kBoxHeight), kBox);
    // The screen's pixels, or those of a picture the reels are rendered into.
    const qreal ratio = std::max(devicePixelRatioF(), painter.paintEngine()->paintDevice()->devicePixelRatioF());
    for (int reel = 1; reel <= kReels; ++reel)
      for (int row = 1; row <= kRows; ++row)
        if (const auto s = At(reel, row))
          painter.drawPixmap(RecalledCellCentre(reel, row) - QPoint(kCell / 2, kCell / 2), Picture(*s, ratio));
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<int> lines = Drawn();
    // Lines that share a stretch show side by side: each earlier one a little
    // wider, and every dark edge, which keeps a line plain over the symbols,
    // beneath every colour.
    const auto thickness = [&](std::size_t i) { return 3.0 + 2.0 * static_cast<double>(std::min<std::size_t>(lines.size() - 1 - i, 3)); };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      painter.setPen(QPen(Qt::black, thickness(i) + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(Path(lines[i]));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      painter.setPen(QPen(LineColour(lines[i]), thickness(i), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawPolyline(Path(lines[i]));
    }
    DrawKey(painter);
  }

 private:
  std::optional<Symbol> At(int reel, int row) const {
    const int stop = round_.stops[reel - 1];
    if (stop < 1 || stop > kStops) return std::nullopt;
    return SymbolAt(reel, row, stop);
  }

  // Through the middle of the line's cell on each reel, from edge to edge;
  // through the middle of its pixel, so that lines of odd widths fill whole
  // pixels and stay sharp.
  static QPolygonF Path(int line) {
    QPolygonF path;
    path << QPointF(2, RecalledCellCentre(1, LineRow(line, 1)).y());
    for (int reel = 1; reel <= kReels; ++reel) path << RecalledCellCentre(reel, LineRow(line, reel));
    path << QPointF(kBoxWidth - 2, RecalledCellCentre(kReels, LineRow(line, kReels)).y());
    path.translate(0.5, 0.5);
    return path;
  }

  // The winning lines there are: a damaged file may name others.
  std::vector<int> Drawn() const {
    std::vector<int> lines;
    for (int line : round_.winningLines)
      if (line >= 1 && line <= kLines) lines.push_back(line);
    return lines;
  }

  void DrawKey(QPainter& painter) const {
    const std::vector<int> lines = Drawn();
    if (lines.empty()) return;
    painter.setFont(Serif(9.75, true));
    painter.setPen(Qt::white);
    painter.drawText(QRect(kKeyLeft, 0, width() - kKeyLeft, kKeyRow), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("LastGames", "Winning lines"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const QPoint at(kKeyLeft + static_cast<int>(i) / kKeyRows * kKeyColumn, (static_cast<int>(i) % kKeyRows + 1) * kKeyRow + 4);
      painter.setPen(QPen(LineColour(lines[i]), 3, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(at) + QPointF(2.5, kKeyRow / 2 + 0.5), QPointF(at) + QPointF(22.5, kKeyRow / 2 + 0.5));
      painter.setPen(Qt::white);
      painter.drawText(QRect(at + QPoint(28, 0), QSize(kKeyColumn - 28, kKeyRow)), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(lines[i]));
    }
  }

  // A symbol's picture made to the cell's size in device pixels, once: the
  // twice-size picture on a screen with more pixels keeps the reels sharp.
  static QPixmap Picture(Symbol s, qreal ratio) {
    static QHash<QString, QPixmap> made;
    const int side = qRound(kCell * ratio);
    const QString name = Q(SymbolName(s));
    const QString key = name + QLatin1Char('/') + QString::number(side);
    auto it = made.find(key);
    if (it == made.end()) {
      QPixmap source = QPixmap::fromImage(ReadPicture(QStringLiteral(":/pictures/symbols/%1%2.png").arg(name, ratio > 1 ? QStringLiteral("@2x") : QString())));
      if (source.isNull()) source = QPixmap::fromImage(ReadPicture(QStringLiteral(":/pictures/symbols/%1.png").arg(name)));
      QPixmap sized = source.isNull() ? source : source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      sized.setDevicePixelRatio(ratio);
      it = made.insert(key, sized);
    }
    return *it;
  }

  RoundRecord round_;
};

QPoint RecalledCellCentre(int reel, int row) {
  return {kMargin + (reel - 1) * (kCell + kGap) + kCell / 2, kMargin + (row - 1) * kCell + kCell / 2};
}

namespace {

// A spin's first line, one message for each English form: %1 lines, %2 coins, %3 the bet.
QString SpinHeading(const RoundRecord& r) {
  const bool one = r.coins == 1;
  if (r.kind == RoundRecord::Kind::spin)
    return one ? QCoreApplication::translate("LastGames", "Spin: %1 lines x %2 coin, %3 bet")
               : QCoreApplication::translate("LastGames", "Spin: %1 lines x %2 coins, %3 bet");
  return one ? QCoreApplication::translate("LastGames", "Free spin: %1 lines x %2 coin, %3 bet, none taken")
             : QCoreApplication::translate("LastGames", "Free spin: %1 lines x %2 coins, %3 bet, none taken");
}

}  // namespace

QString RoundText(const RoundRecord& r, char separator) {
  const auto money = [separator](long long cents) { return Q(MoneyText(cents, separator)); };
  const int bet = r.lines * r.coins;
  QString text;
  switch (r.kind) {
    case RoundRecord::Kind::spin:
    case RoundRecord::Kind::freeSpin:
      text = SpinHeading(r).arg(r.lines).arg(r.coins).arg(money(bet));
      text += r.win > 0 ? QCoreApplication::translate("LastGames", "\nWon %1").arg(money(r.win)) : QCoreApplication::translate("LastGames", "\nNo win");
      if (!r.winningLines.empty()) text += QCoreApplication::translate("LastGames", "; winning lines %1").arg(Lines(r.winningLines));
      if (r.scatterPay > 0) text += QCoreApplication::translate("LastGames", "; scatter pays %1").arg(money(r.scatterPay));
      if (r.freeSpins > 0) text += QCoreApplication::translate("LastGames", "\n%1 free spins awarded").arg(r.freeSpins);
      break;
    case RoundRecord::Kind::card:
      text = (r.won ? QCoreApplication::translate("LastGames", "Gamble: %1 at risk on %2; the card was %3: won")
                    : QCoreApplication::translate("LastGames", "Gamble: %1 at risk on %2; the card was %3: lost"))
                 .arg(money(r.stake), QCoreApplication::translate("LastGames", r.bet.c_str()),
                      QCoreApplication::translate("LastGames", kCardNames[r.card >= 1 && r.card <= 4 ? r.card : 0]));
      break;
    case RoundRecord::Kind::race:
      text = QCoreApplication::translate("LastGames", "Jackpot race: lane %1 (%2) won %3")
                 .arg(r.lane)
                 .arg(Q(LanePrizeWords(r.lane)), money(r.prize));
      break;
    case RoundRecord::Kind::credit:
      text = QCoreApplication::translate("LastGames", "Credit inserted: %1").arg(money(r.after - r.before));
      break;
  }
  return text + QLatin1Char('\n') + BalanceText(r, money);
}

RecallWindow::RecallWindow(std::vector<RoundRecord> rounds, char decimalSeparator)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rounds_(rounds.rbegin(), rounds.rend()),
      separator_(decimalSeparator) {
  setObjectName(QStringLiteral("lastgames"));
  setWindowTitle(QCoreApplication::translate("LastGames", "Last Games"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidth, kHeight);
  PaintBlack(*this);
  heading_ = new QLabel(this);
  heading_->setObjectName(QStringLiteral("heading"));
  heading_->setGeometry(16, 10, kWidth - 32, 30);
  heading_->setFont(Serif(14.25, true));
  QPalette yellow = heading_->palette();
  yellow.setColor(QPalette::WindowText, kHeading);
  heading_->setPalette(yellow);
  herald_ = new Herald(this);
  reels_ = new RecalledReels(this);
  reels_->move(16, kReelsTop);
  details_ = new QLabel(this);
  details_->setObjectName(QStringLiteral("details"));
  details_->setWordWrap(true);
  details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  details_->setFont(Serif(11.25, false));
  details_->resize(kWidth - 32, kHeight - kDetailsTop - 52);
  details_->move(16, kReelsTop);  // below the heading, with no game to show too
  const auto button = [this](const char* name, const QString& caption, const QString& accessible, const QString& tip,
                             int left, int width) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(accessible);
    b->setToolTip(tip);
    b->setGeometry(left, kHeight - 44, width, 30);
    return b;
  };
  older_ = button("older", QCoreApplication::translate("LastGames", "< Older"), QCoreApplication::translate("LastGames", "Older game"), QCoreApplication::translate("LastGames", "The game before (Left arrow)"),
                  16, 100);
  newer_ = button("newer", QCoreApplication::translate("LastGames", "Newer >"), QCoreApplication::translate("LastGames", "Newer game"), QCoreApplication::translate("LastGames", "The game after (Right arrow)"),
                  124, 100);
  auto* done = button("done", QCoreApplication::translate("LastGames", "Return to Game"), QCoreApplication::translate("LastGames", "Return to Game"), QCoreApplication::translate("LastGames", "Escape"),
                      kWidth - 16 - 140, 140);
  done->setDefault(true);
  connect(older_, &QPushButton::clicked, this, [this] { Show(shown_ + 1); });
  connect(newer_, &QPushButton::clicked, this, [this] { Show(shown_ - 1); });
  connect(done, &QPushButton::clicked, this, &QWidget::close);
  // Keys that browse from wherever the focus is, the way back keeping it.
  const struct {
    QKeySequence key;
    std::function<void()> act;
  } keys[] = {
      {QKeySequence(Qt::Key_Escape), [this] { close(); }},
      {QKeySequence(Qt::Key_Left), [this] { Show(shown_ + 1); }},
      {QKeySequence(Qt::Key_Right), [this] { Show(shown_ - 1); }},
      {QKeySequence(Qt::Key_End), [this] { Show(static_cast<int>(rounds_.size()) - 1); }},
      {QKeySequence(Qt::Key_Home), [this] { Show(0); }},
  };
  for (const auto& k : keys) connect(new QShortcut(k.key, this), &QShortcut::activated, this, k.act);
  setTabOrder(done, older_);
  setTabOrder(older_, newer_);
  Show(0);
  done->setFocus();
}

void RecallWindow::Show(int index) {
  const int count = static_cast<int>(rounds_.size());
  shown_ = std::clamp(index, 0, std::max(0, count - 1));
  older_->setEnabled(shown_ + 1 < count);
  newer_->setEnabled(shown_ > 0);
  if (count == 0) {
    heading_->setText(QCoreApplication::translate("LastGames", "No games played yet"));
    details_->clear();
    reels_->hide();
    herald_->Say(heading_->text());
    return;
  }
  const RoundRecord& r = rounds_[shown_];
  heading_->setText(QCoreApplication::translate("LastGames", "Game %1 of %2, %3")
                        .arg(count - shown_)
                        .arg(count)
                        .arg(QDateTime::fromSecsSinceEpoch(r.time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
  details_->setText(RoundText(r, separator_));
  // Only a spin has reels to show; the words of other rounds take their place.
  reels_->setVisible(IsSpin(r));
  reels_->Show(r);
  details_->move(16, IsSpin(r) ? kDetailsTop : kReelsTop);
  // Each round said as the player moves to it; a reader does not say a label's new text.
  QString said = heading_->text() + QStringLiteral(". ") +
                 details_->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(". ")).simplified() +
                 QLatin1Char('.');
  if (IsSpin(r)) said += QStringLiteral(" ") + reels_->accessibleDescription() + QLatin1Char('.');
  herald_->Say(said);
}

}  // namespace tavvy

// What a screen reader hears: the meters and the reels read with their
// values, and every result said by a notification that shows anew for each
// message, since readers ignore a label's new name unless it has the focus.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>

#include "rules/lanes.h"
#include "rules/machine.h"
#include "rules/tables.h"
#include "ui/layout.h"
#include "ui/mainwindow.h"
#include "windows/herald.h"

namespace tavvy::ui {
namespace {
using C = Ctl;

constexpr const char* kCardNames[] = {"", "hearts", "clubs", "diamonds", "spades"};

QString Spoken(Symbol symbol) { return QString::fromStdString(SpokenName(symbol)); }

QString ShownText(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label ? label->text().simplified() : QString();
}

void Rename(QWidget* w, const QString& name) {
  if (w->accessibleName() != name) w->setAccessibleName(name);
}

// The game's windows built on a bare QWidget as frames, which readers name
// as windows rather than as filler.
QAccessibleInterface* SpeechAccessible(const QString& className, QObject* object) {
  auto* w = qobject_cast<QWidget*>(object);
  if (className == QLatin1String("QWidget") && w && w->isWindow() && !qobject_cast<QDialog*>(w))
    return new QAccessibleWidget(w, QAccessible::Window);
  return nullptr;
}
// The pay table's picture in words: each symbol's pays per coin on a line, then the wells'.
QString PayTableWords() {
  QStringList pays;
  for (int s = 0; s < kPayingSymbols; ++s) {
    const auto symbol = static_cast<Symbol>(s);
    pays << QStringLiteral("%1: 3 pay %2, 4 pay %3, 5 pay %4")
                .arg(Spoken(symbol))
                .arg(PayMultiplier(symbol, 3))
                .arg(PayMultiplier(symbol, 4))
                .arg(PayMultiplier(symbol, 5));
  }
  QStringList wells;
  for (int n = 2; n <= 5; ++n) {
    if (ScatterMultiplier(n) == 0) continue;
    QString pay = QStringLiteral("%1 pay %2 times the total bet").arg(n).arg(ScatterMultiplier(n));
    if (FreeSpinsAwarded(n) > 0) pay += QStringLiteral(" and %1 free spins").arg(FreeSpinsAwarded(n));
    wells << pay;
  }
  return QStringLiteral("Pay table, coins per coin bet on a line. %1. Wells anywhere: %2.")
      .arg(pays.join(QStringLiteral("; ")), wells.join(QStringLiteral("; ")));
}
}  // namespace

void MainWindow::BuildSpeech() {
  static const bool installed = [] {
    QAccessible::installFactory(SpeechAccessible);
    return true;
  }();
  (void)installed;
  status_ = new Herald(this);
  announce_.setSingleShot(true);
  connect(&announce_, &QTimer::timeout, this, [this] { Announce(); });
  // Messages of one moment are said as one, so none cuts another short.
  say_.setSingleShot(true);
  connect(&say_, &QTimer::timeout, this, [this] { SayNow(); });
  for (int r = 1; r <= kReels; ++r) Widget({C::Picture, r})->setAccessibleName(QStringLiteral("Reel %1").arg(r));
}

void MainWindow::Say(const QString& line) {
  if (ShutDown() || line.isEmpty()) return;
  said_ << line;
  say_.start(0);
}

void MainWindow::SayNow() {
  if (said_.isEmpty() || ShutDown()) return;
  status_->Say(said_.join(QLatin1Char(' ')));
  said_.clear();
}

QString MainWindow::CreditLine() const {
  return QStringLiteral("Credit %1, %2.").arg(ShownText(Widget({C::panelbank})), ShownText(Widget({C::Lblcredit})));
}

void MainWindow::Spoke(ControlRef c, QWidget* w, const QString& text) {
  // A meter's value goes with its caption, which is only painted; readers
  // read the name, so the value is in it.
  if (const char* caption = AccessibleName(c)) {
    const QString value = text.simplified();
    Rename(w, value.isEmpty() ? QString::fromLatin1(caption) : QStringLiteral("%1 %2").arg(QLatin1String(caption), value));
    if (w->accessibleDescription() != value) w->setAccessibleDescription(value);
  }
  if (c.id == C::panelbank && Widget({C::Picture, 1})->accessibleDescription().isEmpty()) DescribeReels();
  if (c.id == C::panelbank && inserting_ && machine_ && machine_->p.bank > insertedFrom_) {
    inserting_ = false;
    inserted_ = true;
    announce_.start(0);
  }
  if (c.id == C::spinsleft) SayFreeSpin(text.simplified());
  // The bet as it changes; each spin writes it again unchanged.
  if (c.id == C::lbltotallast && text.simplified() != lastBet_) {
    const bool first = lastBet_.isEmpty();  // written as the game loads
    lastBet_ = text.simplified();
    if (!first && machine_) Say(QStringLiteral("%1 lines, total bet %2.").arg(machine_->m.linesplayed).arg(lastBet_));
  }
  if (c.id == C::risklab && text.simplified() == QString::fromStdString(Machine::LostCard()).simplified() && machine_)
    Say(QStringLiteral("Card drawn: %1. Lost %2.").arg(QLatin1String(kCardNames[card_]), QString::fromStdString(machine_->Money(machine_->m.atrisk))));
  if (c.id != C::labwin) return;
  inserting_ = false;
  const QString said = text.simplified();
  // WIN is written again unchanged while a win counts and its lines flash: said once.
  if (said == lastWin_) return;
  lastWin_ = said;
  const auto wish = [](bool first) { return QString::fromStdString(Machine::Wish(first)).simplified(); };
  if (said.isEmpty() || said == wish(true) || said == wish(false)) return;
  announce_.start(0);
}

// What shows and hides: the race, the gamble's outcome, a series' end.
void MainWindow::Watch(ControlRef c, bool visible, bool changed) {
  if (!machine_ || ShutDown()) return;
  // A held button hides itself as it is pressed: the machine's hiding is news all the same.
  if (c == ControlRef{C::coinsin} && !visible && machine_->m.freespinmode == 0) {
    inserting_ = true;
    insertedFrom_ = machine_->p.bank;
  }
  if (!changed) return;
  if (c == ControlRef{C::horse, 1} && visible) Say(QStringLiteral("Jackpot race."));
  if (c == ControlRef{C::horse, 1} && !visible && raceLane_ > 0) {
    Say(QStringLiteral("Horse %1 wins, %2: %3. %4")
            .arg(raceLane_)
            .arg(QString::fromStdString(LanePrizeWords(raceLane_)),
                 QString::fromStdString(machine_->Money(machine_->m.lastjackpot)), CreditLine()));
    raceLane_ = 0;
  }
  if (c == ControlRef{C::risklab} && visible && !gambling_) {
    gambling_ = true;
    Say(QStringLiteral("Gamble %1. Red or black doubles it, a suit pays four times.")
            .arg(QString::fromStdString(machine_->Money(machine_->m.atrisk))));
  }
  if (c == ControlRef{C::risklab} && !visible) gambling_ = false;
  if (c == ControlRef{C::gamblewin} && visible && card_ > 0)
    Say(QStringLiteral("Card drawn: %1. Won. At risk %2.")
            .arg(QLatin1String(kCardNames[card_]), QString::fromStdString(machine_->Money(machine_->m.atrisk))));
  if (c == ControlRef{C::btnunloadpays} && visible) Say(PayTableWords());
  if (c == ControlRef{C::Btnreturn2game} && visible) {
    lineShown_ = 0;
    Say(QStringLiteral("Paylines. The arrows up and down show each line."));
  }
  if (c == ControlRef{C::spinscomplete} && visible) seriesEnded_ = true;
  // TAKE WIN on a series writes WIN unchanged: the credit it pays is news all the same.
  if (c == ControlRef{C::spinscomplete} && !visible) {
    seriesTaken_ = true;
    announce_.start(0);
  }
}

void MainWindow::SayLine(int line) {
  constexpr const char* kRowNames[] = {"", "top", "middle", "bottom"};
  QStringList rows;
  for (int r = 1; r <= kReels; ++r) rows << QLatin1String(kRowNames[LineRow(line, r)]);
  Say(QStringLiteral("Line %1: %2.").arg(line).arg(rows.join(QStringLiteral(", "))));
}

void MainWindow::SetCard(int card) {
  card_ = card >= 1 && card <= 4 ? card : 0;
  // The card on the table, for a reader's review of the window.
  Rename(Widget({C::piccardholder}),
         card_ ? QStringLiteral("Card: %1").arg(QLatin1String(kCardNames[card_])) : QStringLiteral("Card: face down"));
}

void MainWindow::SayFreeSpin(const QString& left) {
  if (!machine_ || left.isEmpty() || left == lastLeft_ || (machine_->m.freespinmode == 0 && machine_->m.freespinsawarded == 0)) return;
  lastLeft_ = left;
  const int awarded = machine_->m.freespinsawarded;
  if (awarded > awarded_) {
    Say(QStringLiteral("%1 free spins won.").arg(awarded - awarded_));
    awarded_ = awarded;
    return;
  }
  Say(QStringLiteral("Free spin %1 of %2.").arg(machine_->m.freespinsused + 1).arg(awarded));
}

void MainWindow::DescribeReels() {
  if (!machine_) return;
  for (int r = 1; r <= kReels; ++r) {
    QStringList symbols;
    for (int row = 1; row <= kRows; ++row) symbols << Spoken(SymbolAt(r, row, machine_->m.outcome.reelstop[r]));
    QWidget* reel = Widget({C::Picture, r});
    if (reel->accessibleDescription() != symbols.join(QLatin1String(", ")))
      reel->setAccessibleDescription(symbols.join(QLatin1String(", ")));
    Rename(reel, QStringLiteral("Reel %1: %2").arg(r).arg(symbols.join(QLatin1String(", "))));
  }
}

void MainWindow::Announce() {
  if (ShutDown()) return;
  // Said once the round has settled, with the credit it ends on.
  if (!loop_.Idle()) return announce_.start(50);
  DescribeReels();
  // The gamble says its own outcomes; WIN shows the amount at risk meanwhile.
  if (!Widget({C::risklab})->isHidden()) return;
  const QString win = ShownText(Widget({C::labwin}));
  // In money as WIN counts it: during a series WIN's money shows the last spin's win.
  bool counted = false;
  const long long amount = win.toLongLong(&counted);
  const QString money = counted && machine_ ? QString::fromStdString(machine_->Money(amount)) : ShownText(Widget({C::lblwin}));
  const bool series = machine_ && (machine_->m.freespinmode != 0 || seriesEnded_ || seriesTaken_);
  QString line;
  if (seriesEnded_) line = QStringLiteral("Free spins over. ");
  if (seriesTaken_) line = QStringLiteral("Series taken. ");
  if (inserted_) line = QStringLiteral("Credit inserted. ");
  if (!inserted_ && !win.isEmpty())
    line += !win.at(0).isDigit() ? win : series ? QStringLiteral("Series total %1").arg(win) : QStringLiteral("Win %1").arg(win);
  if (!inserted_ && !money.isEmpty() && money != win) line += QStringLiteral(", %1").arg(money);
  if (!line.isEmpty() && !line.endsWith(QLatin1Char(' '))) line += QStringLiteral(". ");
  seriesEnded_ = seriesTaken_ = inserted_ = false;
  if (machine_ && machine_->m.freespinsawarded == 0) awarded_ = 0, lastLeft_.clear();
  Say(line + CreditLine());
}

}  // namespace tavvy::ui

// What a screen reader hears: the meters and the reels read with their
// values, and every result said by a notification that shows anew for each
// message, since readers ignore a label's new name unless it has the focus.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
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

// Said only: the round keeps its suit in English.
constexpr const char* kCardNames[] = {"", QT_TRANSLATE_NOOP("Speech", "hearts"), QT_TRANSLATE_NOOP("Speech", "clubs"),
                                      QT_TRANSLATE_NOOP("Speech", "diamonds"), QT_TRANSLATE_NOOP("Speech", "spades")};

QString Words(const char* english) { return QCoreApplication::translate("Speech", english); }
QString CardName(int card) { return Words(kCardNames[card]); }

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
    pays << QCoreApplication::translate("Speech", "%1: 3 pay %2, 4 pay %3, 5 pay %4")
                .arg(Spoken(symbol))
                .arg(PayMultiplier(symbol, 3))
                .arg(PayMultiplier(symbol, 4))
                .arg(PayMultiplier(symbol, 5));
  }
  QStringList wells;
  for (int n = 2; n <= 5; ++n) {
    if (ScatterMultiplier(n) == 0) continue;
    wells << (FreeSpinsAwarded(n) > 0
                  ? QCoreApplication::translate("Speech", "%1 pay %2 times the total bet and %3 free spins")
                        .arg(n)
                        .arg(ScatterMultiplier(n))
                        .arg(FreeSpinsAwarded(n))
                  : QCoreApplication::translate("Speech", "%1 pay %2 times the total bet").arg(n).arg(ScatterMultiplier(n)));
  }
  return QCoreApplication::translate("Speech", "Pay table, coins per coin bet on a line. %1. Wells anywhere: %2.")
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
  return QCoreApplication::translate("Speech", "Credit %1, %2.").arg(ShownText(Widget({C::panelbank})), ShownText(Widget({C::Lblcredit})));
}

void MainWindow::NameValue(ControlRef c, QWidget* w, const QString& text) {
  // A meter's value goes with its caption, which is only painted; readers
  // read the name, so the value is in it.
  const char* english = AccessibleName(c);
  if (!english) return;
  const QString caption = QCoreApplication::translate("Controls", english), value = text.simplified();
  Rename(w, value.isEmpty() ? caption : QStringLiteral("%1 %2").arg(caption, value));
  if (w->accessibleDescription() != value) w->setAccessibleDescription(value);
}

void MainWindow::Spoke(ControlRef c, QWidget* w, const QString& text) {
  NameValue(c, w, text);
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
    if (!first && machine_)
      Say(QCoreApplication::translate("Speech", "%1 lines, total bet %2.").arg(machine_->m.linesplayed).arg(lastBet_));
  }
  if (c.id == C::risklab && text.simplified() == QString::fromStdString(Machine::LostCard()).simplified() && machine_)
    Say(QCoreApplication::translate("Speech", "Card drawn: %1. Lost %2.")
            .arg(CardName(card_), QString::fromStdString(machine_->Money(machine_->m.atrisk))));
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
  if (c == ControlRef{C::horse, 1} && visible) Say(QCoreApplication::translate("Speech", "Jackpot race."));
  if (c == ControlRef{C::horse, 1} && !visible && raceLane_ > 0) {
    Say(QCoreApplication::translate("Speech", "Horse %1 wins, %2: %3. %4")
            .arg(raceLane_)
            .arg(QString::fromStdString(LanePrizeWords(raceLane_)),
                 QString::fromStdString(machine_->Money(machine_->m.lastjackpot)), CreditLine()));
    raceLane_ = 0;
  }
  if (c == ControlRef{C::risklab} && visible && !gambling_) {
    gambling_ = true;
    Say(QCoreApplication::translate("Speech", "Gamble %1. Red or black doubles it, a suit pays four times.")
            .arg(QString::fromStdString(machine_->Money(machine_->m.atrisk))));
  }
  if (c == ControlRef{C::risklab} && !visible) gambling_ = false;
  if (c == ControlRef{C::gamblewin} && visible && card_ > 0)
    Say(QCoreApplication::translate("Speech", "Card drawn: %1. Won. At risk %2.")
            .arg(CardName(card_), QString::fromStdString(machine_->Money(machine_->m.atrisk))));
  if (c == ControlRef{C::btnunloadpays} && visible) Say(PayTableWords());
  if (c == ControlRef{C::Btnreturn2game} && visible) {
    lineShown_ = 0;
    Say(QCoreApplication::translate("Speech", "Paylines. The arrows up and down show each line."));
  }
  if (c == ControlRef{C::spinscomplete} && visible) seriesEnded_ = true;
  // TAKE WIN on a series writes WIN unchanged: the credit it pays is news all the same.
  if (c == ControlRef{C::spinscomplete} && !visible) {
    seriesTaken_ = true;
    announce_.start(0);
  }
}

void MainWindow::SayLine(int line) {
  constexpr const char* kRowNames[] = {"", QT_TRANSLATE_NOOP("Speech", "top"), QT_TRANSLATE_NOOP("Speech", "middle"),
                                       QT_TRANSLATE_NOOP("Speech", "bottom")};
  QStringList rows;
  for (int r = 1; r <= kReels; ++r) rows << Words(kRowNames[LineRow(line, r)]);
  Say(QCoreApplication::translate("Speech", "Line %1: %2.").arg(line).arg(rows.join(QStringLiteral(", "))));
}

void MainWindow::SetCard(int card) {
  card_ = card >= 1 && card <= 4 ? card : 0;
  // The card on the table, for a reader's review of the window.
  Rename(Widget({C::piccardholder}),
         card_ ? QCoreApplication::translate("Speech", "Card: %1").arg(CardName(card_))
               : QCoreApplication::translate("Speech", "Card: face down"));
}

void MainWindow::SayFreeSpin(const QString& left) {
  if (!machine_ || left.isEmpty() || left == lastLeft_ || (machine_->m.freespinmode == 0 && machine_->m.freespinsawarded == 0)) return;
  lastLeft_ = left;
  const int awarded = machine_->m.freespinsawarded;
  if (awarded > awarded_) {
    Say(QCoreApplication::translate("Speech", "%1 free spins won.").arg(awarded - awarded_));
    awarded_ = awarded;
    return;
  }
  Say(QCoreApplication::translate("Speech", "Free spin %1 of %2.").arg(machine_->m.freespinsused + 1).arg(awarded));
}

void MainWindow::DescribeReels() {
  if (!machine_) return;
  for (int r = 1; r <= kReels; ++r) {
    QStringList symbols;
    for (int row = 1; row <= kRows; ++row) symbols << Spoken(SymbolAt(r, row, machine_->m.outcome.reelstop[r]));
    QWidget* reel = Widget({C::Picture, r});
    if (reel->accessibleDescription() != symbols.join(QLatin1String(", ")))
      reel->setAccessibleDescription(symbols.join(QLatin1String(", ")));
    Rename(reel, QCoreApplication::translate("Speech", "Reel %1: %2").arg(r).arg(symbols.join(QLatin1String(", "))));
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
  // Each opening ends with a blank, which the line's end below looks for.
  if (seriesEnded_) line = QCoreApplication::translate("Speech", "Free spins over. ");
  if (seriesTaken_) line = QCoreApplication::translate("Speech", "Series taken. ");
  if (inserted_) line = QCoreApplication::translate("Speech", "Credit inserted. ");
  if (!inserted_ && !win.isEmpty())
    line += !win.at(0).isDigit() ? win
            : series             ? QCoreApplication::translate("Speech", "Series total %1").arg(win)
                                 : QCoreApplication::translate("Speech", "Win %1").arg(win);
  if (!inserted_ && !money.isEmpty() && money != win) line += QStringLiteral(", %1").arg(money);
  if (!line.isEmpty() && !line.endsWith(QLatin1Char(' '))) line += QStringLiteral(". ");
  seriesEnded_ = seriesTaken_ = inserted_ = false;
  if (machine_ && machine_->m.freespinsawarded == 0) awarded_ = 0, lastLeft_.clear();
  Say(line + CreditLine());
}

}  // namespace tavvy::ui

// What a screen reader hears: the meters under their painted captions, the
// symbols on the reels, and a spoken line when a spin's result shows.
#include <QLabel>

#include "rules/machine.h"
#include "rules/tables.h"
#include "ui/mainwindow.h"

namespace tavvy::ui {
namespace {
using C = Ctl;

QString Spoken(Symbol symbol) {
  const std::string_view name = SpokenName(symbol);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString ShownText(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label ? label->text().simplified() : QString();
}
}  // namespace

void MainWindow::BuildSpeech() {
  // Seen by screen readers only: it paints nothing and lets the mouse through.
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  status_->setAttribute(Qt::WA_TransparentForMouseEvents);
  status_->setGeometry(0, 0, 1, 1);
  status_->setAccessibleName(QStringLiteral("Ready"));
  announce_.setSingleShot(true);
  connect(&announce_, &QTimer::timeout, this, [this] { Announce(); });
  for (int r = 1; r <= kReels; ++r) Widget({C::Picture, r})->setAccessibleName(QStringLiteral("Reel %1").arg(r));
}

void MainWindow::Spoke(ControlRef c, QWidget* w, const QString& text) {
  // A meter's value goes with its caption, which is only painted.
  // Set only when it changes: the jackpot meters are written many times a second.
  if (!w->accessibleName().isEmpty() && qobject_cast<QLabel*>(w) && w->accessibleDescription() != text.simplified())
    w->setAccessibleDescription(text.simplified());
  if (c.id == C::panelbank && Widget({C::Picture, 1})->accessibleDescription().isEmpty()) DescribeReels();
  if (c.id != C::labwin) return;
  const QString said = text.simplified();
  if (said.isEmpty() || said.contains(QLatin1String("luck"), Qt::CaseInsensitive)) return;
  announce_.start(0);
}

void MainWindow::DescribeReels() {
  if (!machine_) return;
  for (int r = 1; r <= kReels; ++r) {
    QStringList symbols;
    for (int row = 1; row <= kRows; ++row) symbols << Spoken(SymbolAt(r, row, machine_->m.outcome.reelstop[r]));
    if (Widget({C::Picture, r})->accessibleDescription() != symbols.join(QLatin1String(", ")))
      Widget({C::Picture, r})->setAccessibleDescription(symbols.join(QLatin1String(", ")));
  }
}

void MainWindow::Announce() {
  if (ShutDown()) return;
  // Said once the round has settled, with the credit it ends on.
  if (!loop_.Idle()) return announce_.start(50);
  DescribeReels();
  const QString win = ShownText(Widget({C::labwin}));
  const QString money = ShownText(Widget({C::lblwin}));
  QString line = !win.isEmpty() && win.at(0).isDigit() ? QStringLiteral("Win %1").arg(win) : win;
  if (!money.isEmpty() && money != win) line += QStringLiteral(", %1").arg(money);
  line += QStringLiteral(". Credit %1, %2.").arg(ShownText(Widget({C::panelbank})), ShownText(Widget({C::Lblcredit})));
  status_->setAccessibleName(line);
}

}  // namespace tavvy::ui

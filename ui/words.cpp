// The words of the main window: what its tables name its controls, and the
// switch to another language while the game runs.
#include <QCoreApplication>
#include <QLabel>

#include "assets/translations/language.h"
#include "rules/machine.h"
#include "ui/layout.h"
#include "ui/mainwindow.h"
#include "windows/picture_widgets.h"

namespace tavvy::ui {
namespace {

using C = Ctl;

// The words the status line may show at rest, as the rules write them
// (their translations are the rules'); the rest of what it shows is figures.
constexpr const char* kStatusWords[] = {"No Win", "         No Win"};

QString NoMoney() {
  return QCoreApplication::translate(
      "Credit", "Not enough credit for this bet !, reduce your bet or click the \"Insert Credit Button\" for more credit.");
}

}  // namespace

void MainWindow::NameControls() {
  for (const ControlRow& row : Layout()) {
    QWidget* w = Widget(row.ref);
    if (*row.tooltip) w->setToolTip(QCoreApplication::translate("Tooltips", row.tooltip));
    if (qobject_cast<QLabel*>(w))
      NameValue(row.ref, w, static_cast<QLabel*>(w)->text());  // a meter keeps its value in its name
    else if (const char* name = AccessibleName(row.ref))
      w->setAccessibleName(QCoreApplication::translate("Controls", name));
    if (row.kind == Kind::Message) static_cast<QLabel*>(w)->setText(NoMoney());
  }
  const auto entries = moreMenu_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = 0; i < entries.size(); ++i)
    entries[i]->setAccessibleName(QCoreApplication::translate("Controls", kMenuEntries[i].name));
  for (int r = 1; r <= kReels; ++r)
    Widget({C::Picture, r})->setAccessibleName(QCoreApplication::translate("Speech", "Reel %1").arg(r));
}

void MainWindow::KeepStatus(const QString& text) {
  statusWords_ = nullptr;
  // Figures, asked often while a win counts up: no words to look for.
  if (text.isEmpty() || text.back().isDigit()) return;
  for (const char* words : kStatusWords)
    if (text == QCoreApplication::translate("Status", words)) statusWords_ = words;
}

void MainWindow::Retranslate() {
  shownIn_ = LanguageInUse();
  if (statusWords_) {
    const QString status = QCoreApplication::translate("Status", statusWords_);
    ShowText(static_cast<QLabel*>(Widget({C::labwin})), status);
    lastWin_ = status.simplified();  // said already, in the language before
  }
  NameControls();
  for (QWidget* w : findChildren<QWidget*>())
    if (auto* item = dynamic_cast<PictureItem*>(w)) item->Reload();
  update();  // the background
  MarkLimits();
  if (return_->isVisible() && returnText) return_->setText(returnText());
}

}  // namespace tavvy::ui

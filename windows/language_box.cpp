#include "windows/language_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include "assets/translations/language.h"
#include "players/record.h"
#include "windows/herald.h"

namespace tavvy {
namespace {

// The desktop's language as it would be chosen at the next start.
QString DesktopLanguage() { return ChooseLanguage(QLocale::system().uiLanguages()); }

}  // namespace

LanguageBox::LanguageBox(QWidget* parent, QLabel* note, SettingsStore& store)
    : QComboBox(parent), note_(note), store_(store), herald_(new Herald(parent)) {
  setObjectName(QStringLiteral("language"));
  setAccessibleName(QCoreApplication::translate("Options", "Language"));
  // The desktop's first, kept as no choice: it follows the desktop.
  addItem(QCoreApplication::translate("Options", "Desktop (%1)").arg(NativeName(DesktopLanguage())), QString());
  for (const std::string& code : Languages()) {
    const QString language = QString::fromStdString(code);
    addItem(NativeName(language), language);
  }
  connect(this, &QComboBox::activated, this, [this](int index) { Choose(index); });
  note_->setText(QCoreApplication::translate("Options", "Used from the next start."));
}

void LanguageBox::ShowSlot(int slot) {
  slot_ = slot;
  const int index = findData(QString::fromStdString(LanguageOf(store_, slot, Languages())));
  setCurrentIndex(index < 0 ? 0 : index);
  ShowNote();
}

void LanguageBox::Choose(int index) {
  KeepLanguage(store_, slot_, itemData(index).toString().toStdString());
  ShowNote();
  // Readers say nothing of a value chosen by arrow key.
  if (hasFocus()) herald_->Say(currentText() + (note_->isHidden() ? QString() : u' ' + note_->text()));
}

void LanguageBox::ShowNote() {
  const QString chosen = currentData().toString();
  note_->setVisible((chosen.isEmpty() ? DesktopLanguage() : chosen) != LanguageInUse());
}

}  // namespace tavvy

#include "windows/language_box.h"

#include <QCoreApplication>
#include <QLocale>

#include "assets/translations/language.h"
#include "players/record.h"
#include "windows/herald.h"

namespace tavvy {
namespace {

// The desktop's language, used where a slot keeps no choice.
QString DesktopLanguage() { return ChooseLanguage(QLocale::system().uiLanguages()); }

// On the window, not in the row: a switch makes the row anew, and what the
// herald says must outlive it.
Herald* HeraldOf(QWidget* window) {
  auto* herald = dynamic_cast<Herald*>(window->findChild<QWidget*>(QStringLiteral("status"), Qt::FindDirectChildrenOnly));
  return herald ? herald : new Herald(window);
}

}  // namespace

LanguageBox::LanguageBox(QWidget* parent, SettingsStore& store)
    : QComboBox(parent), store_(store), herald_(HeraldOf(parent->window())) {
  setObjectName(QStringLiteral("language"));
  setAccessibleName(QCoreApplication::translate("Options", "Language"));
  // The desktop's first, kept as no choice: it follows the desktop.
  addItem(QCoreApplication::translate("Options", "Desktop (%1)").arg(NativeName(DesktopLanguage())), QString());
  for (const std::string& code : Languages()) {
    const QString language = QString::fromStdString(code);
    addItem(NativeName(language), language);
  }
  connect(this, &QComboBox::activated, this, [this](int index) { Choose(index); });
}

void LanguageBox::ShowSlot(int slot) {
  const bool another = slot_ != 0 && slot != slot_;
  slot_ = slot;
  const int index = findData(QString::fromStdString(LanguageOf(store_, slot, Languages())));
  setCurrentIndex(index < 0 ? 0 : index);
  if (another) UseChosen();
}

void LanguageBox::Choose(int index) {
  KeepLanguage(store_, slot_, itemData(index).toString().toStdString());
  UseChosen();
  // Readers say nothing of a value chosen by arrow key.
  if (hasFocus()) herald_->Say(currentText());
}

void LanguageBox::UseChosen() {
  const QString chosen = currentData().toString();
  UseLanguage(chosen.isEmpty() ? DesktopLanguage() : chosen);
}

}  // namespace tavvy

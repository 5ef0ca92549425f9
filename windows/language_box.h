// The player's language in the options window: the desktop's, or one the
// game speaks, each named in itself; kept for the slot shown. A choice, or
// another slot that keeps another language, switches the whole game to it
// at once.
#pragma once

#include <QComboBox>

namespace tavvy {

class Herald;
class SettingsStore;

class LanguageBox final : public QComboBox {
 public:
  LanguageBox(QWidget* parent, SettingsStore& store);
  // Selects what is kept for `slot`, which a choice is kept for from now on.
  // Another slot than the one shown so far brings its own language.
  void ShowSlot(int slot);

 private:
  void Choose(int index);
  // The language chosen (the desktop's for no choice), in use from now on.
  void UseChosen();

  SettingsStore& store_;
  Herald* herald_;
  int slot_ = 0;
};

}  // namespace tavvy

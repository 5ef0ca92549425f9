// The player's language in the options window: the desktop's, or one the
// game speaks, each named in itself; kept for the slot shown. The game's
// texts come from the translation chosen at start, so a choice is used from
// the next start, and the note beside the box says so while it differs.
#pragma once

#include <QComboBox>

class QLabel;

namespace tavvy {

class Herald;
class SettingsStore;

class LanguageBox final : public QComboBox {
 public:
  // `note`: the line that tells when a new choice is used.
  LanguageBox(QWidget* parent, QLabel* note, SettingsStore& store);
  // Selects what is kept for `slot`, which a choice is kept for from now on.
  void ShowSlot(int slot);

 private:
  void Choose(int index);
  void ShowNote();

  QLabel* note_;
  SettingsStore& store_;
  Herald* herald_;
  int slot_ = 0;
};

}  // namespace tavvy

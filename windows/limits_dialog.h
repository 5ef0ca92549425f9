// Autoplay's limits, set by the player beside the side menu and remembered
// with the player's record: stop after a number of spins, once the balance
// has fallen by an amount, after a single win above an amount, once free
// spins are won. None set, autoplay runs until it is switched off. Beside
// them, the reality check's interval.
#pragma once

#include <QDialog>

#include "rules/machine.h"

class QCheckBox;
class QComboBox;

namespace tavvy {

class LimitsDialog final : public QDialog {
 public:
  explicit LimitsDialog(Player& player, QWidget* parent = nullptr);
  // Writes the choices into the player's record.
  void Apply();

 private:
  Player& player_;
  QComboBox* spins_ = nullptr;
  QComboBox* loss_ = nullptr;
  QComboBox* win_ = nullptr;
  QCheckBox* series_ = nullptr;
  QComboBox* reality_ = nullptr;
};

}  // namespace tavvy

/*
 * Shows the player's autoplay stop limits as fixed choices and writes them into the player's
 * record only when OK is pressed, so Cancel leaves the record untouched. Each combo box carries
 * the number itself as item data, and Apply reads those numbers back instead of parsing the
 * labels.
 */
#include "limits_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace tavvy {
namespace {

constexpr int kSpins[] = {0, 10, 25, 50, 100, 250, 500};
// The dollars label divides by 100, so 2500 shows as "$ 25".
constexpr int kAmounts[] = {0, 100, 500, 1000, 2500, 5000, 10000};  // cents

QComboBox* Choices(QWidget* parent, const char* name, const auto& values, const auto& label, int current) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  for (int value : values) box->addItem(label(value), value);
  const int at = box->findData(current);
  // A stored value that is not offered, say 75 spins, shows the first choice, 0, and pressing OK
  // writes that 0 back.
  box->setCurrentIndex(at < 0 ? 0 : at);
  return box;
}

}  // namespace

LimitsDialog::LimitsDialog(Player& player, QWidget* parent) : QDialog(parent), player_(player) {
  setObjectName(QStringLiteral("autolimits"));
  setWindowTitle(QStringLiteral("Autoplay Limits"));
  auto* form = new QFormLayout(this);
  const auto spins = [](int n) { return n == 0 ? QStringLiteral("Unlimited") : QStringLiteral("%1 spins").arg(n); };
  const auto dollars = [](int cents) { return cents == 0 ? QStringLiteral("No limit") : QStringLiteral("$ %1").arg(cents / 100); };
  spins_ = Choices(this, "spins", kSpins, spins, player.autostopspins);
  loss_ = Choices(this, "loss", kAmounts, dollars, player.autostoploss);
  win_ = Choices(this, "win", kAmounts, dollars, player.autostopwin);
  series_ = new QCheckBox(QStringLiteral("Stop when free spins are won"), this);
  series_->setObjectName(QStringLiteral("series"));
  // Any nonzero stored value counts as checked.
  series_->setChecked(player.autostopseries != 0);
  form->addRow(QStringLiteral("Stop after"), spins_);
  form->addRow(QStringLiteral("Stop when the balance has fallen by"), loss_);
  form->addRow(QStringLiteral("Stop after a single win above"), win_);
  form->addRow(series_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void LimitsDialog::Apply() {
  // Every offered spin count fits the 16-bit field.
  player_.autostopspins = static_cast<std::int16_t>(spins_->currentData().toInt());
  player_.autostoploss = loss_->currentData().toInt();
  player_.autostopwin = win_->currentData().toInt();
  // Checked is stored as -1, unchecked as 0.
  player_.autostopseries = series_->isChecked() ? -1 : 0;
}

}  // namespace tavvy

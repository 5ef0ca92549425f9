/*
 * Builds the autoplay limits dialog as a form of four combo boxes and a check box, each preset
 * from the player's record, and writes them back only when OK is pressed. Choices fills each box
 * from a fixed value table: a lambda gives each value its label, and the raw value is stored as
 * item data. Apply reads that data back, so a box can only write a value from its own table. One
 * herald speaks a box's new text when the box changes while it has the focus.
 */
#include "windows/limits_dialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

#include "windows/herald.h"
#include "windows/placement.h"

namespace tavvy {
namespace {

constexpr int kSpins[] = {0, 10, 25, 50, 100, 250, 500};
constexpr int kAmounts[] = {0, 100, 500, 1000, 2500, 5000, 10000};  // cents
constexpr int kMinutes[] = {0, 15, 30, 60, 120};
constexpr int kWidth = 460;

// A stored value missing from the table, say 300 spins, finds no item. The box then falls back to
// its first entry, which is 0 in every table (the no-limit choice), and OK writes that 0 back.
QComboBox* Choices(QWidget* parent, const char* name, const auto& values, const auto& label, int current) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  for (int value : values) box->addItem(label(value), value);
  const int at = box->findData(current);
  box->setCurrentIndex(at < 0 ? 0 : at);
  return box;
}

}  // namespace

LimitsDialog::LimitsDialog(Player& player, QWidget* parent) : QDialog(parent), player_(player) {
  setObjectName(QStringLiteral("autolimits"));
  setWindowTitle(QCoreApplication::translate("AutoLimits", "Autoplay Limits"));
  PaintBlack(*this);
  auto* form = new QFormLayout(this);
  form->setContentsMargins(20, 16, 20, 14);
  form->setVerticalSpacing(10);
  auto* heading = new QLabel(QCoreApplication::translate("AutoLimits", "Autoplay stops by itself when"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(12);
  heading->setFont(bold);
  form->addRow(heading);
  const auto spins = [](int n) {
    return n == 0 ? QCoreApplication::translate("AutoLimits", "Unlimited")
                  : QCoreApplication::translate("AutoLimits", "%1 spins").arg(n);
  };
  const auto dollars = [](int cents) {
    // Whole dollars only: 2500 cents shows as $ 25, because the integer division drops the cents.
    return cents == 0 ? QCoreApplication::translate("AutoLimits", "No limit") : QStringLiteral("$ %1").arg(cents / 100);
  };
  const auto minutes = [](int n) {
    if (n == 0) return QCoreApplication::translate("AutoLimits", "Never");
    if (n < 60) return QCoreApplication::translate("AutoLimits", "%1 minutes").arg(n);
    // 60 gives "1 hour" and 120 gives "2 hours", both through n / 60.
    return (n > 60 ? QCoreApplication::translate("AutoLimits", "%1 hours")
                   : QCoreApplication::translate("AutoLimits", "%1 hour"))
        .arg(n / 60);
  };
  spins_ = Choices(this, "spins", kSpins, spins, player.autostopspins);
  loss_ = Choices(this, "loss", kAmounts, dollars, player.autostoploss);
  win_ = Choices(this, "win", kAmounts, dollars, player.autostopwin);
  reality_ = Choices(this, "reality", kMinutes, minutes, player.realitycheck);
  series_ = new QCheckBox(QCoreApplication::translate("AutoLimits", "Stop when free spins are won"), this);
  series_->setObjectName(QStringLiteral("series"));
  // Any stored value other than kPlayOnSeries reads as checked; Apply writes back only
  // kStopOnSeries or kPlayOnSeries.
  series_->setChecked(player.autostopseries != kPlayOnSeries);
  // The white of the window's text on the check box too.
  series_->setPalette(palette());
  // A value chosen by arrow key is said by the herald: readers say nothing of it.
  auto* herald = new Herald(this);
  const auto row = [form, herald](const QString& label, QComboBox* field) {
    field->setAccessibleName(label);
    form->addRow(label, field);
    // Connected after Choices has already set each box's index, so the preset selections say
    // nothing.
    connect(field, &QComboBox::currentIndexChanged, herald, [herald, field] {
      if (field->hasFocus()) herald->Say(field->currentText());
    });
  };
  row(QCoreApplication::translate("AutoLimits", "Stop after"), spins_);
  row(QCoreApplication::translate("AutoLimits", "Stop when the balance has fallen by"), loss_);
  row(QCoreApplication::translate("AutoLimits", "Stop after a single win above"), win_);
  form->addRow(series_);
  auto* reality = new QLabel(QCoreApplication::translate("AutoLimits", "Reality check"), this);
  reality->setFont(bold);
  form->addRow(reality);
  auto* about = new QLabel(QCoreApplication::translate("AutoLimits", "A notice of how long you have played and your "
                                                                    "result; autoplay waits until you answer it."),
                           this);
  about->setWordWrap(true);
  form->addRow(about);
  row(QCoreApplication::translate("AutoLimits", "Show it every"), reality_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  // Apply runs before accept, so the record already holds the new limits when the dialog reports
  // acceptance; Cancel writes nothing.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setFixedWidth(kWidth);
  // The explanation's lines set its height: the form alone may give it too
  // few where the fonts' pixels round differently (a dense screen).
  const QMargins margins = form->contentsMargins();
  // With the fixed width of 460 and margins of 20 on each side, the explanation is measured for
  // 420 pixels of width.
  about->setMinimumHeight(about->heightForWidth(kWidth - margins.left() - margins.right()));
}

void LimitsDialog::Apply() {
  // The spin and minute tables top out at 500 and 120, so these casts keep the values whole.
  player_.autostopspins = static_cast<std::int16_t>(spins_->currentData().toInt());
  player_.autostoploss = loss_->currentData().toInt();
  player_.autostopwin = win_->currentData().toInt();
  player_.autostopseries = series_->isChecked() ? kStopOnSeries : kPlayOnSeries;
  player_.realitycheck = static_cast<std::int16_t>(reality_->currentData().toInt());
}

}  // namespace tavvy

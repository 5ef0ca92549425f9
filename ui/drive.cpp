// The machine's loop on the wall clock: the wake-up that drives it, the
// player's inputs handed to it, the box a handler waits on, and the exit that
// abandons it.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>

#include "rules/machine.h"
#include "ui/items.h"
#include "ui/mainwindow.h"
#include "windows/notice.h"

namespace tavvy::ui {
namespace {
using C = Ctl;
}

void MainWindow::DriveLoop() {
  clock_.start();
  loop_.clock = [this] { return clock_.elapsed(); };
  loop_.onWakeChanged = [this] { Arm(); };
  // Frames are paced to the millisecond.
  wake_.setTimerType(Qt::PreciseTimer);
  wake_.setSingleShot(true);
  connect(&wake_, &QTimer::timeout, this, [this] {
    if (ShutDown()) return;
    loop_.Run();
    // The options window may have switched the sound meanwhile.
    if (machine_) sound_->ShowOn(machine_->SoundOn());  // a no-op unless it changed
    // ... or the payout level the pay table's return sentence states.
    if (machine_ && !return_->isHidden() && returnPay_ != machine_->p.machinepay) Show({C::btnunloadpays}, true);
    SettleKeyboardFocus();
  });
  loop_.StartTimer(Timer::tmrtick);
}

void MainWindow::Arm() {
  MarkLimits();
  // Once the press has run as far as it goes now, not from inside it.
  if (releaseLate_ && !loop_.Holding() && !loop_.Running() && !loop_.Asking()) {
    releaseLate_ = false;
    ApplyRelease();
  }
  const auto next = loop_.NextWake();
  if (!next || ShutDown()) {
    wake_.stop();
    return;
  }
  wake_.start(static_cast<int>(std::clamp<long long>(*next - clock_.elapsed(), 0, 1'000'000)));
}

// Through the machine, so an input meets the same exit guard wherever it comes from.
void MainWindow::Act(std::function<void()> action) {
  if (machine_) machine_->Fire(std::move(action));
}

void MainWindow::Act(Task handler) {
  if (machine_) machine_->Fire(std::move(handler));
}

bool MainWindow::ShowInformation(const std::string& title, const std::string& text) {
  if (ShutDown()) return true;
  QString body = QString::fromStdString(text);
  body.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Modal to the game's window, but the loop goes on: the handler that asked
  // waits for the answer, nothing else of the game runs meanwhile.
  auto* box = new QMessageBox(QMessageBox::Information, QString::fromStdString(title), body, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Readers say the box's label as it opens: its words once, without the dots.
  if (auto* words = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) words->setAccessibleName(SpokenWords(body));
  connect(box, &QMessageBox::finished, this, &MainWindow::BoxAnswered);
  box->open();
  return false;
}

bool MainWindow::ShowNotice(const std::string& text) {
  if (ShutDown()) return true;
  const QString words = QString::fromStdString(text);
  // A screen reader says it as it opens, as a dialog.
  connect(OpenNotice(*this, words), &QDialog::finished, this, &MainWindow::BoxAnswered);
  return false;
}

void MainWindow::BoxAnswered() {
  if (ShutDown()) return;
  // The keyboard back on the game once the box is gone, where no window manager hands it back.
  QTimer::singleShot(0, this, [this] {
    if (!QApplication::activeWindow() && isVisible()) activateWindow();
  });
  loop_.Answered();
  loop_.Run();
  // The box took the release of the button that opened it.
  if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) ApplyRelease();
  SettleKeyboardFocus();
}

void MainWindow::Exit() {
  // A second exit queued behind the first (a close during QUIT) finds the
  // window down; inside onExit the machine's own state turns it away.
  if (ShutDown()) return;
  if (onExit) onExit();
  Shutdown();
  QCoreApplication::exit(0);
}

bool MainWindow::ShutDown() const { return machine_ && machine_->Down(); }

void MainWindow::Shutdown() {
  if (machine_) machine_->EndExit();
  for (int t = 0; t < kTimers; ++t) loop_.StopTimer(static_cast<Timer>(t));
  wake_.stop();
  if (popup_) popup_->hide();
  hide();
}

}  // namespace tavvy::ui

/*
 * Builds the real-money popup: a fixed 503 by 451 dialog covered by one clickable advertisement
 * picture, with a smaller way-back picture button over it. Clicking the advertisement checks the
 * platform's connection, shows the casino notice and then opens the casino link. The way back,
 * Escape and the close box all end in closeEvent, which runs onReturn through Return at most once.
 * The window recentres on its screen when the program shows it and whenever it is activated, and
 * on show gives the way back keyboard-marked focus.
 */
#include "windows/popup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QShowEvent>

#include "assets/pictures/pictures.h"
#include "windows/picture_widgets.h"
#include "windows/placement.h"

namespace tavvy {

Popup::Popup(std::function<void()> onReturn, about::Web web)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      onReturn_(std::move(onReturn)),
      web_(std::move(web)) {
  setWindowTitle(QCoreApplication::translate("Popup", "Play for Real Money "));
  setFixedSize(503, 451);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* picture = new PictureButton(this, ButtonKind::click);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->SetPicture(QStringLiteral("popup_ad"));
  // Set after setFixedSize, so the advertisement covers the whole client area; it is created
  // before the way back, which as the later sibling stacks above it and gets its clicks.
  picture->setGeometry(rect());
  picture->setToolTip(QCoreApplication::translate(
      "Popup",
      "This link will take you to a safe online Casino where  an SSL certificate protects sensitive information "
      "entered into that site as it travels from the site to a server."));
  picture->click = [this] { Picture1Click(); };
  picture->setAccessibleName(QCoreApplication::translate("Popup", "Play for real money"));
  auto* back = new PictureButton(this, ButtonKind::click);
  back->setObjectName(QStringLiteral("SSCommand2"));
  back->SetPicture(QStringLiteral("SSCommand2"));
  const QSize backSize = PictureSize(QStringLiteral("SSCommand2"));
  // qMax keeps the way back at least 1 by 1 pixel even when PictureSize reports an empty size for
  // its picture.
  back->setGeometry(104, 368, qMax(1, backSize.width()), qMax(1, backSize.height()));
  back->setToolTip(QCoreApplication::translate("Popup", "Return to Wembra-Slots Free  game"));
  back->click = [this] { close(); };
  back->setAccessibleName(QCoreApplication::translate("Popup", "Return to the free game"));
  back_ = back;
}

void Popup::keyPressEvent(QKeyEvent* e) {
  // Escape leaves as the way back does; Enter presses the framed button.
  if (e->key() == Qt::Key_Escape) return (void)close();
  // The cast gives null when the focus is on no PictureButton; Enter then falls through to the
  // base handler.
  auto* button = dynamic_cast<PictureButton*>(focusWidget());
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && button) return button->Press();
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    // Tab moves forward and Backtab back; the newly focused widget is then marked with
    // "keyboardFocus" so it draws its focus frame, and update repaints it at once.
    focusNextPrevChild(e->key() == Qt::Key_Tab);
    if (QWidget* now = focusWidget()) {
      now->setProperty("keyboardFocus", true);
      now->update();
    }
    return;
  }
  QWidget::keyPressEvent(e);
}

void Popup::Picture1Click() {
  const about::Platform& platform = web_.platform;
  // Offline, only the not-connected message is shown: the notice and the link are skipped.
  if (!platform.connected()) return about::NotConnected(platform, this);
  platform.message(this, QMessageBox::Information, QString(), about::CasinoNotice(web_.links));
  about::ExecuteLink(platform, web_.links.casino);
}

void Popup::paintEvent(QPaintEvent*) {
  // Light yellow shows in the thin margin the picture leaves.
  QPainter(this).fillRect(rect(), QColor(255, 255, 192));
}

void Popup::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // Recentring on every activation puts the popup back in the middle even if it was moved while
  // inactive.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) CentreOnScreen(*this);
}

void Popup::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Spontaneous show events come from the window system, such as a restore; only the program's own
  // show recentres here.
  if (!e->spontaneous()) CentreOnScreen(*this);
  // The way back holds the focus, framed, so Enter or a screen reader finds it first.
  back_->setProperty("keyboardFocus", true);
  back_->setFocus(Qt::TabFocusReason);
}

void Popup::closeEvent(QCloseEvent* e) {
  // Return runs onReturn, so each way of closing brings the main window back; accepting lets the
  // close and the delete-on-close go ahead.
  Return();
  e->accept();
}

void Popup::Return() {
  // Guards against a second close event running the callback twice.
  if (returned_) return;
  returned_ = true;
  if (onReturn_) onReturn_();
}

}  // namespace tavvy

/*
 * Builds a fixed-size window that paints one picture over white and holds a single picture button
 * that closes it. Every close, by that button or by the window system, passes through closeEvent
 * into Return, and WA_DeleteOnClose then deletes the widget.
 */
#include "popup.h"

#include <QCloseEvent>
#include <QPainter>

#include "items.h"

namespace tavvy::ui {

Popup::Popup(std::function<void()> onReturn)
    : onReturn_(std::move(onReturn)), picture_(QStringLiteral(":/pictures/popup_ad.png")) {
  setWindowTitle(QStringLiteral("Play for Real Money "));
  setFixedSize(503, 451);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* back = new PictureButton(this, false);
  back->SetPixmap(QPixmap(QStringLiteral(":/pictures/SSCommand2.png")));
  back->setGeometry(104, 368, qMax(1, back->Pixmap().width()), qMax(1, back->Pixmap().height()));
  back->setToolTip(QStringLiteral("RETURN TO GAME"));
  back->click = [this] { close(); };
}

void Popup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawPixmap(0, 0, picture_);
}

void Popup::closeEvent(QCloseEvent* e) {
  Return();
  e->accept();
}

void Popup::Return() {
  // The guard lets onReturn_ run at most once, however many close events arrive.
  if (returned_) return;
  returned_ = true;
  if (onReturn_) onReturn_();
}

}  // namespace tavvy::ui

/*
 * Gives screen readers a hidden one-pixel widget that they treat as a notification, and speaks
 * each message by hiding it, renaming it and showing it again.
 */
#include "windows/herald.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tavvy {
namespace {

QAccessibleInterface* HeraldAccessible(const QString&, QObject* object) {
  if (auto* herald = dynamic_cast<Herald*>(object)) return new QAccessibleWidget(herald, QAccessible::Notification);
  return nullptr;
}

}  // namespace

Herald::Herald(QWidget* parent) : QWidget(parent) {
  // The factory is installed once per process, however many heralds are made.
  static const bool installed = [] {
    QAccessible::installFactory(HeraldAccessible);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("status"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void Herald::Say(const QString& words) {
  // Hidden first so that the show below is a new appearance, even when the words repeat.
  hide();
  setAccessibleName(words);
  show();
}

}  // namespace tavvy

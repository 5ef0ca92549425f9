// The real-money popup `popuptavvy`: shown in place of the main window, and
// every way out of it brings the main window back.
#pragma once

#include <QWidget>
#include <functional>

#include "windows/links.h"

namespace tavvy {

class Popup final : public QWidget {
 public:
  explicit Popup(std::function<void()> onReturn, about::Web web = about::GameWeb());

  // Click of the advertisement: announce the outside casino and open it.
  void Picture1Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Return();
  std::function<void()> onReturn_;
  about::Web web_;
  bool returned_ = false;
  QWidget* back_ = nullptr;
};

}  // namespace tavvy

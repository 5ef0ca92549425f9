// The real-money popup `popuptavvy`: shown in place of the main window, and
// every way out of it brings the main window back.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace tavvy::ui {

class Popup final : public QWidget {
 public:
  explicit Popup(std::function<void()> onReturn);

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Return();
  std::function<void()> onReturn_;
  QPixmap picture_;
  bool returned_ = false;
};

}  // namespace tavvy::ui

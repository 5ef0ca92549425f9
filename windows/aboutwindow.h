// The about window `abouttavvy`: names the game and links to the maker's web
// site and e-mail. Built afresh on every opening and deleted when it closes.
#pragma once

#include <QWidget>

#include "windows/links.h"

namespace tavvy::about {

class AboutWindow final : public QWidget {
 public:
  explicit AboutWindow(Web web);

  // Click handlers of the controls of the same names.
  void cmdwembraClick();
  void cmdfeedbackClick();
  void BtnxitClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void Build();

  Web web_;
};

}  // namespace tavvy::about

// What a screen reader says unasked: readers ignore a new name on a label
// that has no focus, and a combo box's new value chosen by arrow key, but
// speak a notification each time it appears. The herald is one, unseen,
// shown anew for each message.
#pragma once

#include <QString>
#include <QWidget>

namespace tavvy {

class Herald final : public QWidget {
 public:
  explicit Herald(QWidget* parent);
  // Said at once; the same words again are said again.
  void Say(const QString& words);
};

}  // namespace tavvy

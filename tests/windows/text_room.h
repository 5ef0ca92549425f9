// Whether a window's words fit: each label, button and choice shows its text
// whole in the room it has, every control stays inside the widget that holds
// it, and controls side by side keep apart. One check for every window, in
// every language and at every scale.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <set>
#include <utility>

class QWidget;

namespace tavvy::testing {

// The room a control has for its text, and the room the text needs.
struct Room {
  QSize has, needs;
};
// Nothing for a widget without words of its own (a picture, an empty label).
std::optional<Room> RoomOf(QWidget* w);

// Pairs of object names, the lesser first, laid one over the other on purpose.
using LaidOver = std::set<std::pair<QString, QString>>;

struct TextFaults {
  QStringList faults;  // each in words: which control, its text, and what is wrong
  int checked = 0;     // the controls whose text was measured
};
// Every fault of the shown controls in `window`: a text clipped, a control
// outside its holder, two neighbours nearer than `apart` pixels.
TextFaults FindTextFaults(QWidget& window, const LaidOver& laidOver = {}, int apart = 0);

}  // namespace tavvy::testing

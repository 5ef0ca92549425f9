/*
 * Checks, for every shown control of a window, that its text fits, that it stays inside the widget
 * holding it and that it keeps clear of its neighbours. RoomOf chooses, by kind of control, the
 * room it has and the room its text needs. FindTextFaults treats every visible widget as a holder
 * and takes its direct shown children from ShownIn. It compares each child with its room, its
 * holder, the window and every later sibling. Named and Shown make up the words of each fault.
 */
#include "tests/windows/text_room.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace tavvy::testing {
namespace {

// Falls back to the class name, so an unnamed widget still shows up in a fault and can be listed
// in LaidOver; two unnamed widgets of one class then share a name.
QString Named(const QWidget* w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Only labels, buttons and choice boxes give text; any other widget gives an empty string, which
// RoomOf reads as having no words.
QString Shown(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* box = qobject_cast<QComboBox*>(w)) return box->currentText();
  return {};
}

// A button's text beside its indicator, or inside its bevel.
Room ButtonRoom(QAbstractButton* button) {
  // Filled from the button, so the style measures with its real state, font and size.
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  // Any button that is neither a radio button nor a check box is measured as a push button.
  const QStyle::SubElement contents = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                      : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                          : QStyle::SE_PushButtonContents;
  const QRect room = button->style()->subElementRect(contents, &option, button);
  // Qt::TextShowMnemonic measures "&Spin" without its ampersand, as it is drawn.
  return {room.size(), button->fontMetrics().size(Qt::TextShowMnemonic, button->text())};
}

// Apart from each other: the widgets shown directly in `holder`, those a
// reader never sees (the herald) aside.
std::vector<QWidget*> ShownIn(QWidget* holder) {
  std::vector<QWidget*> shown;
  // Only direct children, so each widget is checked once, against its own holder; hidden widgets,
  // windows parented here and mouse-transparent widgets take no part.
  for (QWidget* w : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->isWindow() && !w->testAttribute(Qt::WA_TransparentForMouseEvents)) shown.push_back(w);
  return shown;
}

}  // namespace

std::optional<Room> RoomOf(QWidget* w) {
  // An empty text gives nothing before any kind is tried, so an empty label is never measured.
  if (Shown(w).isEmpty()) return std::nullopt;
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A wrapped label needs its height at its present width, so it can only fail in height; a
    // label of 200x40 whose text wraps to three lines of 18 needs 200x54.
    if (label->wordWrap()) return Room{label->size(), {label->width(), label->heightForWidth(label->width())}};
    // An unwrapped label needs its whole line.
    return Room{label->size(), label->sizeHint()};
  }
  // Check boxes, radio buttons and push buttons all go to ButtonRoom.
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return ButtonRoom(button);
  // A choice box is as wide as its longest choice needs; its height is the style's.
  if (auto* box = qobject_cast<QComboBox*>(w)) return Room{box->size(), {box->sizeHint().width(), 0}};
  return std::nullopt;
}

TextFaults FindTextFaults(QWidget& window, const LaidOver& laidOver, int apart) {
  TextFaults found;
  const auto fault = [&](QWidget* w, const QString& what) {
    found.faults << QStringLiteral("%1 \"%2\": %3").arg(Named(w), Shown(w), what);
  };
  // findChildren is recursive, and the window itself is added, so every widget in it is a holder
  // once.
  QList<QWidget*> holders = window.findChildren<QWidget*>();
  holders << &window;
  for (QWidget* holder : holders) {
    // A hidden holder's children are not shown, so none of them is checked.
    if (!holder->isVisible()) continue;
    const std::vector<QWidget*> shown = ShownIn(holder);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      QWidget* w = shown[i];
      // Only measured controls count towards `checked`; the holder and neighbour checks below
      // apply to every shown child.
      if (const auto room = RoomOf(w)) {
        ++found.checked;
        if (room->needs.width() > room->has.width() || room->needs.height() > room->has.height())
          fault(w, QStringLiteral("needs %1x%2, has %3x%4")
                       .arg(room->needs.width()).arg(room->needs.height())
                       .arg(room->has.width()).arg(room->has.height()));
        // Maps the control's corner to window coordinates, so a control pushed past the window's
        // edge is caught even when its holder reaches beyond it.
        if (!window.rect().contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())))
          fault(w, QStringLiteral("outside the window"));
      }
      // The window's own frames may run into its border; what they hold may not.
      if (holder != &window && !holder->rect().contains(w->geometry()))
        fault(w, QStringLiteral("outside ") + Named(holder));
      // Starts after i, so each pair is compared once.
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        auto pair = std::make_pair(Named(w), Named(shown[j]));
        // Orders the pair lesser first, as LaidOver keeps it, so the children's order does not
        // matter.
        if (pair.first > pair.second) std::swap(pair.first, pair.second);
        if (laidOver.contains(pair)) continue;
        // Growing w by `apart` on every side means neighbours need at least `apart` free pixels
        // between them: with apart 4, w ending at x 99 meets a neighbour starting at 103 but not
        // one at 104.
        if (w->geometry().marginsAdded(QMargins(apart, apart, apart, apart)).intersects(shown[j]->geometry()))
          fault(w, QStringLiteral("meets ") + Named(shown[j]));
      }
    }
  }
  return found;
}

}  // namespace tavvy::testing

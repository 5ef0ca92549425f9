// Where every control of the main window stands and how it starts: one table,
// read once when the window is built.
#pragma once

#include <QtGlobal>
#include <vector>

#include "rules/controls.h"

namespace tavvy::ui {

enum class Kind {
  Label,        // transparent text of a fixed size
  AutoLabel,    // transparent text that grows rightwards from its left edge
  FitLabel,     // transparent text in a room of fixed width, one line of its font
                // tall: a text too long for the room is drawn in a smaller font
  Image,        // lightweight picture, unscaled
  StretchImage, // lightweight picture scaled to its size
  Box,          // windowed picture box, optionally filled
  HoldButton,   // picture button: acts on mouse-down, hides while held
  ClickButton,  // picture button: acts on click
  Line,         // line segment drawn over the lightweight layer
  Command,      // the hidden standard push button
  Message,      // raised 3-D panel with a caption
};

enum class Face { None, Window, Times14, Times9, Times15, Comic27, Comic14, Comic20 };

inline constexpr ControlRef kTopLevel{Ctl::Count_, 0};

struct ControlRow {
  ControlRef ref;
  Kind kind;
  ControlRef parent;
  int x, y, w, h;          // twips, relative to the parent
  const char* picture;     // ":/pictures/<picture>.png"; empty for none
  Face face;
  Rgb colour;              // text colour, or the fill of a filled box
  bool filled;             // box painted with `colour` under its picture
  const char* tooltip;     // English, shown in context "Tooltips"
  bool visible;            // at start
};

// The race's start line, drawn in the system's menu colour.
inline constexpr Segment kStartLine{2520, 680, 2520, 6400};

// In stacking order, bottom first, each control after its parent.
const std::vector<ControlRow>& Layout();

// What a screen reader says for a button, in English (said in the player's
// language through context "Controls"); null for controls that are no buttons.
const char* AccessibleName(ControlRef c);

// The sound switch beside MENU, in designed pixels.
inline constexpr int kSoundSwitch[] = {92, 440, 24, 24};
// The machine's return, stated where the panel stands, hidden by the pay table.
inline constexpr int kReturnStatement[] = {30, 500, 738, 60};
// Above the side menu, adjoining it: LAST GAMES, AUTO LIMITS and STATISTICS.
inline constexpr int kMoreMenu[] = {0, 141, 121, 122};
// Its entries, top down: the picture, the name screen readers say (context
// "Controls") and the top within the menu.
struct MenuEntry {
  const char* picture;
  const char* name;
  int top;
};
inline constexpr MenuEntry kMenuEntries[] = {{"lastgames", QT_TRANSLATE_NOOP("Controls", "Last games"), 4},
                                             {"autolimits", QT_TRANSLATE_NOOP("Controls", "Autoplay limits"), 42},
                                             {"statistics", QT_TRANSLATE_NOOP("Controls", "Statistics"), 80}};

}  // namespace tavvy::ui

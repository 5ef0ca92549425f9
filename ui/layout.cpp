/*
 * Builds the one table of every main-window control and looks up the names screen readers say for
 * its buttons. Build pushes rows in stacking order, bottom first: the text meters and lightweight
 * pictures, then the windowed boxes, reels, menu, panel and buttons. A row naming a parent must
 * come after that parent's row, since MainWindow::Build looks the parent's widget up as it creates
 * each row. Layout builds the table on its first call and hands back the same vector after that.
 * AccessibleName searches a fixed list and returns null for any control it does not list.
 */
#include "ui/layout.h"

#include <QCoreApplication>
#include <array>

#include "rules/tables.h"

namespace tavvy::ui {
namespace {

using C = Ctl;
using K = Kind;
using F = Face;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kOrange{255, 128, 0};

// A row with no font face, black colour and no fill; a caller that wants a filled box sets
// `filled` on the returned row.
ControlRow Row(ControlRef ref, Kind kind, ControlRef parent, int x, int y, int w, int h,
               const char* picture = "", const char* tooltip = "", bool visible = true) {
  return {ref, kind, parent, x, y, w, h, picture, F::None, kBlack, false, tooltip, visible};
}

// A text row: always on the window itself, with no picture and no tooltip.
ControlRow Text(ControlRef ref, Kind kind, int x, int y, int w, int h, Face face, Rgb colour,
                bool visible = true) {
  return {ref, kind, kTopLevel, x, y, w, h, "", face, colour, false, "", visible};
}

// Line markers: two columns beside the reels, one marker per row.
constexpr std::array<int, 13> kMarkerRows{630, 1080, 1530, 1980, 2445, 2895, 3345,
                                          3810, 4260, 4695, 5160, 5610, 6060};
// For each marker row, the left column's marker index; across the 13 rows it holds each of 1 to 13
// once.
constexpr std::array<int, 13> kLeftMarkers{4, 6, 2, 12, 8, 10, 1, 11, 9, 13, 3, 7, 5};
// The right column's indices: each of 14 to 26 once, so the two columns together name markers 1 to
// 26, the range MainWindow tracks the pointer over.
constexpr std::array<int, 13> kRightMarkers{25, 14, 18, 15, 22, 21, 26, 20, 23, 17, 16, 19, 24};

// Row r gets a left marker at x 540, 405 tall, and a right marker at x 11160, 420 tall; only
// marker 24 stands at 11175. For example, r 0 gives lin 4 at (540, 630) and lin 25 at (11160,
// 630).
void AddMarkers(std::vector<ControlRow>& rows) {
  for (int r = 0; r < 13; ++r) {
    rows.push_back(Row({C::lin, kLeftMarkers[r]}, K::Image, kTopLevel, 540, kMarkerRows[r], 390, 405));
    const int k = kRightMarkers[r];
    rows.push_back(Row({C::lin, k}, K::Image, kTopLevel, k == 24 ? 11175 : 11160, kMarkerRows[r], 390, 420));
  }
}

// Indexed by reel number 1 to 5; entry 0 is never read.
constexpr std::array<int, 6> kReelX{0, 1010, 3030, 5050, 7090, 9130};
// Picture names per reel, indexed like kReelX; entry 0 is never read.
constexpr std::array<const char*, 6> kStrips{"", "strips/reel1", "strips/reel2", "strips/reel3",
                                             "strips/reel4", "strips/reel5"};

// Each reel window holds its strip and, above it, the three cells that cover
// its symbols, numbered as the machine numbers its window cells.
void AddReels(std::vector<ControlRow>& rows) {
  for (int r = 1; r <= 5; ++r) {
    // The window box is the parent of the strip and the cells, so it must be pushed before them.
    ControlRow window = Row({C::Picture, r}, K::Box, kTopLevel, kReelX[r], 720, 1896, 5644);
    // Row gave it black as its colour, so the window is filled black under its picture.
    window.filled = true;
    rows.push_back(window);
    // The strip sits at x 0 in its window, except reel 4's at 45. Its height, 54375, is 29 cells
    // of 1875.
    rows.push_back(Row({C::reel, r}, K::Image, {C::Picture, r}, r == 4 ? 45 : 0, 0, 1875, 54375, kStrips[r]));
    for (int row = 0; row < 3; ++row) {
      const int cell = CellOf(r, row + 1);
      // Cells 1875 square stacked down the window at y 0, 1875 and 3750, all hidden at start.
      rows.push_back(Row({C::flasher, cell}, K::Box, {C::Picture, r}, 0, 1875 * row, 1875, 1875, "", "", false));
    }
  }
}

// A button's place and pictures without parent or start visibility; AddButtons supplies those for
// a whole table.
struct ButtonRow {
  ControlRef ref;
  Kind kind;
  int x, y, w, h;
  const char* picture;
  const char* tooltip;
};

// The panel box, parent of the panel buttons and of the gamble-your-win button.
constexpr ControlRef kPanel{C::panfreespin, 0};

// QT_TRANSLATE_NOOP only marks each tooltip for the translation tools; the table keeps the English
// text.
constexpr std::array<ButtonRow, 13> kPanelButtons{{
    {{C::coinsin}, K::HoldButton, 90, 170, 1425, 1125, "buttons/coinsin",
     QT_TRANSLATE_NOOP("Tooltips", "Insert Coins")},
    {{C::betperline, 1}, K::HoldButton, 1720, 20, 1395, 690, "buttons/betperline1",
     QT_TRANSLATE_NOOP("Tooltips", "Coins Bet per Line")},
    {{C::betperline, 2}, K::HoldButton, 3100, 20, 1365, 690, "buttons/betperline2",
     QT_TRANSLATE_NOOP("Tooltips", "Bet 2 coins per Line")},
    {{C::betperline, 3}, K::HoldButton, 4520, 20, 1320, 690, "buttons/betperline3",
     QT_TRANSLATE_NOOP("Tooltips", "Bet 5 coins per Line")},
    {{C::betperline, 4}, K::HoldButton, 5900, 20, 1320, 690, "buttons/betperline4",
     QT_TRANSLATE_NOOP("Tooltips", "Bet 10 coins per Line")},
    {{C::betperline, 5}, K::HoldButton, 7280, 20, 1350, 705, "buttons/betperline5",
     QT_TRANSLATE_NOOP("Tooltips", "Bet 20 coins per Line")},
    {{C::autoplayon}, K::HoldButton, 8640, 20, 1440, 690, "buttons/autoplayon",
     QT_TRANSLATE_NOOP("Tooltips", "Play in Auto Mode")},
    {{C::paylines, 1}, K::HoldButton, 1520, 740, 1485, 765, "buttons/paylines1",
     QT_TRANSLATE_NOOP("Tooltips", "Play 1 Line")},
    {{C::paylines, 2}, K::HoldButton, 2980, 740, 1440, 765, "buttons/paylines2",
     QT_TRANSLATE_NOOP("Tooltips", "Play 5 Lines")},
    {{C::paylines, 3}, K::HoldButton, 4460, 750, 1380, 750, "buttons/paylines3",
     QT_TRANSLATE_NOOP("Tooltips", "Play 10 Lines")},
    {{C::paylines, 4}, K::HoldButton, 5880, 750, 1425, 765, "buttons/paylines4",
     QT_TRANSLATE_NOOP("Tooltips", "Play 15 Lines")},
    {{C::paylines, 5}, K::HoldButton, 7350, 740, 1425, 765, "buttons/paylines5",
     QT_TRANSLATE_NOOP("Tooltips", "Play 25 Lines")},
    {{C::btnopenmenu}, K::HoldButton, 8790, 750, 1515, 765, "buttons/btnopenmenu",
     QT_TRANSLATE_NOOP("Tooltips", "Change Screen,Payout%,Sound ETC.")},
}};

// Children of the menu box, stacked down it at y 135, 720, 1320 and 1890, with no tooltips.
constexpr std::array<ButtonRow, 4> kMenuButtons{{
    {{C::about}, K::ClickButton, 80, 135, 1605, 570, "about", ""},
    {{C::mnuviewpaytable}, K::ClickButton, 80, 720, 1605, 570, "mnuviewpaytable", ""},
    {{C::viewpaylines}, K::ClickButton, 80, 1320, 1605, 570, "viewpaylines", ""},
    {{C::xit}, K::ClickButton, 80, 1890, 1605, 570, "xit", ""},
}};

// Hidden at start; suit bets stand left to right as hearts, diamonds, spades, clubs (indices 1, 3,
// 4, 2).
constexpr std::array<ButtonRow, 7> kGambleButtons{{
    {{C::betred}, K::ClickButton, 1200, 3600, 3510, 765, "betred",
     QT_TRANSLATE_NOOP("Tooltips", "Bet on RED..Pay 2 :1")},
    {{C::betblack}, K::ClickButton, 7200, 3600, 3510, 765, "betblack", ""},
    {{C::suitbet, 1}, K::ClickButton, 1200, 4425, 1485, 885, "suitbet1",
     QT_TRANSLATE_NOOP("Tooltips", "Bet on HEART SUIT..Pay 4 :1")},
    {{C::suitbet, 3}, K::ClickButton, 3220, 4440, 1485, 885, "suitbet3",
     QT_TRANSLATE_NOOP("Tooltips", "Bet on DIAMOND SUIT..Pay 4 :1")},
    {{C::suitbet, 4}, K::ClickButton, 7200, 4425, 1485, 885, "suitbet4",
     QT_TRANSLATE_NOOP("Tooltips", "Bet on SPADE SUIT..Pay 4 :1")},
    {{C::suitbet, 2}, K::ClickButton, 9200, 4425, 1485, 885, "suitbet2",
     QT_TRANSLATE_NOOP("Tooltips", "Bet on CLUB SUIT..Pay 4 :1")},
    {{C::cancelbet}, K::ClickButton, 4960, 4425, 2010, 885, "cancelbet", ""},
}};

// Pushes the entries in table order, all with the same parent and start visibility.
template <std::size_t N>
void AddButtons(std::vector<ControlRow>& rows, const std::array<ButtonRow, N>& buttons, ControlRef parent,
                bool visible) {
  for (const ButtonRow& b : buttons)
    rows.push_back(Row(b.ref, b.kind, parent, b.x, b.y, b.w, b.h, b.picture, b.tooltip, visible));
}

// Indexed by history picture 1 to 5; entry 0 is never read.
constexpr std::array<int, 6> kHistoryX{0, 5460, 5890, 6330, 6760, 7200};

std::vector<ControlRow> Build() {
  std::vector<ControlRow> rows;
  // The lightweight layer.
  rows.push_back(Text({C::panelbank}, K::AutoLabel, 1750, 165, 0, 0, F::Times14, kWhite));
  // The credit in dollars stops short of the LINES caption painted at x 252.
  rows.push_back(Text({C::Lblcredit}, K::FitLabel, 3000, 255, 720, 0, F::Times9, kWhite));
  // The remaining meters grow rightwards from these left edges, since AutoLabel rows get no size.
  rows.push_back(Text({C::lbllines}, K::AutoLabel, 4800, 165, 0, 0, F::Times15, kWhite));
  rows.push_back(Text({C::lbltotallast}, K::AutoLabel, 7500, 165, 0, 0, F::Times15, kWhite));
  rows.push_back(Text({C::labwin}, K::AutoLabel, 9345, 195, 0, 0, F::Times15, kWhite));
  rows.push_back(Text({C::lblwin}, K::AutoLabel, 10305, 195, 0, 0, F::Times15, kWhite));
  // The three jackpot meters along y 6700, in black, blue and white.
  rows.push_back(Text({C::lblgrand}, K::AutoLabel, 3300, 6700, 0, 0, F::Times14, kBlack));
  rows.push_back(Text({C::lblmajor}, K::AutoLabel, 6350, 6700, 0, 0, F::Times14, {0, 0, 255}));
  rows.push_back(Text({C::lblminor}, K::AutoLabel, 9495, 6705, 0, 0, F::Times14, kWhite));
  AddMarkers(rows);
  // Six line segments with no geometry, hidden; their ends are given later through
  // MainWindow::SetLine.
  for (int i = 1; i <= 6; ++i)
    rows.push_back(Row({C::Lineflash, i}, K::Line, kTopLevel, 0, 0, 0, 0, "", "", false));
  rows.push_back(Row({C::freespinslab}, K::Image, kTopLevel, 1740, 7320, 6885, 1065, "freespinslab", "", false));
  rows.push_back(Row({C::spinscomplete}, K::Image, kTopLevel, 1800, 7200, 6870, 1065, "spinscomplete", "", false));
  rows.push_back(Text({C::spinsleft}, K::AutoLabel, 8600, 7350, 0, 0, F::Comic27, {255, 0, 0}, false));
  // Scaled to its size over the reel area; it has no picture at start.
  rows.push_back(Row({C::jackpotframe}, K::StretchImage, kTopLevel, 950, 675, 10125, 5800, "", "", false));
  rows.push_back(Row({C::piccardholder}, K::Image, kTopLevel, 4780, 950, 2355, 3405));
  rows.push_back(Row({C::gamblewin}, K::StretchImage, kTopLevel, 7200, 1080, 3450, 1440, "gamblewin", "", false));
  for (int i = 1; i <= 5; ++i)
    rows.push_back(Row({C::historypic, i}, K::Image, kTopLevel, kHistoryX[i], 5505, 420, 420, "", "", false));
  // The gamble texts, hidden until the gamble screen shows them.
  rows.push_back(Text({C::risklab}, K::Label, 1320, 2280, 3135, 615, F::Comic20, {255, 255, 0}, false));
  rows.push_back(Text({C::lblsuit}, K::Label, 7440, 3000, 3495, 495, F::Comic14, kOrange, false));
  rows.push_back(Text({C::lblblackred}, K::Label, 1320, 3000, 3375, 495, F::Comic14, kOrange, false));
  // Its segment is set in MainWindow::Build from kStartLine, and it is drawn 4 wide where other
  // lines are 10.
  rows.push_back(Row({C::Line1}, K::Line, kTopLevel, 0, 0, 0, 0, "", "", false));
  rows.push_back(Row({C::winner}, K::Image, kTopLevel, 9750, 4630, 1290, 495, "winner", "", false));
  // The windowed layer.
  for (int i = 0; i <= 10; ++i)
    rows.push_back(Row({C::horse, i}, K::Box, kTopLevel, 0, 0, 900, 510, "", "", false));  // a race frame
  // Windowed, so the reels stand above every lightweight row pushed before them.
  AddReels(rows);
  // The side menu box, hidden at start; its buttons follow it as its children.
  ControlRow menu = Row({C::menupic}, K::Box, kTopLevel, 0, 3950, 1815, 2655, "", "", false);
  menu.filled = true;  // the system's menu-text colour
  rows.push_back(menu);
  // Marked visible, but they show only while their hidden parent does.
  AddButtons(rows, kMenuButtons, {C::menupic}, true);
  rows.push_back(Row({C::takewin}, K::ClickButton, kTopLevel, 9720, 7365, 1845, 630, "takewin", "", false));
  rows.push_back(Row({C::Btnreturn2game}, K::ClickButton, kTopLevel, 360, 7500, 11295, 885, "Btnreturn2game",
                     QT_TRANSLATE_NOOP("Tooltips", "RETURN TO GAME"), false));
  // The scene's width, 798: its 800-pixel picture is cut as the background is.
  rows.push_back(Row(kPanel, K::Box, kTopLevel, 0, 7340, 11970, 1620, "panel",
                     QT_TRANSLATE_NOOP("Tooltips", "For ease  use SPACE BAR to spin reels")));
  // After the panel, so each of these buttons stands over it and finds its parent already created.
  AddButtons(rows, kPanelButtons, kPanel, true);
  // A child of AUTO ON placed at (0, 0) with AUTO ON's size, so it covers that button exactly;
  // AUTO ON was pushed just above, as the parent lookup requires.
  rows.push_back(Row({C::autoplayoff}, K::HoldButton, {C::autoplayon}, 0, 0, 1440, 690, "buttons/autoplayoff",
                     QT_TRANSLATE_NOOP("Tooltips", "Turn Auto Mode OFF"), false));
  rows.push_back(Row({C::doublebutton}, K::HoldButton, kPanel, 10320, 160, 1470, 1140, "buttons/doublebutton",
                     QT_TRANSLATE_NOOP("Tooltips", "Gamble your Win")));
  rows.push_back(Row({C::btnmenu}, K::ClickButton, kTopLevel, 200, 6600, 1080, 345, "btnmenu",
                     QT_TRANSLATE_NOOP("Tooltips", "Pay Table, Paylines, About")));
  rows.push_back(Row({C::btnquit}, K::ClickButton, kTopLevel, 10800, 6600, 1095, 375, "btnquit"));
  rows.push_back(Row({C::btnunloadpays}, K::ClickButton, kTopLevel, 9000, 1000, 1770, 645, "btnunloadpays", "", false));
  // The gamble buttons stand on the window itself, hidden at start.
  AddButtons(rows, kGambleButtons, kTopLevel, false);
  // Raised message panel with a caption, hidden at start.
  ControlRow message = Text({C::pannomoney}, K::Message, 2640, 2760, 6885, 2220, F::Comic20, kBlack, false);
  rows.push_back(message);
  // The hidden standard push button; MainWindow makes its click start a spin.
  rows.push_back(Row({C::btnstartall}, K::Command, kTopLevel, 105, 4000, 435, 540, "", "", false));
  return rows;
}

}  // namespace

// The static local is built once, on the first call, and the returned reference stays valid for
// the rest of the program.
const std::vector<ControlRow>& Layout() {
  static const std::vector<ControlRow> rows = Build();
  return rows;
}

// A linear search over a fixed list: the first entry whose ref equals `c` gives the name.
const char* AccessibleName(ControlRef c) {
  struct Name {
    ControlRef ref;
    const char* name;
  };
  // Pictures, markers, reels and other controls absent here get no name.
  static constexpr Name kNames[] = {
      {{C::coinsin}, QT_TRANSLATE_NOOP("Controls", "Insert credit")},
      {{C::betperline, 1}, QT_TRANSLATE_NOOP("Controls", "Bet 1 coin per line")},
      {{C::betperline, 2}, QT_TRANSLATE_NOOP("Controls", "Bet 2 coins per line")},
      {{C::betperline, 3}, QT_TRANSLATE_NOOP("Controls", "Bet 5 coins per line")},
      {{C::betperline, 4}, QT_TRANSLATE_NOOP("Controls", "Bet 10 coins per line")},
      {{C::betperline, 5}, QT_TRANSLATE_NOOP("Controls", "Bet 20 coins per line")},
      {{C::autoplayon}, QT_TRANSLATE_NOOP("Controls", "Autoplay on")},
      {{C::autoplayoff}, QT_TRANSLATE_NOOP("Controls", "Autoplay off")},
      {{C::paylines, 1}, QT_TRANSLATE_NOOP("Controls", "Play 1 line")},
      {{C::paylines, 2}, QT_TRANSLATE_NOOP("Controls", "Play 5 lines")},
      {{C::paylines, 3}, QT_TRANSLATE_NOOP("Controls", "Play 10 lines")},
      {{C::paylines, 4}, QT_TRANSLATE_NOOP("Controls", "Play 15 lines")},
      {{C::paylines, 5}, QT_TRANSLATE_NOOP("Controls", "Play 25 lines")},
      {{C::btnopenmenu}, QT_TRANSLATE_NOOP("Controls", "Options")},
      {{C::doublebutton}, QT_TRANSLATE_NOOP("Controls", "Gamble")},
      {{C::takewin}, QT_TRANSLATE_NOOP("Controls", "Take win")},
      {{C::btnmenu}, QT_TRANSLATE_NOOP("Controls", "Menu")},
      {{C::about}, QT_TRANSLATE_NOOP("Controls", "About")},
      {{C::mnuviewpaytable}, QT_TRANSLATE_NOOP("Controls", "Pay table")},
      {{C::viewpaylines}, QT_TRANSLATE_NOOP("Controls", "Paylines")},
      {{C::xit}, QT_TRANSLATE_NOOP("Controls", "Exit")},
      {{C::btnquit}, QT_TRANSLATE_NOOP("Controls", "Quit")},
      {{C::Btnreturn2game}, QT_TRANSLATE_NOOP("Controls", "Return to game")},
      {{C::btnunloadpays}, QT_TRANSLATE_NOOP("Controls", "Exit pays")},
      {{C::betred}, QT_TRANSLATE_NOOP("Controls", "Bet on red")},
      {{C::betblack}, QT_TRANSLATE_NOOP("Controls", "Bet on black")},
      {{C::suitbet, 1}, QT_TRANSLATE_NOOP("Controls", "Bet on hearts")},
      {{C::suitbet, 2}, QT_TRANSLATE_NOOP("Controls", "Bet on clubs")},
      {{C::suitbet, 3}, QT_TRANSLATE_NOOP("Controls", "Bet on diamonds")},
      {{C::suitbet, 4}, QT_TRANSLATE_NOOP("Controls", "Bet on spades")},
      {{C::cancelbet}, QT_TRANSLATE_NOOP("Controls", "Take win")},
      // The meters, whose captions are painted on the panel.
      {{C::panelbank}, QT_TRANSLATE_NOOP("Controls", "Credit")},
      {{C::Lblcredit}, QT_TRANSLATE_NOOP("Controls", "Credit in money")},
      {{C::lbllines}, QT_TRANSLATE_NOOP("Controls", "Lines")},
      {{C::lbltotallast}, QT_TRANSLATE_NOOP("Controls", "Total bet")},
      {{C::labwin}, QT_TRANSLATE_NOOP("Controls", "Win")},
      {{C::lblwin}, QT_TRANSLATE_NOOP("Controls", "Win in money")},
      {{C::lblgrand}, QT_TRANSLATE_NOOP("Controls", "Grand jackpot")},
      {{C::lblmajor}, QT_TRANSLATE_NOOP("Controls", "Major jackpot")},
      {{C::lblminor}, QT_TRANSLATE_NOOP("Controls", "Minor jackpot")},
  };
  for (const Name& n : kNames)
    if (n.ref == c) return n.name;
  // No entry for `c`: the caller gets null.
  return nullptr;
}

}  // namespace tavvy::ui

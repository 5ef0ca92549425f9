/*
 * Tables the main window's controls and timers in enum order. kControls gives each Ctl its window
 * name and index range, and kTimerNames and kIntervals give each Timer its name and default
 * interval. The lookups index these tables by the enum's value, so their order must follow Ctl and
 * Timer exactly. Controls::ShowAll and EnableAll walk a control family's index range through the
 * virtual Show and Enable.
 */
#include "rules/controls.h"

#include <array>

namespace tavvy {
namespace {

struct ControlInfo {
  std::string_view name;
  IndexRange indexes;
};

// First and last both 0 marks a single control, addressed at index 0.
constexpr IndexRange kSingle{0, 0};

// Entries must stay in Ctl's order, since IndexesOf and ControlName index by the enum's value;
// horse is the one family starting at 0.
constexpr std::array<ControlInfo, kControlKinds> kControls{{
    {"panelbank", kSingle}, {"Lblcredit", kSingle}, {"lbllines", kSingle},
    {"lbltotallast", kSingle}, {"labwin", kSingle}, {"lblwin", kSingle},
    {"lblgrand", kSingle}, {"lblmajor", kSingle}, {"lblminor", kSingle},
    {"Picture", {1, 5}}, {"reel", {1, 5}}, {"flasher", {1, 15}}, {"lin", {1, 26}},
    {"Lineflash", {1, 6}},
    {"panfreespin", kSingle}, {"coinsin", kSingle}, {"betperline", {1, 5}},
    {"paylines", {1, 5}}, {"autoplayon", kSingle}, {"autoplayoff", kSingle},
    {"btnopenmenu", kSingle}, {"doublebutton", kSingle},
    {"freespinslab", kSingle}, {"spinscomplete", kSingle}, {"spinsleft", kSingle},
    {"takewin", kSingle},
    {"btnmenu", kSingle}, {"menupic", kSingle}, {"about", kSingle},
    {"mnuviewpaytable", kSingle}, {"viewpaylines", kSingle}, {"xit", kSingle},
    {"btnquit", kSingle},
    {"jackpotframe", kSingle}, {"Btnreturn2game", kSingle}, {"btnunloadpays", kSingle},
    {"betred", kSingle}, {"betblack", kSingle}, {"suitbet", {1, 4}}, {"cancelbet", kSingle},
    {"lblblackred", kSingle}, {"lblsuit", kSingle}, {"risklab", kSingle},
    {"gamblewin", kSingle}, {"piccardholder", kSingle}, {"historypic", {1, 5}},
    {"horse", {0, 10}}, {"Line1", kSingle}, {"winner", kSingle},
    {"pannomoney", kSingle}, {"btnstartall", kSingle},
}};

constexpr std::array<std::string_view, kTimers> kTimerNames{
    "tmrtick", "tmrautospin", "Timerwincounter", "Timerrespin", "tmrdice", "tmrchariot",
    "tmrbell", "tmrdecidejackpot", "tmrflashwinner", "tmrlineflash", "Timerscatters"};

// Milliseconds, in kTimerNames' order: tmrtick 50, tmrautospin 800.
constexpr std::array<int, kTimers> kIntervals{50, 800, 50, 200, 200, 600, 100, 100, 100, 100, 100};

}  // namespace

IndexRange IndexesOf(Ctl id) { return kControls[static_cast<int>(id)].indexes; }

// Anything not listed, autoplayoff and the gamble controls among them, starts hidden.
bool VisibleAtStart(Ctl id) {
  switch (id) {
    case Ctl::panelbank: case Ctl::Lblcredit: case Ctl::lbllines: case Ctl::lbltotallast:
    case Ctl::labwin: case Ctl::lblwin: case Ctl::lblgrand: case Ctl::lblmajor: case Ctl::lblminor:
    case Ctl::Picture: case Ctl::reel: case Ctl::lin:
    case Ctl::panfreespin: case Ctl::coinsin: case Ctl::betperline: case Ctl::paylines:
    case Ctl::autoplayon: case Ctl::btnopenmenu: case Ctl::doublebutton:
    case Ctl::btnmenu: case Ctl::btnquit: case Ctl::piccardholder:
    // shown inside the side menu, which itself starts hidden
    case Ctl::about: case Ctl::mnuviewpaytable: case Ctl::viewpaylines: case Ctl::xit:
      return true;
    default:
      return false;
  }
}
std::string_view ControlName(Ctl id) { return kControls[static_cast<int>(id)].name; }

// Only families with a last index above 0 get the suffix: {flasher, 7} gives "flasher(7)", {horse,
// 0} gives "horse(0)", and a single control gives its bare name.
std::string ControlLabel(ControlRef c) {
  std::string label(ControlName(c.id));
  if (IndexesOf(c.id).last > 0) label += "(" + std::to_string(c.index) + ")";
  return label;
}

std::string_view TimerName(Timer t) { return kTimerNames[static_cast<int>(t)]; }
int DefaultInterval(Timer t) { return kIntervals[static_cast<int>(t)]; }

void Controls::ShowAll(Ctl id, bool visible) {
  const auto range = IndexesOf(id);
  // A family starting at 0 with more members starts at 1, so horse walks 1..10 and leaves horse(0)
  // as it is; a single control walks only index 0.
  for (int i = range.first == 0 && range.last > 0 ? 1 : range.first; i <= range.last; ++i)
    Show({id, i}, visible);
}

void Controls::EnableAll(Ctl id, bool enabled) {
  const auto range = IndexesOf(id);
  // Uses the same starting rule as ShowAll, so horse(0) is never enabled or disabled here.
  for (int i = range.first == 0 && range.last > 0 ? 1 : range.first; i <= range.last; ++i)
    Enable({id, i}, enabled);
}

}  // namespace tavvy

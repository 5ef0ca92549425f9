// The side menu and the OPTIONS button: the ways out of play.
#include "rules/machine.h"

namespace tavvy {
namespace {
using C = Ctl;
}

// Runs on every pointer move over MENU, so it repeats while the pointer rests there.
void Machine::OpenSideMenu() {
  const Turn turn(*this);
  if (!May(Input::SideMenu)) return;
  if (m.freespinmode == kSeriesInPlay || m.autoplaying == kAutoplayOn) return;
  if (ui_.Visible({C::jackpotframe})) return;
  ui_.Enable({C::doublebutton}, false);
  ui_.Show({C::menupic}, true);
}

void Machine::CloseSideMenu() { ui_.Show({C::menupic}, false); }

void Machine::AboutClick() {
  const Turn turn(*this);
  if (m.freespinmode == kSeriesInPlay || !May(Input::About)) return;
  Play(Clip::RESOURCE_ID_128);
  ui_.ShowWindow(Window::abouttavvy, true);
  ui_.Show({C::menupic}, false);
}

void Machine::BtnopenmenuDown() {
  const Turn turn(*this);
  if (m.freespinmode == kSeriesInPlay || !May(Input::Options)) return;
  ui_.Show({C::btnopenmenu}, false);
  ui_.ShowWindow(Window::tavvyoptions, true);
}

}  // namespace tavvy

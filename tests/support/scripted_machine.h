// A machine on the fakes with scripted draws, its parts by name: what the
// rules' rig and the players' whole game both start from.
#pragma once

#include "sim/fake_machine.h"

namespace tavvy::testing {

struct ScriptedMachine {
  ScriptedRandom random;
  FakeMachine fake{random};
  FakeControls& ui = fake.ui;
  FakeSound& sound = fake.sound;
  FakeMusic& music = fake.music;
  Machine& machine = fake.machine;
};

}  // namespace tavvy::testing

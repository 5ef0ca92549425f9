// A machine on the fake controls, its timers ticking its own handlers: what
// the tests, the tools and the replays that play the machine all start from.
#pragma once

#include "rules/machine.h"
#include "sim/fake_controls.h"

namespace tavvy::testing {

struct FakeMachine {
  explicit FakeMachine(RandomSource& random) : machine(ui, sound, music, random) {}
  FakeMachine(const FakeMachine&) = delete;
  FakeMachine& operator=(const FakeMachine&) = delete;

  FakeControls ui;
  FakeSound sound;
  FakeMusic music;
  Machine machine;
};

}  // namespace tavvy::testing

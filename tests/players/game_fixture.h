// A whole game on fakes: the machine, its window, sound, music, store and scratch file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "players/lifecycle.h"
#include "tests/players/memory_store.h"
#include "tests/support/scripted_machine.h"

namespace tavvy::testing {

class FakeScratch : public ScratchMusic {
 public:
  void CreateDirectory() override { log.push_back("mkdir"); }
  void WriteFile() override { log.push_back("write"); }
  void DeleteFile() override { log.push_back("delete"); }
  void RemoveDirectory() override { log.push_back("rmdir"); }
  std::vector<std::string> log;
};

struct Game : ScriptedMachine {
  MemoryStore store;
  FakeScratch scratch;
  GameContext context{machine, machine.Ui(), sound, music, store, scratch};
};

}  // namespace tavvy::testing

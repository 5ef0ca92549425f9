// An in-memory settings store that remembers the order of its writes.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "players/store.h"

namespace tavvy::testing {

class MemoryStore : public SettingsStore {
 public:
  std::string Get(const std::string& application, const std::string& section,
                  const std::string& key) override {
    const auto found = values.find({application, section, key});
    return found == values.end() ? std::string() : found->second;
  }
  void Set(const std::string& application, const std::string& section, const std::string& key,
           const std::string& text) override {
    values[{application, section, key}] = text;
    writes.push_back(application + "/" + section + "/" + key);
  }
  void Flush() override { ++flushes; }

  // Seeds slot 1, as a previous run would have left it.
  void Seed(const std::string& key, const std::string& text, const std::string& section = "player1") {
    const bool pool = key == "grand" || key == "major" || key == "minor";
    values[{pool ? "allslot" : "vestrill", section, key}] = text;
  }

  std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
  std::vector<std::string> writes;  // "vestrill/player1/bank"
  int flushes = 0;
};

}  // namespace tavvy::testing

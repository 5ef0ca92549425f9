// The per-user settings store: texts by application, section and key.
#pragma once

#include <string>

namespace tavvy {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or the empty text when the key is absent.
  virtual std::string Get(const std::string& application, const std::string& section,
                          const std::string& key) = 0;
  // Failures are ignored by every caller.
  virtual void Set(const std::string& application, const std::string& section,
                   const std::string& key, const std::string& text) = 0;
  // Ends a batch of writes: a backing file is replaced whole, never half written.
  virtual void Flush() {}
  // The key's text is none the game writes: its file is damaged. The text is
  // dropped, and a backing file kept aside as it was before it is next written.
  virtual void Damaged(const std::string& /*application*/, const std::string& /*section*/,
                       const std::string& /*key*/) {}
};

}  // namespace tavvy

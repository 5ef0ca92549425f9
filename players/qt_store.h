// The settings store on disk: one INI file per application in the user's
// configuration folder ($XDG_CONFIG_HOME/TavvySlots/vestrill.ini and so on).
#pragma once

#include <QString>
#include <map>
#include <memory>

#include "store.h"

class QSettings;

namespace tavvy {

class QtSettingsStore final : public SettingsStore {
 public:
  // The folder holding the files; by default TavvySlots in the configuration folder.
  explicit QtSettingsStore(QString folder = DefaultFolder());
  ~QtSettingsStore() override;

  static QString DefaultFolder();
  QString FileOf(const std::string& application) const;

  std::string Get(const std::string& application, const std::string& section,
                  const std::string& key) override;
  void Set(const std::string& application, const std::string& section, const std::string& key,
           const std::string& text) override;
  // Writes each changed file through a temporary file and a rename.
  void Flush() override;

 private:
  QSettings& Open(const std::string& application);

  QString folder_;
  std::map<std::string, std::unique_ptr<QSettings>> files_;
};

}  // namespace tavvy

// The settings store on disk: one INI file per application in the user's
// configuration folder ($XDG_CONFIG_HOME/TavvySlots/vestrill.ini and so on).
#pragma once

#include <QString>
#include <functional>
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
  QString Folder() const { return folder_; }
  QString FileOf(const std::string& application) const;

  std::string Get(const std::string& application, const std::string& section,
                  const std::string& key) override;
  void Set(const std::string& application, const std::string& section, const std::string& key,
           const std::string& text) override;
  // Writes each changed file through a temporary file and a rename.
  void Flush() override;

  // Told once, the first time a file cannot be read or written, with the
  // path and what is wrong; the game goes on either way.
  std::function<void(const QString& path, const QString& problem)> onFailure;

 private:
  struct File;
  File& Open(const std::string& application);
  void Fail(const QString& path, const QString& problem);

  QString folder_;
  std::map<std::string, std::unique_ptr<File>> files_;
  bool failed_ = false;
};

}  // namespace tavvy

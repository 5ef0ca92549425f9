// The settings store on disk: one INI file per application in the user's
// configuration folder ($XDG_CONFIG_HOME/TavvySlots/vestrill.ini and so on).
#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "players/safe_file.h"
#include "players/store.h"

namespace tavvy {

class QtSettingsStore final : public SettingsStore {
 public:
  // The folder holding the files; by default TavvySlots in the configuration
  // folder. `records`: the application whose file holds the players'
  // records; while it cannot be used, nothing else of theirs is written.
  explicit QtSettingsStore(QString folder = DefaultFolder(), std::string records = "vestrill");
  // Writes what is still unwritten, telling no one.
  ~QtSettingsStore() override;

  static QString DefaultFolder();
  QString Folder() const { return folder_; }
  QString FileOf(const std::string& application) const;

  std::string Get(const std::string& application, const std::string& section,
                  const std::string& key) override;
  void Set(const std::string& application, const std::string& section, const std::string& key,
           const std::string& text) override;
  // Writes each changed file whole (see WriteWhole); a file that could not
  // be written is tried again at the next flush, and while an event loop
  // runs, every few seconds until it is written.
  void Flush() override;
  void Damaged(const std::string& application, const std::string& section, const std::string& key) override;

  // What the player is told about the store's files; the recall book beside
  // the store tells through the same report.
  FileReport report;
  // `then` runs after each flush, after those added before it, until the
  // key returned is removed: the books beside the store write what they
  // hold back then, in whatever order they go.
  int AddFlushed(std::function<void()> then);
  void RemoveFlushed(int key);
  // How every file of the store, and those kept beside it, is read.
  FileReader reader = ReadWhole;

  // False while the records' file cannot be used (it did not read, or it is
  // not a file): then no file of the store is written, nor any kept beside
  // it for the players, so no play is booked to a slot whose money is unknown.
  bool Recording();

 private:
  struct File;
  File& Open(const std::string& application);

  QString folder_;
  std::string records_;
  std::map<std::string, std::unique_ptr<File>> files_;
  std::map<int, std::function<void()>> flushed_;
  int nextFlushed_ = 0;
  QTimer retry_;
};

}  // namespace tavvy

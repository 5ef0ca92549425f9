#include "players/qt_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include "players/ini.h"

namespace tavvy {
namespace {

// The game's own files hold a few hundred bytes a player. Anything near this
// size is not the game's: kept aside once, not rewritten whole at every change.
constexpr qint64 kLargest = 1 << 20;
constexpr qsizetype kLongestText = 4096;
constexpr std::size_t kMostKeys = 256;  // a record has about twenty
// A disk that was full may have room again: what is held back is not left
// waiting for the player's next change.
constexpr int kRetryMs = 2000;

// Drops what no record of the game holds: a pasted picture, say, or a
// section of thousands of keys.
void DropWhatNoRecordHolds(IniData& data) {
  std::erase_if(data, [](const auto& section) { return section.second.size() > kMostKeys; });
  for (auto& [name, keys] : data)
    std::erase_if(keys, [](const auto& entry) { return TextOf(entry.second).size() > kLongestText; });
}

}  // namespace

struct QtSettingsStore::File {
  QString path;
  bool usable = true;  // false: not a file the game may read or write
  IniData data;
  bool changed = false;
  QByteArray keepAside;  // the file as read, when it was not read whole
};

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {
  retry_.setSingleShot(true);
  retry_.callOnTimeout([this] { Flush(); });
}

QtSettingsStore::~QtSettingsStore() {
  report = FileReport();
  flushed_.clear();
  Flush();
}

int QtSettingsStore::AddFlushed(std::function<void()> then) {
  flushed_.emplace(nextFlushed_, std::move(then));
  return nextFlushed_++;
}

void QtSettingsStore::RemoveFlushed(int key) { flushed_.erase(key); }

QString QtSettingsStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/TavvySlots";
}

QString QtSettingsStore::FileOf(const std::string& application) const {
  return folder_ + '/' + QString::fromStdString(application) + ".ini";
}

QtSettingsStore::File& QtSettingsStore::Open(const std::string& application) {
  auto& file = files_[application];
  if (file) return *file;
  file = std::make_unique<File>();
  file->path = FileOf(application);
  // Only a regular file, or a link to one, is the store: a FIFO would block
  // the read for ever, and a write would replace a device or a folder, or
  // make the target of a dangling link.
  switch (KindOf(file->path)) {
    case FileKind::Absent:
      return *file;
    case FileKind::Other:
      file->usable = false;
      report.Unusable(file->path, QStringLiteral("is not a regular file"));
      return *file;
    case FileKind::Regular:
      break;
  }
  QFile in(file->path);
  if (!in.open(QIODevice::ReadOnly)) {
    file->usable = false;
    report.Unusable(file->path, QStringLiteral("cannot be read"));
    return *file;
  }
  const QByteArray bytes = in.readAll();
  IniRead read = ReadIni(bytes);
  file->data = std::move(read.data);
  if (bytes.size() > kLargest) DropWhatNoRecordHolds(file->data);
  if (read.damaged || bytes.size() > kLargest) file->keepAside = bytes;
  return *file;
}

std::string QtSettingsStore::Get(const std::string& application, const std::string& section,
                                 const std::string& key) {
  const IniData& data = Open(application).data;
  const auto found = data.find(QString::fromStdString(section));
  if (found == data.end()) return {};
  const auto value = found->second.find(QString::fromStdString(key));
  return value == found->second.end() ? std::string() : TextOf(value->second).toStdString();
}

void QtSettingsStore::Set(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& text) {
  File& file = Open(application);
  if (!file.usable) return;
  IniValue& value = file.data[QString::fromStdString(section)][QString::fromStdString(key)];
  const IniValue wanted = ValueOf(QString::fromStdString(text));
  if (value == wanted) return;
  value = wanted;
  file.changed = true;
}

void QtSettingsStore::Flush() {
  for (auto& [application, file] : files_) {
    if (!file->usable || !file->changed) continue;
    // A file that was not read whole is kept beside it first, so that
    // nothing hidden in it is lost.
    if (report.Write(file->path, WriteIni(file->data), file->keepAside)) file->changed = false;
  }
  for (auto& [key, then] : flushed_) then();
  if (report.Failing() && QCoreApplication::instance() && !retry_.isActive()) retry_.start(kRetryMs);
}

}  // namespace tavvy

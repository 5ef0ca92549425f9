#include "players/qt_store.h"

#include <QCoreApplication>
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
  QByteArray asRead;     // the file as read, until a copy of it is kept aside
};

QtSettingsStore::QtSettingsStore(QString folder, std::string records)
    : folder_(std::move(folder)), records_(std::move(records)) {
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
  // A file that did not read, or is no file, is left as it is for the
  // whole run: writing it would put what this run knows over what it holds.
  const FileRead read = reader(file->path);
  if (!read.present) return *file;
  if (!read.Usable()) {
    file->usable = false;
    report.Unusable(file->path, read.problem);
    return *file;
  }
  const QByteArray& bytes = read.bytes;
  IniRead ini = ReadIni(bytes);
  file->data = std::move(ini.data);
  if (bytes.size() > kLargest) DropWhatNoRecordHolds(file->data);
  if (ini.damaged || bytes.size() > kLargest) file->keepAside = bytes;
  file->asRead = bytes;
  return *file;
}

bool QtSettingsStore::Recording() { return Open(records_).usable; }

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

void QtSettingsStore::Damaged(const std::string& application, const std::string& section, const std::string& key) {
  File& file = Open(application);
  const auto found = file.data.find(QString::fromStdString(section));
  if (!file.usable || found == file.data.end()) return;
  found->second.erase(QString::fromStdString(key));  // a key missing from a record is damage too
  if (file.keepAside.isNull()) file.keepAside = file.asRead;
  file.changed = true;
}

void QtSettingsStore::Flush() {
  const bool recording = Recording();
  for (auto& [application, file] : files_) {
    if (!recording || !file->usable || !file->changed) continue;
    // A file that was not read whole is kept beside it first, so that
    // nothing hidden in it is lost.
    const bool keeping = !file->keepAside.isNull();
    if (report.Write(file->path, WriteIni(file->data), file->keepAside)) file->changed = false;
    if (keeping && file->keepAside.isNull()) file->asRead = QByteArray();  // one copy holds all it had
  }
  for (auto& [key, then] : flushed_) then();
  if (report.Failing() && QCoreApplication::instance() && !retry_.isActive()) retry_.start(kRetryMs);
}

}  // namespace tavvy

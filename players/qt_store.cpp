#include "qt_store.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace tavvy {
namespace {

QString KeyOf(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

// The files are synced by QSettings' own destructor as well.
QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/TavvySlots";
}

QString QtSettingsStore::FileOf(const std::string& application) const {
  return folder_ + '/' + QString::fromStdString(application) + ".ini";
}

QSettings& QtSettingsStore::Open(const std::string& application) {
  auto& file = files_[application];
  if (!file) file = std::make_unique<QSettings>(FileOf(application), QSettings::IniFormat);
  return *file;
}

std::string QtSettingsStore::Get(const std::string& application, const std::string& section,
                                 const std::string& key) {
  const QVariant value = Open(application).value(KeyOf(section, key));
  // A hand-edited value with a comma reads back as a list: take the text as written.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ").toStdString();
  return value.toString().toStdString();
}

void QtSettingsStore::Set(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& text) {
  Open(application).setValue(KeyOf(section, key), QString::fromStdString(text));
}

void QtSettingsStore::Flush() {
  for (auto& [application, file] : files_) file->sync();
}

}  // namespace tavvy

#include "qt_store.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace tavvy {
namespace {

QString KeyOf(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

// Whether the reader took the text whole: a damaged line (a value with an
// unbalanced quote, say) swallows every section after it, and the next
// write would drop them for good.
bool LostSections(const QString& path, const QStringList& read) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  static const QRegularExpression header(QStringLiteral(R"(^\s*\[([^\]]+)\]\s*$)"),
                                         QRegularExpression::MultilineOption);
  for (auto it = header.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
    QString section = it.next().captured(1).trimmed();
    if (section.startsWith(QLatin1Char('%'))) section.remove(0, 1);  // "[%General]" reads as General
    if (!read.contains(section)) return true;
  }
  return false;
}

}  // namespace

struct QtSettingsStore::File {
  QString path;
  std::unique_ptr<QSettings> settings;  // none: not a file the game may read or write
  bool lostSections = false;
  bool keptAside = false;
};

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

// The files are synced by QSettings' own destructor as well.
QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/TavvySlots";
}

QString QtSettingsStore::FileOf(const std::string& application) const {
  return folder_ + '/' + QString::fromStdString(application) + ".ini";
}

void QtSettingsStore::Fail(const QString& path, const QString& problem) {
  if (failed_) return;
  failed_ = true;
  if (onFailure) onFailure(path, problem);
}

QtSettingsStore::File& QtSettingsStore::Open(const std::string& application) {
  auto& file = files_[application];
  if (file) return *file;
  file = std::make_unique<File>();
  file->path = FileOf(application);
  // Only a regular file, or a link to one, is the store: a FIFO would block
  // the read for ever, and a write would replace a device or a folder.
  const QFileInfo info(file->path);
  if (info.exists() && !info.isFile()) {
    Fail(file->path, QStringLiteral("is not a regular file"));
    return *file;
  }
  if (info.exists() && !info.isReadable()) {
    Fail(file->path, QStringLiteral("cannot be read"));
    return *file;
  }
  file->settings = std::make_unique<QSettings>(file->path, QSettings::IniFormat);
  file->lostSections = LostSections(file->path, file->settings->childGroups());
  return *file;
}

std::string QtSettingsStore::Get(const std::string& application, const std::string& section,
                                 const std::string& key) {
  QSettings* settings = Open(application).settings.get();
  if (!settings) return {};
  const QVariant value = settings->value(KeyOf(section, key));
  // A hand-edited value with a comma reads back as a list: take the text as written.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ").toStdString();
  return value.toString().toStdString();
}

void QtSettingsStore::Set(const std::string& application, const std::string& section,
                          const std::string& key, const std::string& text) {
  if (QSettings* settings = Open(application).settings.get())
    settings->setValue(KeyOf(section, key), QString::fromStdString(text));
}

void QtSettingsStore::Flush() {
  for (auto& [application, file] : files_) {
    if (!file->settings) continue;
    // Before the first write, a file the reader could not take whole is kept
    // beside it, so that no record hidden in it is lost.
    if (file->lostSections && !file->keptAside) {
      file->keptAside = true;
      QFile::copy(file->path,
                  file->path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    }
    file->settings->sync();
    if (file->settings->status() != QSettings::NoError) Fail(file->path, QStringLiteral("cannot be written"));
  }
}

}  // namespace tavvy

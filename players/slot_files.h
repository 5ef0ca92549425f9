// Files kept per player slot beside the store in the older formats (the
// recall, the series), each held whole in memory once read. Each change is written
// through the safe writer; a file that cannot be written is written again at
// the next change, or the store's next flush, that can; one that did not
// read whole is kept aside before it is written again. One that could not
// be read at all is never written in that run, nor is any while the store
// beside them cannot be used.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <utility>

#include "players/qt_store.h"
#include "players/safe_file.h"

namespace tavvy {

template <class Content>
class SlotFiles {
 public:
  using Read = Content (*)(const QByteArray& bytes, bool* damaged);
  using Written = QByteArray (*)(const Content& content);

  // `name` holds the slot as %1 ("series-player%1"). Tells the player
  // through `report`, by default a report of its own.
  SlotFiles(QString folder, const char* name, Read read, Written written, FileReport* report = nullptr)
      : folder_(std::move(folder)), name_(name), read_(read), written_(written), report_(report ? *report : ownReport_) {}
  // Beside `store`: told through its report, and tried again at its
  // flushes, after whatever already runs there.
  SlotFiles(QtSettingsStore& store, const char* name, Read read, Written written)
      : SlotFiles(store.Folder(), name, read, written, &store.report) {
    store_ = &store;
    reader_ = [&store](const QString& path) { return store.reader(path); };
    flushedKey_ = store.AddFlushed([this] { WritePending(); });
  }
  ~SlotFiles() {
    if (store_) store_->RemoveFlushed(flushedKey_);
  }
  SlotFiles(const SlotFiles&) = delete;
  SlotFiles& operator=(const SlotFiles&) = delete;

  QString FileOf(int slot) const { return folder_ + QLatin1Char('/') + QString::fromLatin1(name_).arg(slot); }

  // Read at the first asking.
  Content& Of(int slot) {
    auto [it, fresh] = loaded_.try_emplace(slot);
    Slot& s = it->second;
    if (!fresh) return s.content;
    const FileRead file = reader_(FileOf(slot));
    s.usable = file.Usable();
    if (!s.usable) report_.Unusable(FileOf(slot), file.problem);
    if (!file.present || !s.usable) return s.content;
    bool damaged = false;
    s.content = read_(file.bytes, &damaged);
    if (damaged) s.keepAside = file.bytes;
    return s.content;
  }

  // The slot's content changed: written now, with every file whose last write failed.
  void Changed(int slot) {
    Of(slot);
    Write(slot, loaded_.at(slot));
    WritePending();
  }

  // The slot's content emptied and written so: nothing of it is read again.
  void Clear(int slot) {
    Of(slot) = Content{};
    loaded_.at(slot).keepAside.clear();
    Changed(slot);
  }

  void WritePending() {
    for (auto& [slot, s] : loaded_)
      if (s.pending) Write(slot, s);
  }

 private:
  struct Slot {
    Content content{};
    bool usable = true;
    bool pending = false;
    QByteArray keepAside;
  };
  void Write(int slot, Slot& s) {
    s.pending = false;
    if (!s.usable || (store_ && !store_->Recording())) return;
    s.pending = !report_.Write(FileOf(slot), written_(s.content), s.keepAside);
  }

  QString folder_;
  const char* name_;
  Read read_;
  Written written_;
  FileReport ownReport_;
  FileReport& report_;
  FileReader reader_ = ReadWhole;
  QtSettingsStore* store_ = nullptr;
  int flushedKey_ = -1;
  std::map<int, Slot> loaded_;
};

}  // namespace tavvy

// A whole game, several slots, on a disk that fills and empties again: while
// it is full the files stay as they were, so a kill then loses only what was
// played meanwhile; once there is space again every balance, slot and
// recalled round lands; the player is told once each time the disk fills.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/resource.h>

#include "players/qt_store.h"
#include "sim/autoplayer.h"
#include "sim/fake_machine.h"
#include "tests/players/game_fixture.h"

namespace tavvy::testing {
namespace {

// A disk that can be filled and emptied under the game's store folder.
class Disk {
 public:
  virtual ~Disk() = default;
  virtual QString Folder() const = 0;
  virtual void Fill() = 0;
  virtual void Free() = 0;
};

// Every write fails with EFBIG, as it would on a full disk; needs nothing.
class SizeLimitedDisk final : public Disk {
 public:
  SizeLimitedDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
  }
  ~SizeLimitedDisk() override { Free(); }
  QString Folder() const override { return folder_.path(); }
  void Fill() override {
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  void Free() override { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  QTemporaryDir folder_;
  rlimit saved_{};
};

// A small tmpfs (room for the history database and its log), filled to the
// last byte by a file of its own (ENOSPC);
// only where the test may mount one.
class Tmpfs final : public Disk {
 public:
  Tmpfs() {
    mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=2m", "tmpfs", mount_.path()}) == 0;
  }
  ~Tmpfs() override {
    if (mounted_) QProcess::execute("umount", {mount_.path()});
  }
  bool Mounted() const { return mounted_; }
  QString Folder() const override { return mount_.path(); }
  void Fill() override {
    QFile filler(mount_.filePath("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) > 0) {
    }
    const QByteArray byte(1, 'f');
    while (filler.write(byte) > 0) {
    }
  }
  void Free() override { QFile::remove(mount_.filePath("filler")); }

 private:
  QTemporaryDir mount_;
  bool mounted_ = false;
};

struct Books {
  long long bank, games, wager, total, jackpotbank, invested;
  friend bool operator==(const Books&, const Books&) = default;
};
Books Of(const Player& p) { return {p.bank, p.games, p.wager, p.total, p.jackpotbank, p.amountinvested}; }

std::map<QString, QByteArray> Snapshot(const QString& folder) {
  std::map<QString, QByteArray> files;
  for (const QString& name : QDir(folder).entryList({"*.ini", "*.json"}, QDir::Files)) {
    QFile file(folder + '/' + name);
    if (file.open(QIODevice::ReadOnly)) files[name] = file.readAll();
  }
  return files;
}

// Every round the game recalls, kept in memory as well.
class TwoBooks final : public History {
 public:
  explicit TwoBooks(History& file) : file_(file) {}
  std::vector<RoundRecord> Rounds(int slot) override { return file_.Rounds(slot); }
  const Series& SeriesOf(int slot) override { return file_.SeriesOf(slot); }
  void Add(int slot, std::int64_t number, const RoundRecord& round, int level) override {
    auto& rounds = kept[slot];
    rounds.push_back(round);
    if (rounds.size() > static_cast<std::size_t>(kRecalledRounds)) rounds.erase(rounds.begin());
    file_.Add(slot, number, round, level);
  }
  void Forget(int slot) override {
    kept.erase(slot);
    file_.Forget(slot);
  }
  std::map<int, std::vector<RoundRecord>> kept;

 private:
  History& file_;
};

void PlayOnA(Disk& disk) {
  const QString folder = disk.Folder() + "/TavvySlots";
  QtSettingsStore store(folder);
  SqliteHistory file(store);
  TwoBooks recall(file);
  QStringList told;
  store.report.onFailure = [&](const QString& path, const QString& problem) { told << path + " " + problem; };
  store.report.onDamaged = [&](const QString& path, const QString&) { told << path + " damaged"; };

  SeededDraws draws(16);
  FakeMachine fake(draws);
  FakeScratch scratch;
  Machine& machine = fake.machine;
  GameContext context{machine, machine.Ui(), fake.sound, fake.music, store, scratch};
  context.history = &recall;
  StartUp(context);
  std::map<int, Books> owned;
  const auto save = machine.persist;
  machine.persist = [&](const Player& record) {
    save(record);
    owned[SlotOf(machine.m.playerslot)] = Of(record);
  };
  AutoPlayer player(machine, draws, 61, AutoPlayer::Focus::series);
  player.onStep = [](int) {};  // the player counts its steps only for a listener
  const auto play = [&](int steps) {
    for (const int until = player.steps + steps; player.steps < until;)
      if (!fake.ui.RunUntil([&] { return player.Step(); }, 3600000)) break;
  };

  int fills = 0;
  for (int phase = 0; phase < 8; ++phase) {
    const bool full = phase % 2 == 1;
    const auto before = Snapshot(folder);
    if (full) {
      disk.Fill();
      ++fills;
    }
    play(25);
    // Another slot, played as soon as the machine lets the player go.
    const int next = phase % 3 + 1;
    while (!ChangePlayer(context, next)) play(1);
    if (full) {
      EXPECT_EQ(Snapshot(folder), before) << "phase " << phase;
      disk.Free();
    }
  }
  SaveCurrent(context, SaveKind::Exit);

  const QString problem = dynamic_cast<Tmpfs*>(&disk) ? "cannot be written: the disk is full"
                                                      : "cannot be written: the file would be larger than this system allows";
  ASSERT_EQ(told.size(), fills) << told.join('\n').toStdString();
  for (const QString& line : told) EXPECT_TRUE(line.endsWith(problem)) << line.toStdString();
  QtSettingsStore reader(folder);
  SqliteHistory rounds(reader);
  EXPECT_EQ(owned.size(), 3u);
  for (const auto& [slot, books] : owned) {
    Player p;
    LoadPlayer(reader, slot, p);
    EXPECT_EQ(Of(p), books) << "slot " << slot;
    EXPECT_EQ(rounds.Rounds(slot), recall.kept[slot]) << "slot " << slot;
  }
}

TEST(FullDisk, NothingIsLostAndThePlayerIsToldOncePerFill) {
  {
    SCOPED_TRACE("file size limit");
    SizeLimitedDisk disk;
    PlayOnA(disk);
  }
  SCOPED_TRACE("tmpfs");
  Tmpfs tmpfs;
  if (!tmpfs.Mounted()) GTEST_SKIP() << "no tmpfs of our own (needs root)";
  PlayOnA(tmpfs);
}

}  // namespace
}  // namespace tavvy::testing

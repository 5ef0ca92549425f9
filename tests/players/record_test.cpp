// The player record in the store: which keys each caller writes, in what
// form, and what survives a save and a load, in memory and on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "players/qt_store.h"
#include "players/record.h"
#include "tests/players/memory_store.h"

namespace tavvy {
namespace {

using testing::MemoryStore;

const std::vector<std::string> kExitWrites = {
    "vestrill/player3/sizescreen",     "vestrill/player3/howmanyspins", "vestrill/player3/soundonoff",
    "vestrill/player3/machinepay",     "vestrill/player3/winroll",      "vestrill/player3/reelspeed",
    "vestrill/player3/amountinvested", "vestrill/player3/wager",        "vestrill/player3/total",
    "vestrill/player3/bank",           "vestrill/player3/games",        "vestrill/player3/currentplayer",
    "vestrill/player3/grandwon",       "vestrill/player3/majorwon",     "vestrill/player3/minorwon",
    "vestrill/player3/jackpotbank",    "vestrill/player3/autoplayspins", "vestrill/player3/autoplayloss",
    "vestrill/player3/autoplaywin",    "vestrill/player3/autoplayseries", "vestrill/player3/realitycheck",
    "vestrill/player3/round",
    "allslot/player3/grand",
    "allslot/player3/major",           "allslot/player3/minor"};

// Every global distinct, some negative, so a swapped or dropped key shows;
// each a value the game can hold (a balance below zero reads as damage).
Player Sample() {
  Player p;
  p.howmanyspins = 7;
  p.soundonoff = -1;
  p.machinepay = 5;
  p.winroll = 1;
  p.reelspeed = 8;
  p.amountinvested = 15000;
  p.wager = 12345;
  p.total = -5;  // a lost gamble takes back what its spin won
  p.bank = 4975;
  p.games = 480;
  p.currentplayer = "AbcdefGhijkL";  // the longest name, case as typed
  p.grandwon = 1;
  p.majorwon = 2;
  p.minorwon = 3;
  p.jackpotbank = 222000;
  p.grand = 200030;
  p.major = 20020;
  p.minor = 2010;
  p.autostopspins = 50;
  p.autostoploss = 2500;
  p.autostopwin = 10000;
  p.autostopseries = -1;
  p.realitycheck = 30;
  return p;
}

std::vector<std::string> Without(std::vector<std::string> keys, const std::string& key) {
  std::erase(keys, "vestrill/player3/" + key);
  return keys;
}

TEST(SavePlayer, EachCallerWritesItsKeys) {
  const struct {
    SaveKind kind;
    std::vector<std::string> writes;
  } cases[] = {
      {SaveKind::Exit, kExitWrites},
      {SaveKind::Options, Without(kExitWrites, "sizescreen")},
      {SaveKind::OptionsClose, Without(Without(kExitWrites, "sizescreen"), "currentplayer")},
  };
  for (const auto& c : cases) {
    MemoryStore store;
    SavePlayer(store, 3, Sample(), c.kind);
    EXPECT_EQ(store.writes, c.writes) << static_cast<int>(c.kind);
    EXPECT_EQ(store.flushes, 2);  // the record's file first, then the jackpots' file
  }
}

TEST(SavePlayer, WritesPlainDecimalsAndTheNameAsTyped) {
  MemoryStore store;
  store.Seed("sizescreen", "800x600", "player3");
  SavePlayer(store, 3, Sample(), SaveKind::Exit);
  EXPECT_EQ(store.Get("vestrill", "player3", "sizescreen"), "");
  EXPECT_EQ(store.Get("vestrill", "player3", "total"), "-5");
  EXPECT_EQ(store.Get("vestrill", "player3", "bank"), "4975");
  EXPECT_EQ(store.Get("vestrill", "player3", "soundonoff"), "-1");
  EXPECT_EQ(store.Get("vestrill", "player3", "jackpotbank"), "222000");
  EXPECT_EQ(store.Get("vestrill", "player3", "currentplayer"), "AbcdefGhijkL");
  EXPECT_EQ(store.Get("allslot", "player3", "grand"), "200030");
}

// Saved with one set of globals and read into another: every global comes back.
void ExpectRoundTrip(SettingsStore& writer, SettingsStore& reader) {
  SavePlayer(writer, 4, Sample(), SaveKind::Exit);
  Player read;
  LoadPlayer(reader, 4, read);
  MemoryStore expected, actual;
  SavePlayer(expected, 4, Sample(), SaveKind::Exit);
  SavePlayer(actual, 4, read, SaveKind::Exit);
  EXPECT_EQ(actual.values, expected.values);
}

TEST(LoadPlayer, ReadsBackEverySavedGlobal) {
  MemoryStore store;
  ExpectRoundTrip(store, store);
}

TEST(LoadPlayer, SkipsValuesThatDoNotFitTheirGlobal) {
  const struct {
    std::string key, text;
  } cases[] = {{"bank", "abc"},        {"bank", ""},              {"bank", "99999999999"}, {"bank", "12.5"},
               {"reelspeed", "40000"}, {"howmanyspins", "32768"}, {"games", "1e3"},        {"grand", "-"}};
  MemoryStore before;
  SavePlayer(before, 1, Sample(), SaveKind::Exit);
  for (const auto& c : cases) {
    MemoryStore store;
    store.Seed(c.key, c.text);
    Player p = Sample();
    LoadPlayer(store, 1, p);
    MemoryStore after;
    SavePlayer(after, 1, p, SaveKind::Exit);
    const std::string application = c.key == "grand" ? "allslot" : "vestrill";
    EXPECT_EQ(after.Get(application, "player1", c.key), before.Get(application, "player1", c.key))
        << c.key << "=" << c.text;
  }
}

TEST(SelectPlayer, VacantSlotKeepsOptionsAndCountsButNotTheMoney) {
  MemoryStore store;
  Player p = Sample();
  p.reelspeed = 0;
  SelectPlayer(store, 5, p);
  EXPECT_EQ(p.bank, 0);
  EXPECT_EQ(p.games, 0);
  EXPECT_EQ(p.wager, 0);
  EXPECT_EQ(p.total, 0);
  EXPECT_EQ(p.amountinvested, 0);
  EXPECT_EQ(p.machinepay, 3);
  EXPECT_EQ(p.winroll, 0);
  EXPECT_EQ(p.currentplayer, "");
  EXPECT_EQ(p.reelspeed, 1);
  EXPECT_EQ(p.soundonoff, -1);
  EXPECT_EQ(p.howmanyspins, 7);
  EXPECT_EQ(p.grandwon, 1);
  EXPECT_EQ(p.jackpotbank, 222000);
  EXPECT_EQ(p.grand, 200030);
}

TEST(SelectPlayer, AppliesNoJackpotMinimum) {
  MemoryStore store;
  store.Seed("grand", "150000", "player3");
  Player p = Sample();
  SelectPlayer(store, 3, p);
  EXPECT_EQ(p.grand, 150000);
}

TEST(NoticeFlag, LivesUnderItsOwnApplication) {
  MemoryStore store;
  StoreNoticeFlag flag(store);
  EXPECT_EQ(flag.Read(), "");
  flag.Write("-1");
  EXPECT_EQ(store.Get("morvaneslot", "notice", "autoplay"), "-1");
  EXPECT_EQ(flag.Read(), "-1");
}

// Only a language the game speaks is taken from the store; anything else is
// the desktop's, and none of it is damage.
TEST(LanguageOf, ReadsOnlyALanguageTheGameSpeaks) {
  const std::vector<std::string> spoken = {"en", "de", "es", "fr"};
  const struct {
    const char* stored;  // nullptr: no key
    std::string read;
  } cases[] = {{nullptr, ""}, {"", ""},   {"de", "de"}, {"en", "en"},  {"fr", "fr"},
               {"DE", ""},    {"de_DE", ""}, {" es", ""}, {"klingon", ""}, {"1", ""}};
  for (const auto& c : cases) {
    MemoryStore store;
    if (c.stored) store.Seed("language", c.stored, "player2");
    EXPECT_EQ(LanguageOf(store, 2, spoken), c.read) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(LanguageOf(store, 1, spoken), "") << "another slot's choice leaks";
  }
}

// Kept per slot at once, beside the record, which saves leave alone.
TEST(KeepLanguage, WritesTheSlotsKeyAloneAndSavesKeepIt) {
  MemoryStore store;
  KeepLanguage(store, 3, "fr");
  EXPECT_EQ(store.writes, std::vector<std::string>{"vestrill/player3/language"});
  EXPECT_EQ(store.flushes, 1);
  KeepLanguage(store, 5, "de");
  for (SaveKind kind : {SaveKind::Exit, SaveKind::Options, SaveKind::OptionsClose}) SavePlayer(store, 3, Sample(), kind);
  Player selected;
  SelectPlayer(store, 3, selected);
  EXPECT_EQ(LanguageOf(store, 3, {"en", "fr"}), "fr");
  EXPECT_EQ(LanguageOf(store, 5, {"en", "de"}), "de");
  KeepLanguage(store, 3, "");
  EXPECT_EQ(LanguageOf(store, 3, {"en", "fr"}), "");
}

// The isolated runner points XDG_CONFIG_HOME at a throwaway folder.
QString ConfigFolder() {
  return QProcessEnvironment::systemEnvironment().value("XDG_CONFIG_HOME") + "/TavvySlots";
}

TEST(QtSettingsStore, KeepsOneFilePerApplicationInTheConfigFolder) {
  ASSERT_FALSE(QProcessEnvironment::systemEnvironment().value("XDG_CONFIG_HOME").isEmpty());
  QtSettingsStore writer;
  EXPECT_EQ(writer.FileOf("vestrill"), ConfigFolder() + "/vestrill.ini");
  StoreNoticeFlag(writer).Write("-1");
  {
    QtSettingsStore reader;
    ExpectRoundTrip(writer, reader);
  }
  QtSettingsStore reader;
  EXPECT_EQ(reader.Get("morvaneslot", "notice", "autoplay"), "-1");
  EXPECT_EQ(reader.Get("vestrill", "player4", "sizescreen"), "");
  EXPECT_EQ(reader.Get("vestrill", "player4", "Bank"), "");  // names are case-sensitive
  EXPECT_EQ(reader.Get("vestrill", "player9", "bank"), "");
  const QStringList files = QDir(ConfigFolder()).entryList(QDir::Files);
  EXPECT_EQ(files, (QStringList{"allslot.ini", "morvaneslot.ini", "vestrill.ini"}));
}

TEST(QtSettingsStore, KeepsNamesWithPunctuationWhole) {
  QtSettingsStore writer;
  for (const std::string name : {"Ace, Bob", "a=b;c", "\"quoted\"", " spaced "}) {
    writer.Set("vestrill", "player6", "currentplayer", name);
    writer.Flush();
    EXPECT_EQ(QtSettingsStore().Get("vestrill", "player6", "currentplayer"), name);
  }
}

// A store file that is anything but a regular file (or a link to one) is
// neither read (a FIFO would block for ever) nor written (a device or a
// folder would be replaced); the game is told once and plays on.
TEST(QtSettingsStore, LeavesWhatIsNoRegularFileAlone) {
  QTemporaryDir folder;
  const QString path = folder.filePath("vestrill.ini");
  const struct {
    const char* name;
    std::function<void()> make;
  } cases[] = {
      {"fifo", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
      {"folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }},
      {"link to a device", [&] { ASSERT_TRUE(QFile::link("/dev/null", path)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path);
    QDir().rmdir(path);
    c.make();
    const QFileInfo before(path);
    QtSettingsStore store(folder.path());
    QStringList told;
    store.report.onFailure = [&](const QString& file, const QString& problem) { told << file + " " + problem; };
    EXPECT_EQ(store.Get("vestrill", "player1", "bank"), "");
    store.Set("vestrill", "player1", "bank", "5000");
    store.Flush();
    store.Flush();
    EXPECT_EQ(told, QStringList{path + " is not a regular file"});
    const QFileInfo after(path);
    EXPECT_EQ(after.isSymLink(), before.isSymLink());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_FALSE(QFileInfo(path).isFile());
  }
}

TEST(QtSettingsStore, WritesThroughALinkToARegularFileAndKeepsTheLink) {
  QTemporaryDir folder, dotfiles;
  const QString target = dotfiles.filePath("vestrill.ini");
  QFile(target).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(target, folder.filePath("vestrill.ini")));
  QtSettingsStore store(folder.path());
  store.Set("vestrill", "player1", "bank", "5000");
  store.Flush();
  EXPECT_TRUE(QFileInfo(folder.filePath("vestrill.ini")).isSymLink());
  EXPECT_EQ(QtSettingsStore(dotfiles.path()).Get("vestrill", "player1", "bank"), "5000");
}

// An older store has no language; a later one may name a language this game
// lacks. Both read whole: nothing is kept aside as damaged, and the choice
// survives the record's own saves on disk.
TEST(QtSettingsStore, ReadsALanguageItDoesNotKnowWithoutDamage) {
  for (const QByteArray& record : {QByteArray("[player1]\nbank=100\n"),
                                   QByteArray("[player1]\nbank=100\nlanguage=tlh\n")}) {
    QTemporaryDir folder;
    {
      QFile file(folder.filePath("vestrill.ini"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(record);
    }
    QtSettingsStore store(folder.path());
    Player p;
    LoadPlayer(store, 1, p);
    EXPECT_EQ(p.bank, 100);
    EXPECT_EQ(LanguageOf(store, 1, {"en", "de"}), "");
    SavePlayer(store, 1, p, SaveKind::Exit);
    EXPECT_TRUE(QDir(folder.path()).entryList({"vestrill.ini.damaged-*"}, QDir::Files).isEmpty());
    KeepLanguage(store, 2, "de");
    SavePlayer(store, 2, p, SaveKind::Exit);
    QtSettingsStore reread(folder.path());
    EXPECT_EQ(LanguageOf(reread, 2, {"en", "de"}), "de");
    EXPECT_EQ(reread.Get("vestrill", "player1", "language"), record.contains("tlh") ? "tlh" : "");  // left as found
  }
}

// A damaged line (an unbalanced quote) damages only itself; the file is kept
// aside before the first write, so nothing in it is lost.
TEST(QtSettingsStore, KeepsADamagedFileAsideBeforeWritingIt) {
  QTemporaryDir folder;
  const QByteArray damaged = "[player1]\nbank=100\ncurrentplayer=\"ab\n\n[player2]\nbank=200\n";
  {
    QFile file(folder.filePath("vestrill.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
  }
  QtSettingsStore store(folder.path());
  EXPECT_EQ(store.Get("vestrill", "player2", "bank"), "200");
  store.Set("vestrill", "player1", "bank", "150");
  store.Flush();
  store.Set("vestrill", "player1", "bank", "175");
  store.Flush();
  const QStringList kept = QDir(folder.path()).entryList({"vestrill.ini.damaged-*"}, QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  QFile copy(folder.filePath(kept[0]));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), damaged);
}

TEST(QtSettingsStore, ASaveThatFailsIsToldOnce) {
  const QFileDevice::Permissions all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  const struct {
    const char* name;
    bool skipForRoot;  // root writes into read-only folders all the same
    std::function<QString(const QTemporaryDir&)> folder;
  } cases[] = {
      {"read-only folder", true,
       [&](const QTemporaryDir& d) {
         QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
         return d.path();
       }},
      {"a file where the folder should be", false,
       [](const QTemporaryDir& d) {
         QFile(d.filePath("TavvySlots")).open(QIODevice::WriteOnly);
         return d.filePath("TavvySlots");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.skipForRoot && geteuid() == 0) continue;
    QTemporaryDir scratch;
    const QString folder = c.folder(scratch);
    QtSettingsStore store(folder);
    QStringList told;
    store.report.onFailure = [&](const QString& file, const QString& problem) { told << file + " " + problem; };
    for (const char* bank : {"1", "2"}) {
      store.Set("vestrill", "player1", "bank", bank);
      store.Flush();
    }
    QFile::setPermissions(scratch.path(), all);
    EXPECT_EQ(told, QStringList{folder + "/vestrill.ini cannot be written: something that is not a folder stands in its folder's place"});
  }
}

}  // namespace
}  // namespace tavvy

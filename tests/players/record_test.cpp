// The player record in the store: which keys each caller writes, in what
// form, and what survives a save and a load, in memory and on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <algorithm>

#include "memory_store.h"
#include "qt_store.h"
#include "record.h"

namespace tavvy {
namespace {

using testing::MemoryStore;

const std::vector<std::string> kExitWrites = {
    "vestrill/player3/sizescreen",     "vestrill/player3/howmanyspins", "vestrill/player3/soundonoff",
    "vestrill/player3/machinepay",     "vestrill/player3/winroll",      "vestrill/player3/reelspeed",
    "vestrill/player3/amountinvested", "vestrill/player3/wager",        "vestrill/player3/total",
    "vestrill/player3/bank",           "vestrill/player3/games",        "vestrill/player3/currentplayer",
    "vestrill/player3/grandwon",       "vestrill/player3/majorwon",     "vestrill/player3/minorwon",
    "vestrill/player3/jackpotbank",    "allslot/player3/grand",         "allslot/player3/major",
    "allslot/player3/minor"};

// Every global distinct, some negative, so a swapped or dropped key shows.
Player Sample() {
  Player p;
  p.howmanyspins = 7;
  p.soundonoff = -1;
  p.machinepay = 5;
  p.winroll = 1;
  p.reelspeed = 8;
  p.amountinvested = 15000;
  p.wager = 12345;
  p.total = 11000;
  p.bank = -5;
  p.games = 480;
  p.currentplayer = "AbcdefGhijkL";  // the longest name, case as typed
  p.grandwon = 1;
  p.majorwon = 2;
  p.minorwon = 3;
  p.jackpotbank = 222000;
  p.grand = 200030;
  p.major = 20020;
  p.minor = 2010;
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
    EXPECT_EQ(store.flushes, 1);
  }
}

TEST(SavePlayer, WritesPlainDecimalsAndTheNameAsTyped) {
  MemoryStore store;
  store.Seed("sizescreen", "800x600", "player3");
  SavePlayer(store, 3, Sample(), SaveKind::Exit);
  EXPECT_EQ(store.Get("vestrill", "player3", "sizescreen"), "");
  EXPECT_EQ(store.Get("vestrill", "player3", "bank"), "-5");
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

}  // namespace
}  // namespace tavvy

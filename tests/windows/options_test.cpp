// The options window: its statistics texts, and the window itself driven
// offscreen against the machine on fakes. Message boxes are answered by the
// test, so nothing ever waits for a click.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <utility>

#include "tests/players/game_fixture.h"
#include "tests/support/qt_app.h"
#include "tests/windows/text_room.h"
#include "windows/options_window.h"

namespace tavvy {
namespace {

using testing::App;

using testing::Game;
using Strings = std::vector<std::string>;
using Texts = std::array<const char*, kStats>;  // nullptr: the label keeps its text

constexpr std::size_t At(Stat s) { return static_cast<std::size_t>(s); }

// 200 games, 10000 cents wagered and 9575 won; 2000 ahead of what was put in.
Player Played() {
  Player p;
  p.currentplayer = "ace";
  p.games = 200;
  p.wager = 10000;
  p.total = 9575;
  p.bank = 5000;
  p.jackpotbank = 1000;
  p.amountinvested = 2000;
  p.howmanyspins = 3;
  p.grandwon = 1;
  p.majorwon = 2;
  p.minorwon = 4;
  return p;
}

void ExpectTexts(const StatTexts& got, const Texts& expected, const std::string& context) {
  for (std::size_t i = 0; i < kStats; ++i) {
    if (expected[i] == nullptr)
      EXPECT_FALSE(got[i].has_value()) << context << " label " << i << ": " << got[i].value_or("");
    else
      EXPECT_EQ(got[i].value_or("<kept>"), expected[i]) << context << " label " << i;
  }
}

TEST(StatisticsTexts, EveryColumnWithItsBlanks) {
  const struct {
    Column column;
    Texts texts;
  } cases[] = {
      {Column::A,
       {"Current Player    ACE", "Games Played            200", "Total Wagered           10000",
        "Total Won                   9575", "Winning/Losing 2000", "Returned To Player     % 95",
        "Total Invested             2000", "Freespins Won            3", "Grand Jackpots Won     1",
        "Major jackpots Won     2", "Minor Jackpots Won     4"}},
      {Column::B,
       {"Current Player    ACE", "Games Played      ", "Total Wagered     ", "Total Won      ",
        "Winning/Losing     ", "Returned To Player     ", "Total Invested      ", "Freespins Won     ",
        "Grand Jackpots Won     ", "Major jackpots Won     ", "Minor Jackpots Won     "}},
      {Column::C,
       {"Current Player   ACE", "Games Played            200", "Total Wagered           10000",
        "Total Won                   9575", "Winning/Losing 2000", "Returned To Player     % 95",
        "Total Invested             2000", "Freespins Won     3", "Grand Jackpots Won     ",
        "Major jackpots Won     ", "Minor Jackpots Won     "}},
      {Column::D,
       {"Current Player    ACE", "Games Played          ", "Total Wagered         ", "Total Won          ",
        "Winning/Losing      ", "Returned To Player ", "Total Invested     ", "Freespins Won     ",
        "Grand Jackpots Won     ", "Major jackpots Won     ", "Minor Jackpots Won     "}},
      {Column::E,
       {"Current Player   ACE", "Games Played            200", "Total Wagered           10000",
        "Total Won                   9575", "Winning/Losing 2000", "Returned To Player     % ",
        "Total Invested             2000", "Freespins Won     3", "Grand Jackpots Won     ",
        "Major jackpots Won     ", "Minor Jackpots Won     "}},
  };
  for (const auto& c : cases)
    ExpectTexts(StatisticsTexts(Played(), c.column), c.texts, "column " + std::to_string(int(c.column)));
}

TEST(StatisticsTexts, FiguresThatNeedCare) {
  Player p = Played();
  p.wager = 0;  // games played, nothing wagered: no percentage to give
  EXPECT_FALSE(StatisticsTexts(p, Column::A)[At(Stat::lblreturned)]);
  EXPECT_FALSE(StatisticsTexts(p, Column::C)[At(Stat::lblreturned)]);
  EXPECT_EQ(StatisticsTexts(p, Column::E)[At(Stat::lblreturned)], "Returned To Player     % ");
  p.bank = 0;
  EXPECT_EQ(StatisticsTexts(p, Column::A)[At(Stat::lblwinlose)], "Winning/Losing -3000");

  const struct {
    long long total, wager, percent;
  } percents[] = {{9575, 10000, 95}, {1, 3, 33}, {200, 3, 6666}, {0, 50, 0}, {-1, 3, -34}};
  for (const auto& c : percents)
    EXPECT_EQ(ReturnedPercent(c.total, c.wager), c.percent) << c.total << "/" << c.wager;
}

// ---- the window ----

class OptionsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { App(); }
  void TearDown() override {
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Opens the window as the OPTIONS button does.
  OptionsWindow& Open() {
    OptionsHooks hooks;
    hooks.enableMain = [this] { log_.push_back("enable main"); };
    hooks.activateMain = [this] { log_.push_back("activate main"); };
    hooks.ask = [this](const Message& m) {
      asked_.push_back(m.title + "|" + m.text);
      return answer_;
    };
    window_ = new OptionsWindow(game_.context, hooks);
    window_->Load();
    window_->show();
    return *window_;
  }
  template <class T = QWidget>
  T* Find(const QString& name) {
    T* found = window_->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  std::string Text(const QString& name) { return Find<QLabel>(name)->text().toStdString(); }
  std::string Caption(const QString& name) { return Find<QAbstractButton>(name)->text().toStdString(); }
  bool Checked(const QString& name) { return Find<QAbstractButton>(name)->isChecked(); }
  // A choice is clicked as Qt's buttons click; OK and DELETE, pictures, by the mouse.
  void Click(const QString& name) {
    QWidget* w = Find(name);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->click();
    QTest::mouseClick(w, Qt::LeftButton);
  }
  void Type(const QString& text) {
    auto* box = Find<QLineEdit>(QStringLiteral("player1"));
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  std::string Stored(const std::string& key, const std::string& section) {
    return game_.store.Get("vestrill", section, key);
  }
  bool Closed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window_.isNull();
  }

  Game game_;
  Player& p_ = game_.machine.p;
  QPointer<OptionsWindow> window_;
  Strings log_;
  Strings asked_;
  bool answer_ = true;
};

TEST_F(OptionsWindowTest, OpensOnTheCurrentSlotWithEveryName) {
  game_.store.Seed("currentplayer", "ace", "player1");
  game_.store.Seed("currentplayer", "Bob", "player4");
  game_.machine.m.playerslot = "2";
  p_ = Played();
  p_.currentplayer = "Cy";
  p_.reelspeed = 8;
  p_.machinepay = 5;
  p_.soundonoff = -1;
  Open();
  EXPECT_TRUE(Checked("machine2"));
  const Strings captions = {"ACE", "CY", "Vacant", "BOB", "Vacant", "Vacant"};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Caption(QStringLiteral("machine%1").arg(i)), captions[i - 1]) << i;
  // Slot 2 was saved before it was read back.
  EXPECT_EQ(Stored("bank", "player2"), "5000");
  EXPECT_EQ(Stored("currentplayer", "player2"), "Cy");
  EXPECT_EQ(p_.currentplayer, "Cy");
  EXPECT_EQ(Text("lblcurrentplayer"), "Current Player    CY");
  EXPECT_EQ(Text("lblgrandwon"), "Grand Jackpots Won     1");
  EXPECT_EQ(Text("lblreturned"), "Returned To Player     % 95");
  EXPECT_TRUE(Checked("setspeed3"));
  EXPECT_EQ(Text("speedlab"), "Current Speed =   4");
  EXPECT_TRUE(Checked("Amtpayout1"));
  EXPECT_TRUE(Checked("sounds1"));
  EXPECT_EQ(game_.ui.captions[0], "Current Player       CY");
}

TEST_F(OptionsWindowTest, OpeningTidiesTheStoredOptions) {
  p_.winroll = 7;
  p_.reelspeed = 3;
  p_.soundonoff = 5;
  game_.store.Seed("winroll", "7");
  game_.store.Seed("reelspeed", "3");
  game_.store.Seed("soundonoff", "5");
  Open();
  EXPECT_EQ(p_.winroll, 0);
  EXPECT_TRUE(Checked("wincounter2"));
  EXPECT_EQ(Caption("wincounter2"), " OFF");
  EXPECT_EQ(Caption("wincounter1"), "");
  // No speed or sound button fits; none is chosen and the speed stays untold.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Checked(QStringLiteral("setspeed%1").arg(i))) << i;
  EXPECT_FALSE(Checked("sounds1") || Checked("sounds2"));
  EXPECT_EQ(Text("speedlab"), "");
  EXPECT_EQ(p_.reelspeed, 3);
  EXPECT_EQ(Text("lblgames"), "Games Played      ");  // column B
}

TEST_F(OptionsWindowTest, ChoosingAVacantSlot) {
  game_.store.Seed("currentplayer", "ace");
  game_.store.Seed("bank", "5000");
  game_.store.Seed("games", "200");
  game_.store.Seed("wager", "10000");
  p_ = Played();
  Open();
  Click("machine3");
  EXPECT_EQ(game_.machine.m.playerslot, "3");
  EXPECT_EQ(p_.bank, 0);
  EXPECT_EQ(p_.howmanyspins, 3);  // carried over from the player shown before
  EXPECT_EQ(game_.ui.Text(Ctl::panelbank), "0");
  EXPECT_EQ(game_.ui.captions[0], "Current Player       ");
  EXPECT_EQ(Caption("machine3"), "Vacant");
  EXPECT_EQ(Text("lblcurrentplayer"), "Current Player    ");
  EXPECT_EQ(Text("lblgames"), "Games Played          ");
  EXPECT_EQ(Text("lblreturned"), "Returned To Player ");
  EXPECT_EQ(Text("lblfreespins"), "Freespins Won     ");
  EXPECT_TRUE(Checked("Amtpayout2"));  // payout level 3 for a new player
  EXPECT_TRUE(Checked("wincounter2"));
  // Nothing was written for the chosen slot by the choice.
  EXPECT_EQ(Stored("bank", "player3"), "");

  Click("machine1");  // and back: column C
  EXPECT_EQ(Text("lblcurrentplayer"), "Current Player   ACE");
  EXPECT_EQ(Text("lblfreespins"), "Freespins Won     3");
  EXPECT_EQ(Text("lblgrandwon"), "Grand Jackpots Won     ");
  EXPECT_EQ(game_.ui.Text(Ctl::panelbank), "5000");
}

// The window is modeless: play goes on beside it, and a choice of slot must
// neither undo that play nor hand it to another player.
TEST_F(OptionsWindowTest, ChoosingASlotKeepsThePlayOfThePlayerShownSoFar) {
  p_ = Played();
  Open();
  p_.bank = 4321;  // spins played on the main window meanwhile
  p_.games = 210;
  Click("machine1");  // the current slot again
  EXPECT_EQ(p_.bank, 4321);
  EXPECT_EQ(p_.games, 210);
  Click("machine2");
  EXPECT_EQ(Stored("bank", "player1"), "4321");
  EXPECT_EQ(Stored("games", "player1"), "210");
  Click("machine1");
  EXPECT_EQ(p_.bank, 4321);
}

TEST_F(OptionsWindowTest, AStakeOutOfBankKeepsThePlayerInTheSlot) {
  p_.bank = 1000;
  p_.machinepay = 3;
  p_.reelspeed = 10;
  game_.random.QueueSpin({2, 10, 22, 10, 2});  // wins 250
  game_.machine.Fire(game_.machine.StartSpin());
  game_.ui.RunUntil([&] { return game_.ui.KeyPreview() && !game_.ui.TimerRunning(Timer::Timerwincounter); });
  Open();
  game_.machine.Fire(game_.machine.DoublebuttonDown());
  ASSERT_TRUE(game_.machine.GambleOpen());
  auto* other = Find<QAbstractButton>("machine2");
  EXPECT_FALSE(other->isEnabled());
  EXPECT_FALSE(Find("Btndeletedetails")->isEnabled());
  EXPECT_FALSE(Find("language")->isEnabled()) << "a language switched in the middle of a round";
  // Even a click that gets through changes nothing.
  other->setEnabled(true);
  Click("machine2");
  EXPECT_EQ(game_.machine.m.playerslot, "1");
  EXPECT_TRUE(Checked("machine1"));
  game_.machine.CancelbetClick();
  EXPECT_TRUE(other->isEnabled());
  EXPECT_TRUE(Find("language")->isEnabled());
  EXPECT_EQ(p_.bank, 1000 - 25 + 250);
  Click("machine2");
  EXPECT_EQ(Stored("bank", "player1"), std::to_string(1000 - 25 + 250));
  EXPECT_EQ(p_.bank, 0);
}

TEST_F(OptionsWindowTest, NameEntry) {
  const struct {
    QString typed;
    const char* message;  // nullptr: accepted
    std::string name;     // currentplayer after Enter
  } cases[] = {
      {"", "TavvySlots|Nothing Entered", "old"},
      {"Thirteen Char", "TavvySlots|Name Too Long", "old"},
      {"Twelve chars", nullptr, "Twelve chars"},
      {"   ", nullptr, "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    game_.store.values.clear();
    p_ = Player{};
    p_.currentplayer = "old";
    game_.store.Seed("currentplayer", "old");
    Open();
    asked_.clear();
    Type(c.typed);
    EXPECT_EQ(Find<QLineEdit>("player1")->text(), "");
    EXPECT_EQ(p_.currentplayer, c.name);
    EXPECT_EQ(Stored("currentplayer", "player1"), c.name);
    const std::string shown = QString::fromStdString(c.name).toUpper().toStdString();
    EXPECT_EQ(Text("lblcurrentplayer"), "Current Player  " + shown);
    if (c.message) {
      EXPECT_EQ(asked_, Strings{c.message});
    } else {
      EXPECT_TRUE(asked_.empty());
      EXPECT_EQ(Caption("machine1"), shown);
      EXPECT_EQ(game_.ui.captions[0], "Current Player       " + shown);
    }
    delete window_.data();
  }
}

TEST_F(OptionsWindowTest, OptionButtonsSetTheGlobalsAtOnce) {
  Open();
  const struct {
    const char* button;
    std::int16_t Player::*global;
    int value;
  } cases[] = {
      {"Amtpayout0", &Player::machinepay, 6}, {"Amtpayout1", &Player::machinepay, 5},
      {"Amtpayout2", &Player::machinepay, 3}, {"setspeed0", &Player::reelspeed, 1},
      {"setspeed2", &Player::reelspeed, 4},   {"setspeed4", &Player::reelspeed, 10},
      {"sounds1", &Player::soundonoff, -1},   {"sounds2", &Player::soundonoff, 0},
      {"wincounter1", &Player::winroll, 1},   {"wincounter2", &Player::winroll, 0},
  };
  for (const auto& c : cases) {
    Click(c.button);
    EXPECT_EQ(p_.*c.global, c.value) << c.button;
  }
  Click("setspeed1");
  EXPECT_EQ(Text("speedlab"), "Current Speed =   2");
  Click("wincounter1");
  EXPECT_EQ(Caption("wincounter1"), " ON");
  EXPECT_EQ(Caption("wincounter2"), "");
}

TEST_F(OptionsWindowTest, DeleteYesClearsThePlayerButNotTheName) {
  p_ = Played();
  p_.machinepay = 6;
  p_.reelspeed = 8;
  Open();
  game_.ui.SetText({Ctl::Lblcredit}, "$ 50");
  Click("Btndeletedetails");
  EXPECT_EQ(asked_, Strings{"TavvySlots|Are you sure you want to Delete Current Player's Details ?"});
  EXPECT_FALSE(Closed());
  EXPECT_EQ(p_.currentplayer, "ace");
  EXPECT_EQ(p_.machinepay, 3);
  EXPECT_EQ(p_.reelspeed, 8);
  EXPECT_EQ(p_.jackpotbank, 1000);
  for (const char* key : {"games", "wager", "total", "bank", "amountinvested", "howmanyspins", "grandwon"})
    EXPECT_EQ(Stored(key, "player1"), "0") << key;
  EXPECT_EQ(Stored("currentplayer", "player1"), "ace");
  EXPECT_EQ(Text("lblcurrentplayer"), "Current Player   ACE");
  EXPECT_EQ(Text("lblgames"), "Games Played            0");
  EXPECT_EQ(Text("lblreturned"), "Returned To Player     % ");
  EXPECT_EQ(Text("lblwinlose"), "Winning/Losing -1000");
  EXPECT_EQ(game_.ui.Text(Ctl::Lblcredit), "");
  EXPECT_EQ(game_.ui.Text(Ctl::panelbank), "");
  EXPECT_TRUE(Checked("Amtpayout0"));  // the buttons are left as they were
}

// Every way out hands the game back to the main window and saves the slot;
// only OK also saves the name.
TEST_F(OptionsWindowTest, ClosingHandsBackToTheMainWindow) {
  const struct {
    const char* how;
    bool nameSaved;
  } cases[] = {{"btnokplayer", true}, {"Btndeletedetails", false}, {"close box", false},
               {"Escape", false}, {"Enter on btnokplayer", true}, {"Enter on Btndeletedetails", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    game_.store.values.clear();
    p_ = Played();
    Open();
    p_.currentplayer = "renamed";
    p_.bank = 777;
    p_.reelspeed = 0;
    log_.clear();
    game_.ui.windows[0] = false;
    game_.ui.Show({Ctl::flasher, 7}, true);
    game_.ui.Enable({Ctl::doublebutton}, true);
    answer_ = false;  // No to the delete question closes
    const std::string how = c.how;
    if (how == "close box") {
      window_->close();
    } else if (how == "Escape") {
      QTest::keyClick(window_, Qt::Key_Escape);
    } else if (how.starts_with("Enter on ")) {
      // Reached by Tab like any other control, then pressed with Enter.
      QWidget* button = Find(QString::fromStdString(how.substr(9)));
      ASSERT_TRUE(button->focusPolicy() & Qt::TabFocus);
      button->setFocus(Qt::TabFocusReason);
      QTest::keyClick(button, Qt::Key_Return);
    } else {
      Click(c.how);
    }
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Stored("bank", "player1"), "777");
    EXPECT_EQ(Stored("currentplayer", "player1"), c.nameSaved ? "renamed" : "ace");
    EXPECT_EQ(p_.reelspeed, 1);
    EXPECT_FALSE((game_.ui[{Ctl::flasher, 7}].visible));
    EXPECT_FALSE(game_.ui.At(Ctl::doublebutton).enabled);
    EXPECT_TRUE(game_.ui.windows[0]);
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.back(), "activate main");
  }
}

// ---- the window's layout, at 1x and on a dense screen (QT_SCALE_FACTOR) ----

// The controls laid one over the other on purpose.
const testing::LaidOver kLaidOver = {
    {"fastslow", "speedlab"},      // the chosen speed covers the hint
    {"sounds1", "sounds2"},        // OFF's ground tucks under ON, as it always did
    {"Amtpayout1", "Amtpayout2"},  // Loose's ground ends a pixel into the next
};

// Run again under QT_SCALE_FACTOR=2, where the fonts are drawn at twice the pixels.
using OptionsLayout = OptionsWindowTest;

TEST_F(OptionsLayout, EveryCaptionFitsItsControl) {
  const struct {
    const char* state;
    Strings clicks;
  } cases[] = {
      {"as it opens", {}},
      {"slowest speed, counter on", {"setspeed4", "wincounter1"}},
      {"fastest speed, counter off, sound off", {"setspeed0", "wincounter2", "sounds2"}},
      {"a vacant slot", {"machine3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    game_.store.values.clear();
    p_ = Played();
    Open();
    for (const std::string& name : c.clicks) Click(QString::fromStdString(name));
    const testing::TextFaults found = testing::FindTextFaults(*window_, kLaidOver);
    EXPECT_GE(found.checked, 30);
    EXPECT_TRUE(found.faults.isEmpty()) << found.faults.join(u"\n").toStdString();
    delete window_.data();
  }
}

// Controls side by side keep apart, and each stays inside its frame; only
// the pairs laid one over the other on purpose may meet.
TEST_F(OptionsLayout, ControlsKeepApart) {
  constexpr int kApart = 2;  // pixels between neighbours, at least
  p_ = Played();
  Open();
  // The prompt stays left of the name box, with room between them.
  EXPECT_LE(Find("lblplayername")->geometry().right() + kApart, Find("player1")->x() - 1);
  const testing::TextFaults found = testing::FindTextFaults(*window_, kLaidOver, kApart);
  EXPECT_TRUE(found.faults.isEmpty()) << found.faults.join(u"\n").toStdString();
}

}  // namespace
}  // namespace tavvy

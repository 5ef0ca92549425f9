// The language row of the options window: what it shows for each slot, what
// a choice keeps in the store, that the game speaks the choice at once, and
// that a choice touches nothing else.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <set>
#include <string>

#include "assets/translations/language.h"
#include "tests/players/game_fixture.h"
#include "tests/support/qt_app.h"
#include "windows/options_window.h"

namespace tavvy {
namespace {

class LanguageRowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::App();
    game_.store.Seed("currentplayer", "ace");
    game_.store.Seed("bank", "5000");
    game_.store.Seed("language", "fr", "player2");
    game_.store.Seed("language", "xx", "player4");  // a language this game lacks
    game_.machine.p.currentplayer = "ace";
    game_.machine.p.bank = 5000;
    window_ = new OptionsWindow(game_.context, OptionsHooks{});
    window_->Load();
    window_->show();
    ASSERT_TRUE(Box());
  }
  void TearDown() override {
    delete window_.data();
    UseLanguage("en");
  }

  // A switch of language makes the row anew.
  QComboBox* Box() const { return window_->findChild<QComboBox*>(QStringLiteral("language")); }

  std::string Shown() const { return Box()->currentData().toString().toStdString(); }
  void Choose(const std::string& code) {
    const int index = Box()->findData(QString::fromStdString(code));
    ASSERT_GE(index, 0) << code;
    // By keyboard, as a player without a mouse chooses.
    Box()->setFocus();
    while (Box()->currentIndex() != index) {
      QTest::keyClick(Box(), index > Box()->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
  }
  std::string Stored(int slot) { return game_.store.Get("vestrill", SectionOf(slot), "language"); }

  testing::Game game_;
  QPointer<OptionsWindow> window_;
};

TEST_F(LanguageRowTest, OffersTheDesktopsAndEachLanguageInItself) {
  QStringList items;
  for (int i = 0; i < Box()->count(); ++i) items << Box()->itemText(i);
  // The isolated runner's desktop speaks English.
  EXPECT_EQ(items, (QStringList{"Desktop (English)", "English", "Deutsch", "Espa\u00f1ol", "Fran\u00e7ais"}));
  EXPECT_EQ(Box()->accessibleName(), "Language");
  // The widest entry fits the box (run again at 2x with the layout tests).
  EXPECT_LE(Box()->sizeHint().width(), Box()->width());
}

// Each slot shows its own choice, and the game speaks it; a missing or
// unknown one is the desktop's.
TEST_F(LanguageRowTest, ShowsTheChoiceOfEachSlot) {
  const struct {
    const char* slot;
    std::string shown;
  } cases[] = {{"machine1", ""}, {"machine2", "fr"}, {"machine3", ""}, {"machine4", ""}, {"machine2", "fr"}};
  for (const auto& c : cases) {
    window_->findChild<QRadioButton*>(c.slot)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(Shown(), c.shown) << c.slot;
    EXPECT_EQ(LanguageInUse().toStdString(), c.shown.empty() ? "en" : c.shown) << c.slot;
  }
  EXPECT_EQ(Stored(4), "xx");  // showing is no writing
}

// A choice is kept at once for the slot shown and spoken at once, and
// nothing else changes: not the money, not the slot's other keys.
TEST_F(LanguageRowTest, AChoiceIsKeptForTheSlotAndUsedAtOnce) {
  const struct {
    std::string code;
    const char* spoken;  // the desktop's English for no choice
  } cases[] = {{"de", "de"}, {"en", "en"}, {"es", "es"}, {"", "en"}, {"fr", "fr"}};
  const Player before = game_.machine.p;
  const auto values = game_.store.values;
  for (const auto& c : cases) {
    game_.store.writes.clear();
    Choose(c.code);
    EXPECT_EQ(Stored(1), c.code);
    // Each entry passed on the way is kept in turn, as a player's arrow keys choose it.
    EXPECT_EQ(std::set<std::string>(game_.store.writes.begin(), game_.store.writes.end()),
              std::set<std::string>{"vestrill/player1/language"})
        << c.code;
    EXPECT_EQ(LanguageInUse(), c.spoken) << c.code;
    EXPECT_EQ(window_->focusWidget(), Box()) << "the row made anew keeps the focus";
    EXPECT_EQ(LanguageOf(game_.store, kFirstSlot, Languages()), c.code);  // what the next start reads
  }
  EXPECT_EQ(game_.machine.p, before);
  auto after = game_.store.values;
  after.erase({"vestrill", "player1", "language"});
  EXPECT_EQ(after, values);
  // Another slot's choice stays its own.
  EXPECT_EQ(Stored(2), "fr");
}

}  // namespace
}  // namespace tavvy

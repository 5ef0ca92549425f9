// The language row of the options window: what it shows for each slot, what
// a choice keeps in the store, and that a choice touches nothing else. The
// run's own language stays as it started (English here): a choice is used
// from the next start, and the note beside the box says so.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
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
    box_ = window_->findChild<QComboBox*>(QStringLiteral("language"));
    note_ = window_->findChild<QLabel*>(QStringLiteral("languagenote"));
    ASSERT_TRUE(box_ && note_);
  }
  void TearDown() override { delete window_.data(); }

  std::string Shown() const { return box_->currentData().toString().toStdString(); }
  void Choose(const std::string& code) {
    const int index = box_->findData(QString::fromStdString(code));
    ASSERT_GE(index, 0) << code;
    // By keyboard, as a player without a mouse chooses.
    box_->setFocus();
    while (box_->currentIndex() != index) QTest::keyClick(box_, index > box_->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
  }
  std::string Stored(int slot) { return game_.store.Get("vestrill", SectionOf(slot), "language"); }

  testing::Game game_;
  QPointer<OptionsWindow> window_;
  QComboBox* box_ = nullptr;
  QLabel* note_ = nullptr;
};

TEST_F(LanguageRowTest, OffersTheDesktopsAndEachLanguageInItself) {
  QStringList items;
  for (int i = 0; i < box_->count(); ++i) items << box_->itemText(i);
  // The isolated runner's desktop speaks English.
  EXPECT_EQ(items, (QStringList{"Desktop (English)", "English", "Deutsch", "Espa\u00f1ol", "Fran\u00e7ais"}));
  EXPECT_EQ(box_->accessibleName(), "Language");
  // The widest entry fits the box (run again at 2x with the layout tests).
  EXPECT_LE(box_->sizeHint().width(), box_->width());
}

// Each slot shows its own choice; a missing or unknown one is the desktop's.
TEST_F(LanguageRowTest, ShowsTheChoiceOfEachSlot) {
  const struct {
    const char* slot;
    std::string shown;
  } cases[] = {{"machine1", ""}, {"machine2", "fr"}, {"machine3", ""}, {"machine4", ""}, {"machine2", "fr"}};
  for (const auto& c : cases) {
    window_->findChild<QRadioButton*>(c.slot)->click();
    EXPECT_EQ(Shown(), c.shown) << c.slot;
    EXPECT_EQ(note_->isVisible(), !c.shown.empty()) << c.slot;
  }
  EXPECT_EQ(Stored(4), "xx");  // showing is no writing
}

// A choice is kept at once for the slot shown, and nothing else changes: not
// the money, not the slot's other keys, not the language the game speaks now.
TEST_F(LanguageRowTest, AChoiceIsKeptForTheSlotAndUsedFromTheNextStart) {
  const struct {
    std::string code;
    bool note;  // differs from the run's English
  } cases[] = {{"de", true}, {"en", false}, {"es", true}, {"", false}, {"fr", true}};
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
    EXPECT_EQ(note_->isVisible(), c.note) << c.code;
    EXPECT_LE(note_->heightForWidth(note_->width()), note_->height()) << "the note is cut";
    EXPECT_EQ(LanguageInUse(), "en");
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

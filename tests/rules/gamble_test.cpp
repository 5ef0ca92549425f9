// The gamble on a card's colour or suit.
#include <gtest/gtest.h>

#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

// A machine that has just settled a win of 250 (in bank) and offers the gamble.
struct GambleRig : Rig {
  // Settles a 250 win with Spin and records the bank that follows as settled, the baseline for
  // every stake check.
  GambleRig() {
    Spin(kWin250, 1);
    settled = machine.p.bank;
  }
  // Queues the draw that picks the next card; the tests use 1 for hearts, 2 for clubs, 3 for
  // diamonds and 4 for spades.
  void Card(int card) { random.queue.push_back(For(card, 4)); }
  int settled = 0;
};

TEST(Gamble, OpeningTakesTheStakeAndAWinDoublesIt) {
  GambleRig rig;
  ASSERT_TRUE(rig.ui.At(C::doublebutton).enabled);
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  // Opening takes the whole 250 win out of the bank as the stake.
  EXPECT_EQ(rig.machine.p.bank, rig.settled - 250);
  EXPECT_EQ(rig.ui.Text(C::risklab), "At Risk  250");
  // A colour bet doubles the stake and a suit bet quadruples it, so 250 gives 500 and 1000.
  EXPECT_EQ(rig.ui.Text(C::lblblackred), "Black/Red Win = 500");
  EXPECT_EQ(rig.ui.Text(C::lblsuit), "Suit Win = 1000");
  EXPECT_EQ(rig.ui.At(C::piccardholder).picture, (ImageRef{ImageList::imagelistcards, 5}));
  EXPECT_EQ(rig.ui.At(C::jackpotframe).picture, (ImageRef{ImageList::ImageListbacks, 3}));
  rig.Card(1);  // hearts: red wins
  rig.machine.Fire(rig.machine.BetColour(true));
  EXPECT_EQ(rig.machine.m.atrisk, 500);
  EXPECT_EQ(rig.ui.Text(C::lblblackred), "Black/Red Win = 1000");
  EXPECT_EQ(rig.ui.Text(C::lblsuit), "Suit Win = 2000");
  EXPECT_TRUE(rig.ui.Visible({C::gamblewin}));
  EXPECT_EQ(rig.sound.played.back(), "RESOURCE_ID_114");
  const int total = rig.machine.p.total;
  // Collecting returns the 500 stake to the bank, while total grows only by the 250 gain because
  // the first 250 is already counted.
  rig.machine.CancelbetClick();
  EXPECT_EQ(rig.machine.p.bank, rig.settled - 250 + 500);
  EXPECT_EQ(rig.machine.p.total, total + 250);
  EXPECT_EQ(rig.ui.Text(C::labwin), "500");
  EXPECT_FALSE(rig.ui.Visible({C::jackpotframe}));
  EXPECT_TRUE(rig.ui.Visible({C::Picture, 1}));
  EXPECT_FALSE(rig.ui.At(C::doublebutton).enabled);
  EXPECT_TRUE(rig.ui.KeyPreview());
}

TEST(Gamble, BetsPayByColourAndSuit) {
  struct Case { const char* name; int suit; bool red; int card; int atrisk; const char* sound; };
  // A suit of 0 means a colour bet; otherwise the number names the suit. An atrisk of 0 marks a
  // loss, which closes the gamble.
  const Case cases[] = {
      {"black on a club", 0, false, 2, 500, "RESOURCE_ID_117"},
      {"black on a diamond", 0, false, 3, 0, "RESOURCE_ID_103"},
      {"diamonds on a diamond", 3, false, 3, 1000, "RESOURCE_ID_120"},
      {"spades on a spade", 4, false, 4, 1000, "RESOURCE_ID_115"},
      {"hearts on a club", 1, false, 2, 0, "RESOURCE_ID_103"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GambleRig rig;
    rig.machine.Fire(rig.machine.DoublebuttonDown());
    rig.Card(c.card);
    if (c.suit) {
      rig.machine.Fire(rig.machine.BetSuit(c.suit));
    } else {
      rig.machine.Fire(rig.machine.BetColour(c.red));
    }
    EXPECT_EQ(rig.sound.played.back(), c.sound);
    EXPECT_EQ(rig.machine.GambleOpen(), c.atrisk > 0);
    // A loss is checked only through GambleOpen, so atrisk is compared for wins alone.
    if (c.atrisk) {
      EXPECT_EQ(rig.machine.m.atrisk, c.atrisk);
    }
  }
}

TEST(Gamble, ALossKeepsTheStakeAndShowsNoWin) {
  GambleRig rig;
  const int total = rig.machine.p.total;
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  rig.Card(2);
  const long long before = rig.ui.now;
  rig.machine.Fire(rig.machine.BetColour(true));
  // On a loss, Fire returns only after 3000 has passed on the virtual clock.
  EXPECT_EQ(rig.ui.now - before, 3000);
  // The lost stake stays out of the bank and total is unchanged.
  EXPECT_EQ(rig.machine.p.bank, rig.settled - 250);
  EXPECT_EQ(rig.machine.p.total, total);
  EXPECT_EQ(rig.ui.Text(C::risklab), "    No Win  ");
  EXPECT_EQ(rig.ui.Text(C::labwin), "         No Win");
  EXPECT_FALSE(rig.ui.Visible({C::jackpotframe}));
  EXPECT_TRUE(rig.ui.KeyPreview());
}

TEST(Gamble, TheHistoryShowsTheLastFiveCardsNewestRight) {
  GambleRig rig;
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  // Hearts and diamonds are both red, so all seven colour bets win.
  const int cards[7] = {1, 3, 1, 3, 1, 3, 1};  // red wins every time
  for (int card : cards) {
    rig.Card(card);
    rig.machine.Fire(rig.machine.BetColour(true));
  }
  // After seven bets, images 1 and 2 hold bets 6 and 7 at the two right places.
  const int lefts[6] = {0, 6760, 7200, 5460, 5890, 6330};
  // Entry 0 of lefts is unused so that image k reads lefts[k].
  for (int image = 1; image <= 5; ++image) EXPECT_EQ(rig.ui.At(C::historypic, image).left, lefts[image]) << image;
  EXPECT_EQ(rig.ui.At(C::historypic, 2).picture, (ImageRef{ImageList::imagelistcards, 6}));
  EXPECT_EQ(rig.machine.m.gamblecount, 7);
}

TEST(Gamble, AfterCollectingFreeSpinsTheWholeTotalIsAtRisk) {
  Rig rig;
  // The collected series total of 4321 is staked instead of the spinwin of 10, and collectedwin
  // drops to 0.
  rig.machine.m.collectedwin = 4321;
  rig.machine.m.spinwin = 10;
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  EXPECT_EQ(rig.machine.m.atrisk, 4321);
  EXPECT_EQ(rig.machine.m.collectedwin, 0);
}

TEST(Gamble, NoSpinWhileItIsOpenAndAnExitPaysTheStakeBack) {
  GambleRig rig;
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  rig.ui.RunFor(100);  // tmrtick opens the ready gate again
  ASSERT_TRUE(rig.ui.KeyPreview());
  // Neither the space bar nor a lines click may spin while the gamble is open, so games stays 1
  // and the stake stays 250.
  rig.machine.Fire(rig.machine.KeyPress(' '));
  rig.machine.Fire(rig.machine.PaylinesDown(5));
  EXPECT_EQ(rig.machine.p.games, 1);
  EXPECT_EQ(rig.machine.m.atrisk, 250);
  // PayOutstanding returns the open stake, so the bank is back to settled.
  rig.machine.PayOutstanding();
  EXPECT_EQ(rig.machine.p.bank, rig.settled);
}

TEST(Gamble, TheCardShowsInEveryGamble) {
  GambleRig rig;
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  rig.Card(2);
  rig.machine.Fire(rig.machine.BetColour(true));  // lost
  // A lost gamble followed by a new win must not leave the card holder hidden in the next gamble.
  rig.Spin(kWin250, 1);
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  EXPECT_TRUE(rig.ui.Visible({C::piccardholder}));
}

}  // namespace
}  // namespace tavvy::testing

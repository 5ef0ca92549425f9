// Game recall kept beside the store: every kind of round comes back from its
// file as it went in, only the last 50 stay, and the game appends each round
// after the record that holds its money.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "game_fixture.h"
#include "recall_book.h"
#include "recall_window.h"

namespace tavvy {
namespace {

using testing::Game;

RoundRecord Of(RoundRecord::Kind kind, long long before, long long after) {
  RoundRecord r;
  r.kind = kind;
  r.before = before;
  r.after = after;
  return r;
}

std::vector<RoundRecord> EveryKind() {
  RoundRecord spin = Of(RoundRecord::Kind::spin, 1000, 1450);
  spin.time = 1765600000;
  spin.lines = 25;
  spin.coins = 2;
  spin.stops = {2, 10, 22, 10, 2};
  spin.winningLines = {3, 7, 12};
  spin.win = 500;
  RoundRecord free = spin;
  free.kind = RoundRecord::Kind::freeSpin;
  free.scatterPay = 250;
  free.freeSpins = 16;
  RoundRecord card = Of(RoundRecord::Kind::card, 1450, 2950);
  card.time = 1765600010;
  card.lines = 25;
  card.coins = 2;
  card.card = 3;
  card.bet = "diamonds";
  card.won = true;
  card.stake = 500;
  RoundRecord race = Of(RoundRecord::Kind::race, 2950, 202950);
  race.lane = 5;
  race.prize = 200000;
  return {spin, free, card, race, Of(RoundRecord::Kind::credit, 202950, 207950)};
}

TEST(RecallBook, EveryKindOfRoundComesBackFromItsFile) {
  QTemporaryDir folder;
  {
    FileRecallBook book(folder.path());
    for (const RoundRecord& r : EveryKind()) book.Append(2, r);
  }
  FileRecallBook reader(folder.path());
  EXPECT_EQ(reader.Rounds(2), EveryKind());
  EXPECT_TRUE(reader.Rounds(1).empty());
  EXPECT_TRUE(QFile::exists(folder.filePath("recall-player2.json")));
}

TEST(RecallBook, KeepsTheLastFiftyAndLeavesWhatIsNoRegularFileAlone) {
  QTemporaryDir folder;
  FileRecallBook book(folder.path());
  for (int i = 1; i <= 60; ++i) book.Append(1, Of(RoundRecord::Kind::credit, i, i + 1));
  const auto rounds = FileRecallBook(folder.path()).Rounds(1);
  ASSERT_EQ(rounds.size(), 50u);
  EXPECT_EQ(rounds.front().before, 11);
  EXPECT_EQ(rounds.back().before, 60);
  ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("recall-player3.json")).constData(), 0600), 0);
  FileRecallBook fifo(folder.path());
  EXPECT_TRUE(fifo.Rounds(3).empty());  // no hang
  fifo.Append(3, EveryKind().front());
  EXPECT_FALSE(QFileInfo(folder.filePath("recall-player3.json")).isFile());
}

TEST(RecallBook, TheGameRecallsEachRoundOfTheCurrentSlot) {
  QTemporaryDir folder;
  FileRecallBook book(folder.path());
  Game game;
  game.context.recall = &book;
  game.store.Seed("bank", "1000");
  StartUp(game.context);
  game.random.QueueSpin({2, 10, 22, 10, 2});  // wins 250
  game.machine.Fire(game.machine.StartSpin());
  const auto rounds = book.Rounds(1);
  ASSERT_EQ(rounds.size(), 1u);
  EXPECT_EQ(rounds[0].kind, RoundRecord::Kind::spin);
  EXPECT_EQ(rounds[0].stops, (std::array<int, 5>{2, 10, 22, 10, 2}));
  EXPECT_EQ(rounds[0].before, 1000);
  EXPECT_EQ(rounds[0].after, 1000 - 25 + 250);
  EXPECT_EQ(game.store.Get("vestrill", "player1", "bank"), std::to_string(rounds[0].after));
}

TEST(RecallWindow, SaysWhatEachRoundDid) {
  const char* expected[] = {
      "Spin: 25 lines x 2 coins, $ 0.5 bet\nWon $ 5; winning lines 3, 7, 12\nBalance $ 10 before, $ 14.5 after",
      "Free spin: 25 lines x 2 coins, $ 0.5 bet, none taken\nWon $ 5; winning lines 3, 7, 12; scatter pays $ 2.5\n"
      "16 free spins awarded\nBalance $ 10 before, $ 14.5 after",
      "Gamble: $ 5 at risk on diamonds; the card was the ace of diamonds: won\nBalance $ 14.5 before, $ 29.5 after",
      "Jackpot race: lane 5 (GRAND) won $ 2000\nBalance $ 29.5 before, $ 2029.5 after",
      "Credit inserted: $ 50\nBalance $ 2029.5 before, $ 2079.5 after",
  };
  const auto rounds = EveryKind();
  for (std::size_t i = 0; i < rounds.size(); ++i) EXPECT_EQ(RoundText(rounds[i], '.').toStdString(), expected[i]) << i;
}

}  // namespace
}  // namespace tavvy

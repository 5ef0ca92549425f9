// Game recall kept beside the store: every kind of round comes back from its
// file as it went in, only the last 50 stay, and the game appends each round
// after the record that holds its money, the credit on the meter told apart
// from what a gamble or a series holds.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include "players/history.h"
#include "players/recall_book.h"
#include "rules/numbers.h"
#include "tests/players/game_fixture.h"
#include "tests/players/rounds.h"

namespace tavvy {
namespace {

using testing::EveryKind;
using testing::Game;
using testing::Of;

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
  SqliteHistory book(folder.path(), {});
  Game game;
  game.context.history = &book;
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

// A round of today keeps apart what the meter did not show; a file written
// before it did reads whole, and says the balance as it always did.
TEST(RecallBook, HeldMoneyComesBackAndAFileWithoutItStillReads) {
  std::vector<RoundRecord> rounds = EveryKind();
  rounds[0].held = RoundRecord::Held{0, 0};
  rounds[1].held = RoundRecord::Held{500, 1000};
  rounds[2].held = RoundRecord::Held{500, 1000};
  bool damaged = true;
  EXPECT_EQ(RoundsFromJson(RoundsToJson(rounds), &damaged), rounds);
  EXPECT_FALSE(damaged);

  const QByteArray old = R"([{"kind":"spin","time":1765600000,"lines":25,"coins":1,"before":1000,"after":1225,)"
                         R"("stops":[2,10,22,10,2],"winningLines":[1,2,3],"scatterPay":0,"win":250,"freeSpins":0},)"
                         R"({"kind":"card","time":1765600010,"lines":25,"coins":1,"before":1225,"after":1475,)"
                         R"("card":1,"bet":"red","won":true,"stake":250}])";
  const auto read = RoundsFromJson(old, &damaged);
  EXPECT_FALSE(damaged);
  ASSERT_EQ(read.size(), 2u);
  for (const RoundRecord& r : read) EXPECT_FALSE(r.held);
  EXPECT_EQ(read[1].stake, 250);

  // More held apart than the player owned is no round of the game.
  rounds[2].held = RoundRecord::Held{500, rounds[2].after + 1};
  RoundsFromJson(RoundsToJson(rounds), &damaged);
  EXPECT_TRUE(damaged);
}

// The game records what the meter did not show, and the credit the round
// tells is the one on the meter once the round has played out.
TEST(RecallBook, TheCreditARoundTellsIsTheMetersOwn) {
  using K = RoundRecord::Kind;
  const auto win = [](Game& g) {
    g.random.QueueSpin({2, 10, 22, 10, 2});  // wins 250
    g.machine.Fire(g.machine.StartSpin());
    g.ui.RunUntil([&] { return g.ui.KeyPreview() && !g.ui.TimerRunning(Timer::Timerwincounter); });
  };
  const auto gamble = [win](Game& g, int card) {
    win(g);
    g.machine.Fire(g.machine.DoublebuttonDown());
    g.random.queue.push_back(ScriptedRandom::For(card, 4));
    g.machine.Fire(g.machine.BetColour(true));
  };
  const auto award = [](Game& g) {
    g.random.QueueSpin({1, 1, 1, 1, 7});  // three wells: 125 and a series
    g.machine.Fire(g.machine.StartSpin());
  };
  struct Case {
    const char* name;
    std::function<void(Game&)> play;
    K kind;
    RoundRecord::Held held;
  };
  const Case cases[] = {
      {"a winning spin", win, K::spin, {0, 0}},
      {"a gamble won on the stake", [gamble](Game& g) { gamble(g, 1); }, K::card, {250, 500}},
      {"a gamble lost", [gamble](Game& g) { gamble(g, 2); }, K::card, {250, 0}},
      {"a spin that awards a series", award, K::spin, {0, 125}},
      {"a free spin of the series",
       [award](Game& g) {
         award(g);
         g.random.QueueStops({1, 4, 4, 1, 1});  // wins 10
         g.random.queue.push_back(0.0);
         g.ui.RunUntil([&] { return g.machine.m.freespinsused == 1; }, 3600000);
       },
       K::freeSpin, {125, 135}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    game.store.Seed("bank", "1000");
    StartUp(game.context);
    std::vector<RoundRecord> rounds;
    game.machine.onRound = [&](const RoundRecord& r) { rounds.push_back(r); };
    c.play(game);
    ASSERT_FALSE(rounds.empty());
    const RoundRecord& r = rounds.back();
    EXPECT_EQ(r.kind, c.kind);
    ASSERT_TRUE(r.held);
    EXPECT_EQ(*r.held, c.held);
    EXPECT_EQ(r.after, game.machine.Holdings());
    EXPECT_EQ(game.ui.Text(Ctl::Lblcredit), MoneyText(r.after - r.held->after, '.'));
  }
}

}  // namespace
}  // namespace tavvy

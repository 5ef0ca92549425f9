// Game recall kept beside the store: every kind of round comes back from its
// file as it went in, only the last 50 stay, and the game appends each round
// after the record that holds its money, the credit on the meter told apart
// from what a gamble or a series holds. The window draws the winning lines
// and is used by keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <sys/stat.h>

#include "game_fixture.h"
#include "linedisplay.h"
#include "numbers.h"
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
  EXPECT_TRUE(RoundText(read[1], '.').endsWith("\nBalance $ 12.25 before, $ 14.75 after"));

  // More held apart than the player owned is no round of the game.
  rounds[2].held = RoundRecord::Held{500, rounds[2].after + 1};
  RoundsFromJson(RoundsToJson(rounds), &damaged);
  EXPECT_TRUE(damaged);
}

TEST(RecallWindow, TellsTheCreditOnTheMeterFromWhatWasHeldApart) {
  using K = RoundRecord::Kind;
  using H = RoundRecord::Held;
  struct Case {
    const char* name;
    K kind;
    long long before, after;
    std::optional<H> held;
    const char* balance;
  };
  const Case cases[] = {
      {"recalled before the meter was told apart", K::spin, 1000, 1225, std::nullopt, "Balance $ 10 before, $ 12.25 after"},
      {"a spin, nothing held", K::spin, 1000, 1225, H{0, 0}, "Credit $ 10 before, $ 12.25 after"},
      {"a spin that awards a series", K::spin, 1000, 1100, H{0, 125},
       "Credit $ 10 before, $ 9.75 after\nHeld in the free-spin series: none before, $ 1.25 after"},
      {"a free spin that adds to the series", K::freeSpin, 1100, 1110, H{125, 135},
       "Credit $ 9.75 before, $ 9.75 after\nHeld in the free-spin series: $ 1.25 before, $ 1.35 after"},
      {"a free spin that wins nothing", K::freeSpin, 1110, 1110, H{135, 135},
       "Credit $ 9.75 before, $ 9.75 after\nHeld in the free-spin series: $ 1.35 before and after"},
      {"a gamble won", K::card, 1225, 1475, H{250, 500},
       "Credit $ 9.75 before, $ 9.75 after\nHeld in the gamble: $ 2.5 before, $ 5 after"},
      {"a gamble lost", K::card, 1225, 975, H{250, 0},
       "Credit $ 9.75 before, $ 9.75 after\nHeld in the gamble: $ 2.5 before, none after"},
      {"credit inserted", K::credit, 1000, 6000, H{0, 0}, "Credit $ 10 before, $ 60 after"},
  };
  for (const Case& c : cases) {
    RoundRecord r = Of(c.kind, c.before, c.after);
    r.held = c.held;
    // The balance follows what the round did, from its first line that tells money owned.
    const QString text = RoundText(r, '.');
    const qsizetype from = text.indexOf(QRegularExpression("\n(Balance|Credit) "));
    ASSERT_GE(from, 0) << c.name;
    EXPECT_EQ(text.mid(from + 1).toStdString(), c.balance) << c.name;
  }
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

QApplication& App() {
  static int argc = 1;
  static char name[] = "recall_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) app = new QApplication(argc, argv);
  return *app;
}

RoundRecord WinningSpin(std::vector<int> lines) {
  RoundRecord r = Of(RoundRecord::Kind::spin, 1000, 1225);
  r.lines = 25;
  r.coins = 1;
  r.stops = {2, 10, 22, 10, 2};
  r.winningLines = std::move(lines);
  r.win = 250;
  return r;
}

// As "#rrggbb", which a failure prints plainly.
std::string Colour(int line) {
  const Rgb c = WinningLineDrawing(line).colour;
  return QColor(c.r, c.g, c.b).name().toStdString();
}

// Lines 2 (the top row) and 4 (a V from the top left) won: each is drawn in
// its own colour through its cells and the gaps between them, at 1x and 2x;
// a cell neither crosses, and a spin that won nothing, show no line. Lines 1
// and 10 share the stretch from reel 1 to 2: both show there.
TEST(RecallWindow, DrawsEachWinningLineInItsColourThroughItsCells) {
  App();
  const auto pixel = [](const RoundRecord& round, QPoint at, int ratio) {
    RecallWindow window({round}, '.');
    QWidget* reels = window.findChild<QWidget*>("reels");
    QPixmap picture(reels->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    reels->render(&picture);
    return picture.toImage().pixelColor(at * ratio).name().toStdString();
  };
  const auto centre = RecalledCellCentre;
  const auto between = [](QPoint a, QPoint b) { return (a + b) / 2; };
  const RoundRecord won = WinningSpin({2, 4});
  for (int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    EXPECT_EQ(pixel(won, centre(3, 1), ratio), Colour(2));
    EXPECT_EQ(pixel(won, between(centre(3, 1), centre(4, 1)), ratio), Colour(2));
    EXPECT_EQ(pixel(won, centre(3, 3), ratio), Colour(4));
    EXPECT_EQ(pixel(won, between(centre(4, 2), centre(5, 1)), ratio), Colour(4));
    for (int line : {2, 4}) EXPECT_NE(pixel(won, centre(3, 2), ratio), Colour(line)) << line;
    EXPECT_NE(pixel(WinningSpin({}), centre(3, 1), ratio), Colour(2));
    const RoundRecord shared = WinningSpin({1, 10});
    const QPoint stretch = between(centre(1, 2), centre(2, 2));
    EXPECT_EQ(pixel(shared, stretch, ratio), Colour(10));
    EXPECT_EQ(pixel(shared, stretch - QPoint(0, 2), ratio), Colour(1));
  }
}

// The focus starts on the way back; the arrows, Home and End browse the
// rounds; every button is named; Escape returns to the game.
TEST(RecallWindow, IsUsedByKeyboardAndNamedForScreenReaders) {
  App();
  QPointer<RecallWindow> window = new RecallWindow(EveryKind(), '.');
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Return to Game");
  const struct {
    Qt::Key key;
    int shown;
  } keys[] = {{Qt::Key_Left, 1}, {Qt::Key_Left, 2}, {Qt::Key_Right, 1}, {Qt::Key_End, 4}, {Qt::Key_Left, 4}, {Qt::Key_Home, 0}};
  for (const auto& k : keys) {
    QTest::keyClick(QApplication::focusWidget(), k.key);
    EXPECT_EQ(window->Shown(), k.shown) << k.key;
  }
  EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Return to Game");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // the spin
  for (const QPushButton* b : window->findChildren<QPushButton*>()) EXPECT_FALSE(b->accessibleName().isEmpty()) << b->text().toStdString();
  const QWidget* reels = window->findChild<QWidget*>("reels");
  EXPECT_FALSE(reels->accessibleName().isEmpty());
  EXPECT_TRUE(reels->accessibleDescription().contains("winning lines 3, 7, 12")) << reels->accessibleDescription().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(!window || !window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace tavvy

// Start-up from what the store holds, activation, and the exit that saves.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "tests/players/game_fixture.h"

namespace tavvy {
namespace {

using testing::Game;
using Strings = std::vector<std::string>;

TEST(StartUp, FromAnEmptyStore) {
  Game game;
  game.ui.SetBusyPointer(true);
  StartUp(game.context);
  const Player& p = game.machine.p;
  EXPECT_EQ(game.scratch.log, (Strings{"mkdir", "write"}));
  EXPECT_EQ(game.music.log, Strings{"open"});
  EXPECT_EQ(game.machine.m.playerslot, "1");
  EXPECT_EQ(game.ui.captions[0], "Current Player       ");
  EXPECT_EQ(game.ui.Text(Ctl::panelbank), "0");
  EXPECT_EQ(game.ui.Text(Ctl::Lblcredit), "$ 0");
  EXPECT_EQ(game.ui.Text(Ctl::lblgrand), "$ 2000");
  EXPECT_EQ(game.ui.Text(Ctl::lblmajor), "$ 200");
  EXPECT_EQ(game.ui.Text(Ctl::lblminor), "$ 20");
  EXPECT_EQ(game.ui.Text(Ctl::lbllines), "25");
  EXPECT_EQ(game.ui.Text(Ctl::lbltotallast), "$0.25");
  EXPECT_FALSE(game.ui.busyPointer);
  EXPECT_EQ(p.bank, 0);
  EXPECT_EQ(p.soundonoff, 0);
  EXPECT_EQ(p.winroll, 0);
  EXPECT_EQ(p.reelspeed, 1);
  EXPECT_EQ(p.machinepay, 3);
  EXPECT_EQ(game.machine.TotalBet(), 25);
  for (int k = 1; k <= kLines; ++k) EXPECT_FALSE((game.ui[{Ctl::lin, k}].enabled)) << k;
  EXPECT_TRUE(game.sound.played.empty());
  EXPECT_EQ(game.machine.notice, &game.context.noticeFlag);
}

TEST(StartUp, RepairsOrKeepsWhatTheStoreHolds) {
  using Get = long long (*)(const Player&);
  const Get bank = [](const Player& p) -> long long { return p.bank; };
  const Get reelspeed = [](const Player& p) -> long long { return p.reelspeed; };
  const Get machinepay = [](const Player& p) -> long long { return p.machinepay; };
  const Get grand = [](const Player& p) -> long long { return p.grand; };
  const Get minor = [](const Player& p) -> long long { return p.minor; };
  const struct {
    std::string key, text;
    Get global;
    long long expected;
  } cases[] = {
      {"bank", "abc", bank, 0},         {"bank", "", bank, 0},
      {"bank", "99999999999", bank, 0}, {"bank", "1250", bank, 1250},
      {"reelspeed", "40000", reelspeed, 1}, {"reelspeed", "-3", reelspeed, 1},
      {"reelspeed", "7", reelspeed, 7},  // mapped to a speed when the reels turn
      {"machinepay", "0", machinepay, 3}, {"machinepay", "6", machinepay, 6},
      {"grand", "150000", grand, 200000}, {"grand", "250000", grand, 250000},
      {"minor", "1999", minor, 2000},
  };
  for (const auto& c : cases) {
    Game game;
    game.store.Seed(c.key, c.text);
    StartUp(game.context);
    EXPECT_EQ(c.global(game.machine.p), c.expected) << c.key << "=" << c.text;
  }
}

TEST(StartUp, ShowsTheStoredPlayer) {
  Game game;
  game.store.Seed("currentplayer", "AbcdefGhijkL");
  game.store.Seed("soundonoff", "-1");
  game.store.Seed("bank", "1250");
  game.store.Seed("major", "25005");
  StartUp(game.context);
  EXPECT_EQ(game.ui.captions[0], "Current Player       AbcdefGhijkL");
  EXPECT_EQ(game.ui.Text(Ctl::panelbank), "1250");
  EXPECT_EQ(game.ui.Text(Ctl::Lblcredit), "$ 12.5");
  EXPECT_EQ(game.ui.Text(Ctl::lblmajor), "$ 250.05");
  EXPECT_EQ(game.sound.played, Strings{"RESOURCE_ID_115"});
}

TEST(Activate, ReEnablesTheBetButtonsAndWithdrawsTheGamble) {
  Game game;
  game.ui.EnableAll(Ctl::betperline, false);
  game.ui.EnableAll(Ctl::paylines, false);
  game.ui.Enable({Ctl::btnopenmenu}, false);
  game.ui.Enable({Ctl::doublebutton}, true);
  Activate(game.context);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE((game.ui[{Ctl::betperline, i}].enabled)) << i;
    EXPECT_TRUE((game.ui[{Ctl::paylines, i}].enabled)) << i;
  }
  EXPECT_TRUE((game.ui[{Ctl::btnopenmenu}].enabled));
  EXPECT_FALSE((game.ui[{Ctl::doublebutton}].enabled));
}

// Slot 1 with 1000 cents has just won 250 (25 lines, 1 coin): the gamble is on offer.
void WinAndOfferTheGamble(Game& game) {
  game.store.Seed("bank", "1000");
  StartUp(game.context);
  game.random.QueueSpin({2, 10, 22, 10, 2});
  game.machine.Fire(game.machine.StartSpin());
  game.ui.RunUntil([&] { return game.ui.KeyPreview() && !game.ui.TimerRunning(Timer::Timerwincounter); });
  ASSERT_EQ(game.machine.p.bank, 1000 - 25 + 250);
}

TEST(Activate, DuringAGambleOffersNeitherOptionsNorAnotherPlayer) {
  Game game;
  WinAndOfferTheGamble(game);
  game.machine.Fire(game.machine.DoublebuttonDown());
  Activate(game.context);
  EXPECT_FALSE(game.ui.At(Ctl::btnopenmenu).enabled);
  EXPECT_TRUE((game.ui[{Ctl::betperline, 1}].enabled));  // the bet may change; the stake does not
  EXPECT_FALSE(ChangePlayer(game.context, 2));
  EXPECT_FALSE(DeleteDetails(game.context));
  EXPECT_EQ(game.machine.m.playerslot, "1");
  game.machine.CancelbetClick();
  EXPECT_TRUE(game.ui.At(Ctl::btnopenmenu).enabled);
  EXPECT_EQ(game.machine.p.bank, 1000 - 25 + 250);
  EXPECT_TRUE(ChangePlayer(game.context, 2));
  EXPECT_EQ(game.store.Get("vestrill", "player1", "bank"), std::to_string(1000 - 25 + 250));
}

// The win on offer belongs to the balance it was paid into: once that
// balance is another player's, or deleted, there is nothing left to gamble.
TEST(ChangePlayer, AndDeleteWithdrawTheGambleOnOffer) {
  const struct {
    const char* name;
    std::function<bool(GameContext&)> act;
  } cases[] = {
      {"another slot", [](GameContext& c) { return ChangePlayer(c, 2); }},
      {"details deleted", [](GameContext& c) { return DeleteDetails(c); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game game;
    WinAndOfferTheGamble(game);
    ASSERT_TRUE(c.act(game.context));
    game.machine.Fire(game.machine.DoublebuttonDown());
    EXPECT_FALSE(game.machine.GambleOpen());
    EXPECT_EQ(game.machine.p.bank, 0);
    EXPECT_FALSE(game.ui.At(Ctl::doublebutton).enabled);
  }
}

// A deleted player's rounds go with their money, in memory and on disk; the
// other slots keep theirs.
TEST(DeleteDetails, TakesTheSlotsHistoryAndNoOtherSlots) {
  QTemporaryDir folder;
  Game game;
  SqliteHistory history(folder.path(), {});
  game.context.history = &history;
  game.store.Seed("bank", "1000");
  StartUp(game.context);
  const auto spin = [&] {
    game.random.QueueSpin({1, 1, 1, 1, 1});
    game.machine.Fire(game.machine.StartSpin());
    game.ui.RunUntil([&] { return game.ui.KeyPreview() && !game.ui.TimerRunning(Timer::Timerwincounter); });
  };
  spin();
  ASSERT_TRUE(ChangePlayer(game.context, 2));
  game.machine.p.bank = 1000;
  spin();
  ASSERT_TRUE(ChangePlayer(game.context, 1));
  ASSERT_EQ(history.Rounds(1).size(), 1u);
  ASSERT_EQ(history.SeriesOf(1).rounds, 1);
  ASSERT_TRUE(DeleteDetails(game.context));
  EXPECT_TRUE(history.Rounds(1).empty());
  EXPECT_EQ(history.SeriesOf(1), Series{});
  EXPECT_EQ(history.SittingNet(1), 0);
  SqliteHistory read(folder.path(), {});
  EXPECT_TRUE(read.Rounds(1).empty());
  EXPECT_EQ(read.SeriesOf(1), Series{});
  EXPECT_EQ(read.Rounds(2).size(), 1u);
  EXPECT_EQ(read.SeriesOf(2).rounds, 1);
}

TEST(ExitGame, ReleasesTheMusicAndSavesTheCurrentSlot) {
  Game game;
  StartUp(game.context);
  game.machine.m.playerslot = "2";
  game.machine.p.bank = 4321;
  game.machine.p.currentplayer = "ace";
  for (Timer t : {Timer::tmrlineflash, Timer::Timerscatters, Timer::tmrautospin, Timer::Timerwincounter})
    game.ui.StartTimer(t);
  ExitGame(game.context);
  EXPECT_EQ(game.music.log, (Strings{"open", "close"}));
  EXPECT_EQ(game.scratch.log, (Strings{"mkdir", "write", "delete", "rmdir"}));
  EXPECT_EQ(game.sound.played, Strings{"RESOURCE_ID_130"});  // sound off, played all the same
  EXPECT_EQ(game.store.Get("vestrill", "player2", "bank"), "4321");
  EXPECT_EQ(game.store.Get("vestrill", "player2", "currentplayer"), "ace");
  EXPECT_EQ(game.store.Get("allslot", "player2", "grand"), "200000");
  EXPECT_EQ(game.store.writes.front(), "vestrill/player2/sizescreen");
  EXPECT_EQ(game.store.Get("vestrill", "player1", "bank"), "");
  for (Timer t : {Timer::tmrlineflash, Timer::Timerscatters, Timer::tmrautospin, Timer::Timerwincounter})
    EXPECT_FALSE(game.ui.TimerRunning(t)) << TimerName(t);
  // A second exit queued behind the first saves nothing more.
  const auto writes = game.store.writes.size();
  ExitGame(game.context);
  EXPECT_EQ(game.store.writes.size(), writes);
}

// The store holds what the player owns at every moment where the game could
// be killed: each round's outcome before its reels turn, an open gamble's
// stake as it stands, a decided race prize before it is shown paid.
TEST(WriteThrough, TheStoreHoldsTheRoundBeforeItIsShown) {
  const std::string kBank = "1000";
  struct Moment {
    const char* name;
    std::function<void(Game&)> play;  // plays up to the moment, then looks at the store
    long long bank;                   // what the store must hold then
    std::string games;
  };
  long long seen = -1;
  std::string games;
  const auto look = [&](Game& game) {
    seen = std::stoll(game.store.Get("vestrill", "player1", "bank"));
    games = game.store.Get("vestrill", "player1", "games");
  };
  const Moment moments[] = {
      {"credit inserted",
       [&](Game& game) {
         game.machine.Fire(game.machine.CoinsinDown());
         look(game);
       },
       1000 + 5000, "0"},
      {"the reels of a win turning",
       [&](Game& game) {
         game.random.QueueSpin({1, 10, 1, 1, 1});  // pays 175
         game.random.afterDraw = [&](int draw) {
           if (draw == 7) game.ui.Post([&] { look(game); });  // after the bet, before the reels
         };
         game.machine.Fire(game.machine.StartSpin());
       },
       1000 - 25 + 175, "1"},
      {"a card won in the gamble",
       [&](Game& game) {
         game.random.QueueSpin({2, 10, 22, 10, 2});  // pays 250
         game.machine.Fire(game.machine.StartSpin());
         game.ui.RunUntil([&] { return game.ui.KeyPreview() && !game.ui.TimerRunning(Timer::Timerwincounter); });
         game.machine.Fire(game.machine.DoublebuttonDown());
         game.random.queue.push_back(ScriptedRandom::For(1, 4));  // hearts: red doubles the stake
         game.machine.Fire(game.machine.BetColour(true));
         look(game);
       },
       1000 - 25 + 500, "1"},
      {"a race decided",
       [&](Game& game) {
         game.random.queue.push_back(ScriptedRandom::For(1, 300));
         game.random.onEmpty = [&] {
           for (int horse = 1; horse <= 10; ++horse) game.random.queue.push_back(horse == 5 ? 0.999 : 0.0);
         };
         game.machine.Fire(game.machine.StartSpin());
         game.ui.RunUntil([&] { return game.ui.TimerRunning(Timer::tmrflashwinner); });
         game.random.onEmpty = nullptr;
         look(game);
       },
       1000 + 200000, "0"},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    Game game;
    game.store.Seed("bank", kBank);
    StartUp(game.context);
    seen = -1;
    m.play(game);
    EXPECT_EQ(seen, m.bank);
    EXPECT_EQ(games, m.games);
  }
}

TEST(ExitGame, InTheMiddleOfASettlementKeepsTheWinAndNothingResumes) {
  Game game;
  game.store.Seed("bank", "1000");
  StartUp(game.context);
  // Not the jackpot draw; stops 1, 10, 1, 1, 1 pay 175 on 25 lines; the payout draw lets it stand.
  game.random.queue = {0.5, 0.0, 9.5 / 22, 0.0, 0.0, 0.0, 0.0};
  bool settled = false;
  game.random.afterDraw = [&](int draw) { settled = draw == 7; };  // the payout draw comes after the bet
  long long bankAtExit = -1;
  int framesAtExit = -1;
  // The first point after the draw where the window would let the player act.
  game.ui.Loop().onSuspend = [&](Scheduler::Suspension) {
    if (!settled || framesAtExit >= 0) return;
    bankAtExit = game.machine.p.bank;
    framesAtExit = game.ui.frames;
    ExitGame(game.context);
  };
  game.machine.Fire(game.machine.StartSpin());
  EXPECT_EQ(bankAtExit, 1000 - 25);
  EXPECT_EQ(game.store.Get("vestrill", "player1", "bank"), std::to_string(1000 - 25 + 175));
  EXPECT_EQ(game.store.Get("vestrill", "player1", "wager"), "25");
  // The spin was abandoned where the exit found it.
  EXPECT_TRUE(game.ui.Loop().Idle());
  EXPECT_EQ(game.ui.frames, framesAtExit);
  EXPECT_EQ(game.machine.p.bank, 1000 - 25 + 175);
}

}  // namespace
}  // namespace tavvy

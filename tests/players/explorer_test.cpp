// The interleaving explorer: each feature is played on the fake clock, and at
// every point where one of its handlers suspends (a pause, a frame, a
// pending-events point, a box waiting for its answer) each input the player
// or the system may send there is fired, every case from a fresh game on the
// same draws. Random monkeys miss the one-in-a-thousand interleavings; this
// visits them all.
//
// After every case: the store holds what the player owns at every suspension
// and at the end; an exit's save is final (nothing changes the books or the
// store after it, nothing interrupted resumes); every recalled round starts
// where the one before ended; and the machine comes back to where the player
// can go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <functional>
#include <utility>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sim/autoplayer.h"
#include "sim/fake_machine.h"
#include "tests/players/game_fixture.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

double For(int k, int n) { return ScriptedRandom::For(k, n); }

struct Books {
  long long bank, games, wager, total, jackpotbank, invested;
  friend bool operator==(const Books&, const Books&) = default;
};
Books Of(const Player& p) { return {p.bank, p.games, p.wager, p.total, p.jackpotbank, p.amountinvested}; }
std::ostream& operator<<(std::ostream& out, const Books& b) {
  return out << "bank " << b.bank << " games " << b.games << " wager " << b.wager << " total " << b.total
             << " jackpots " << b.jackpotbank << " in " << b.invested;
}

// A game on the fake clock whose draws are staged first, then seeded.
struct Table {
  Table() : draws(7), fake(draws), context{fake.machine, fake.machine.Ui(), fake.sound, fake.music, store, scratch} {
    store.Seed("bank", "5000");
    store.Seed("machinepay", "3");
    store.Seed("reelspeed", "10");
    store.Seed("soundonoff", "-1");
    store.Seed("bank", "700", "player2");
    StartUp(context);
    machine().onRound = [this](const RoundRecord& r) {
      if (chain) {
        EXPECT_EQ(r.before, *chain) << "a round that does not start where the last ended";
      }
      EXPECT_EQ(r.after, machine().Holdings());
      chain = r.after;
      ++rounds;
    };
  }
  Machine& machine() { return fake.machine; }
  FakeControls& ui() { return fake.ui; }
  GameLoop& loop() { return fake.ui.Loop(); }
  Books Stored(int slot) {
    Player q;
    LoadPlayer(store, slot, q);
    return Of(q);
  }
  int Slot() { return SlotOf(machine().m.playerslot); }
  void Stage(const std::array<int, 5>& stops) {
    draws.staged.push_back(For(2, 300));
    for (int stop : stops) draws.staged.push_back(For(stop, kStops));
    draws.staged.push_back(For(1, 3));  // stands whatever it pays
  }
  // Until the machine rests where the player can act, collecting a series
  // and a gamble on the way; false when it never does.
  bool Rest(long long limit = 600000) {
    Machine& m = machine();
    return ui().RunUntil(
        [&] {
          if (m.May(Input::TakeWin)) m.Fire(m.TakeWin());
          if (m.May(Input::CollectGamble)) m.CancelbetClick();
          if (m.May(Input::ReturnToGame)) m.Btnreturn2gameClick();
          if (m.May(Input::ExitPays)) m.BtnunloadpaysClick();
          if (m.m.autoplaying) m.Fire(m.AutoplayOffDown());
          return m.CurrentPhase() == Phase::Ready && ui().KeyPreview() && loop().Idle();
        },
        limit);
  }

  SeededDraws draws;
  FakeMachine fake;
  MemoryStore store;
  FakeScratch scratch;
  GameContext context;
  std::optional<long long> chain;
  int rounds = 0;
};

// A feature as the player plays it, from a machine at rest.
struct Feature {
  const char* name;
  std::function<void(Table&)> play;
};

void Spin(Table& t, const std::array<int, 5>& stops) {
  t.Stage(stops);
  t.machine().Fire(t.machine().StartSpin());
}

const Feature kFeatures[] = {
    {"winning spin and its display",
     [](Table& t) {
       Spin(t, {2, 10, 22, 10, 2});
       t.ui().RunFor(1500);
     }},
    {"series with a re-trigger",
     [](Table& t) {
       t.draws.staged.push_back(For(2, 300));
       for (int stop : {1, 1, 1, 1, 7}) t.draws.staged.push_back(For(stop, kStops));
       t.draws.staged.push_back(For(1, 3));
       // The third free spin wins another series.
       for (int spin = 0; spin < 3; ++spin) {
         const std::array<int, 5> stops = spin == 2 ? std::array<int, 5>{1, 1, 1, 1, 7} : std::array<int, 5>{2, 1, 2, 1, 1};
         for (int stop : stops) t.draws.staged.push_back(For(stop, kStops));
         t.draws.staged.push_back(For(1, 3));
       }
       t.machine().Fire(t.machine().StartSpin());
       t.ui().RunUntil([&] { return t.machine().May(Input::TakeWin); }, 3600000);
       t.machine().Fire(t.machine().TakeWin());
     }},
    {"gamble: colour won, suit lost",
     [](Table& t) {
       Spin(t, {2, 10, 22, 10, 2});
       t.ui().RunFor(1000);
       t.machine().Fire(t.machine().DoublebuttonDown());
       t.draws.staged.push_back(For(1, 4));  // hearts: red wins
       t.machine().Fire(t.machine().BetColour(true));
       t.draws.staged.push_back(For(2, 4));  // clubs: the spade bet loses
       t.machine().Fire(t.machine().BetSuit(4));
     }},
    {"gamble on a series total, won and collected",
     [](Table& t) {
       t.Stage({1, 1, 1, 1, 7});
       t.machine().Fire(t.machine().StartSpin());
       t.ui().RunUntil([&] { return t.machine().May(Input::TakeWin); }, 3600000);
       t.machine().Fire(t.machine().TakeWin());
       t.machine().Fire(t.machine().DoublebuttonDown());
       t.draws.staged.push_back(For(4, 4));  // spades: black wins
       t.machine().Fire(t.machine().BetColour(false));
       t.machine().CancelbetClick();
     }},
    {"jackpot race",
     [](Table& t) {
       t.draws.staged.push_back(For(1, 300));
       t.machine().Fire(t.machine().StartSpin());
       t.ui().RunUntil([&] { return !t.machine().Racing(); }, 3600000);
     }},
    {"views and credit",
     [](Table& t) {
       Machine& m = t.machine();
       m.Fire(m.CoinsinDown());
       m.Fire(m.ViewpaylinesClick());
       m.LinMouseMove(7);
       m.Btnreturn2gameClick();
       m.MnuviewpaytableClick();
       m.BtnunloadpaysClick();
       t.ui().RunFor(200);
     }},
    {"autoplay",
     [](Table& t) {
       Machine& m = t.machine();
       t.Stage({2, 10, 22, 10, 2});
       t.Stage({2, 1, 2, 1, 1});
       m.Fire(m.AutoplayOnDown());
       t.ui().RunUntil([&] { return m.p.games >= 2; }, 600000);
       m.Fire(m.AutoplayOffDown());
     }},
    {"autoplay to its limit",
     [](Table& t) {
       Machine& m = t.machine();
       m.p.autostopspins = 2;
       t.Stage({2, 10, 22, 10, 2});
       t.Stage({2, 1, 2, 1, 1});
       m.Fire(m.AutoplayOnDown());
       t.ui().RunUntil([&] { return m.m.autoplaying == 0; }, 600000);
     }},
};

// What may arrive at any suspension: the exits first, then the player's inputs.
struct Interruption {
  const char* name;
  bool exits;
  std::function<void(Table&)> fire;
};

// The window ends the program right after the exit: its timers stop.
void EndProgram(Table& t) {
  for (int k = 0; k < kTimers; ++k) t.loop().StopTimer(static_cast<Timer>(k));
}

const Interruption kInterruptions[] = {
    {"exit", true, [](Table& t) { ExitGame(t.context), EndProgram(t); }},
    {"display lost", true, [](Table& t) { ExitAtOnce(t.context), EndProgram(t); }},
    {"insert credit", false, [](Table& t) { t.machine().Fire(t.machine().CoinsinDown()); }},
    {"auto on", false, [](Table& t) { t.machine().Fire(t.machine().AutoplayOnDown()); }},
    {"auto off", false, [](Table& t) { t.machine().Fire(t.machine().AutoplayOffDown()); }},
    {"spin", false, [](Table& t) { t.machine().Fire(t.machine().KeyPress(' ')); }},
    {"menu", false,
     [](Table& t) {
       t.machine().Fire([&t] { t.machine().OpenSideMenu(); });
       t.machine().Fire(t.machine().ViewpaylinesClick());
     }},
    // The options window acts at once, not through the machine's loop.
    {"slot change", false,
     [](Table& t) {
       if (ChangePlayer(t.context, t.Slot() == 1 ? 2 : 1)) t.chain.reset();
     }},
    {"card bet", false, [](Table& t) { t.machine().Fire(t.machine().BetColour(true)); }},
    {"collect", false, [](Table& t) { t.machine().Fire([&t] { t.machine().CancelbetClick(); }); }},
};

// Everything an input could find different at a suspension, the clock aside.
std::vector<long long> StateAt(Table& t, Scheduler::Suspension where) {
  Machine& m = t.machine();
  const MachineState& s = m.m;
  const Books b = Of(m.PaidOut());
  const auto wait = where.wait == Scheduler::Wait::Frame ? Scheduler::Wait::Pause : where.wait;
  std::vector<long long> key{where.depth, static_cast<int>(wait), static_cast<int>(m.CurrentPhase()), b.bank, b.games,
                             b.wager, b.total, b.jackpotbank, b.invested, m.p.bank, s.spinwin, s.freespinwin,
                             s.freespinmode, s.freespinsawarded, s.freespinsused, s.atrisk, s.gamblecount,
                             s.autoplaying, s.collectedwin, t.ui().KeyPreview(), m.GambleOpen(), m.Racing()};
  for (int k = 0; k < kTimers; ++k) key.push_back(t.loop().TimerRunning(static_cast<Timer>(k)));
  return key;
}

// Plays one feature, firing `what` at suspension number `at` (none when 0).
// Returns how many suspensions the feature went through.
int Explore(const Feature& feature, const Interruption* what, int at) {
  Table t;
  int seen = 0;
  bool exited = false;
  std::optional<Books> saved;
  int roundsAtExit = 0;
  std::set<std::vector<long long>> states;
  std::optional<Books> owned;
  std::size_t writes = 0;
  t.loop().onSuspend = [&](Scheduler::Suspension where) {
    if (exited) {
      ADD_FAILURE() << "a handler ran on after the exit";
      return;
    }
    // What the player owns is in the store whenever anything waits.
    const Books now = Of(t.machine().PaidOut());
    if (now != owned || t.store.writes.size() != writes) {
      ASSERT_EQ(t.Stored(t.Slot()), now) << "at suspension " << seen + 1;
      owned = now;
      writes = t.store.writes.size();
    }
    // A point where the machine stands exactly as at one visited before
    // (the frames of one reel animation, the clock's ticks between free
    // spins) meets every input alike: it is explored once.
    if (!states.insert(StateAt(t, where)).second) return;
    if (++seen != at || !what) return;
    what->fire(t);
    if (!what->exits) return;
    exited = true;
    saved = t.Stored(t.Slot());
    roundsAtExit = t.rounds;
    EXPECT_EQ(*saved, Of(t.machine().PaidOut()));
    EXPECT_TRUE(t.loop().Idle()) << "the exit left a handler to resume";
  };
  feature.play(t);
  if (exited) {
    // Whatever the feature went on to ask of the machine did nothing.
    t.ui().RunFor(5000);
    EXPECT_EQ(t.Stored(t.Slot()), *saved) << "the store changed after the exit's save";
    EXPECT_EQ(t.rounds, roundsAtExit) << "a round was played after the exit";
    return seen;
  }
  EXPECT_TRUE(t.Rest()) << "the machine never came back to rest";
  t.loop().onSuspend = nullptr;
  EXPECT_EQ(t.Stored(t.Slot()), Of(t.machine().PaidOut()));
  EXPECT_EQ(t.machine().Holdings(), t.machine().p.meters.Expected()) << "the meters disagree with the books";
  // And the player can go on: one more spin plays and settles.
  const long long before = t.machine().Holdings();
  t.draws.staged.clear();  // what an interruption left unplayed
  Spin(t, {2, 1, 2, 1, 1});
  EXPECT_TRUE(t.Rest());
  EXPECT_EQ(t.machine().Holdings(), before - t.machine().TotalBet()) << "the next spin did not play";
  return seen;
}

long long FromEnvironment(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : fallback;
}

// Every input at every point; TAVVY_EXPLORER_STRIDE=n, for a quick look,
// tries each input at every n-th point only, each at other points.
TEST(Explorer, EveryInputAtEverySuspensionOfEveryFeature) {
  const int stride = static_cast<int>(std::max(1LL, FromEnvironment("TAVVY_EXPLORER_STRIDE", 1)));
  for (const Feature& feature : kFeatures) {
    const auto start = std::chrono::steady_clock::now();
    const int points = Explore(feature, nullptr, 0);
    ASSERT_GT(points, 0) << feature.name;
    int cases = 0;
    for (int i = 0; i < static_cast<int>(std::size(kInterruptions)); ++i) {
      const Interruption& what = kInterruptions[i];
      for (int at = 1 + i % stride; at <= points; at += stride, ++cases) {
        SCOPED_TRACE(std::string(feature.name) + ", " + what.name + " at suspension " + std::to_string(at) + " of " +
                     std::to_string(points));
        Explore(feature, &what, at);
        if (::testing::Test::HasFailure()) return;
      }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%-45s %4d points, %5d cases, %.1f s\n", feature.name, points, cases, took.count());
    std::fflush(stdout);
  }
}

// Runs `act` once, at the first suspension where `when` holds.
void AtFirst(Table& t, std::function<bool()> when, std::function<void()> act) {
  t.loop().onSuspend = [&t, when = std::move(when), act = std::move(act)](Scheduler::Suspension) mutable {
    if (!when()) return;
    // Clearing the hook ends this closure: take what it still needs first.
    auto go = std::move(act);
    Scheduler& loop = t.loop();
    loop.onSuspend = nullptr;
    go();
  };
}

// The card is in the books as it is drawn: an exit while it is on view keeps
// what it won or lost, and the stake is not paid back.
TEST(ExitInACardBet, KeepsTheCardsResult) {
  const struct {
    int card;
    long long bank;
  } cases[] = {{1, 5000 - 25 + 2 * 250}, {2, 5000 - 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    Table t;
    Spin(t, {2, 10, 22, 10, 2});
    t.ui().RunFor(1000);
    t.machine().Fire(t.machine().DoublebuttonDown());
    t.draws.staged.push_back(For(c.card, 4));
    AtFirst(t, [] { return true; }, [&] { ExitGame(t.context), EndProgram(t); });
    t.machine().Fire(t.machine().BetColour(true));
    EXPECT_EQ(t.Stored(1).bank, c.bank);
    EXPECT_EQ(t.machine().p.bank, c.bank);
    EXPECT_TRUE(t.loop().Idle());
  }
}

// An exit as a free spin begins ends the series paid; the free spin never
// resumes as a paid one.
TEST(ExitAtAFreeSpin, TakesNoBetAfterTheSave) {
  Table t;
  t.Stage({1, 1, 1, 1, 7});
  t.machine().Fire(t.machine().StartSpin());
  const MachineState& m = t.machine().m;
  long long owned = -1;
  AtFirst(t, [&] { return m.freespinmode == -1 && m.freespinsused == 0 && t.loop().Depth() > 0; },
          [&] {
            owned = t.machine().Holdings();
            ExitGame(t.context), EndProgram(t);
          });
  t.ui().RunFor(60000);
  ASSERT_GT(owned, 0);
  const Books stored = t.Stored(1);
  EXPECT_EQ(stored.bank, owned);
  EXPECT_EQ(stored.games, 1);
  EXPECT_EQ(stored.wager, 25);
  EXPECT_EQ(t.rounds, 1);
}

// Autoplay plays for the player who switched it on: no slot change meanwhile.
TEST(Autoplay, HoldsThePlayerUntilItIsSwitchedOff) {
  Table t;
  Machine& m = t.machine();
  t.Stage({2, 1, 2, 1, 1});
  m.Fire(m.AutoplayOnDown());
  ASSERT_EQ(m.CurrentPhase(), Phase::Ready);
  EXPECT_FALSE(ChangePlayer(t.context, 2));
  EXPECT_EQ(t.Slot(), 1);
  m.Fire(m.AutoplayOffDown());
  EXPECT_TRUE(ChangePlayer(t.context, 2));
}

// The side menu opens in a spin, offering only EXIT, and stays open as the
// spin goes on.
TEST(SideMenu, OffersOnlyExitWhileTheReelsSpin) {
  Table t;
  AtFirst(t, [&] { return t.machine().CurrentPhase() == Phase::Spinning; },
          [&] { t.machine().Fire([&t] { t.machine().OpenSideMenu(); }); });
  Spin(t, {2, 1, 2, 1, 1});
  FakeControls& ui = t.ui();
  EXPECT_TRUE(ui.Visible({C::menupic}));
  EXPECT_TRUE(ui.At(C::xit).enabled);
  // Open before the spin, the menu stays; its other entries rest meanwhile.
  t.ui().RunFor(200);
  t.Stage({2, 1, 2, 1, 1});
  AtFirst(t, [&] { return t.machine().CurrentPhase() == Phase::Spinning; },
          [&] {
            EXPECT_TRUE(ui.Visible({C::menupic}));
            for (Ctl entry : {C::about, C::viewpaylines, C::mnuviewpaytable}) EXPECT_FALSE(ui.At(entry).enabled);
          });
  t.machine().Fire(t.machine().KeyPress(' '));
  EXPECT_EQ(t.machine().p.games, 2);
  EXPECT_TRUE(ui.At(C::about).enabled);
}

// AUTO ON before the race's bell switches autoplay on; it spins once the race is over.
TEST(Race, AutoOnBeforeTheBellAutoplaysAfterIt) {
  Table t;
  t.draws.staged.push_back(For(1, 300));
  AtFirst(t, [] { return true; }, [&] { t.machine().Fire(t.machine().AutoplayOnDown()); });
  t.machine().Fire(t.machine().StartSpin());
  EXPECT_EQ(t.machine().m.autoplaying, 10);
  t.ui().RunUntil([&] { return !t.machine().Racing(); }, 3600000);
  t.ui().RunUntil([&] { return t.machine().p.games == 1; }, 60000);
  EXPECT_EQ(t.machine().p.games, 1) << "autoplay did not go on after the race";
}

}  // namespace
}  // namespace tavvy::testing

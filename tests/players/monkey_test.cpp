// Random clicks, keys and timer ticks across the main window, the views and
// the options window, also in the middle of handlers (at their pending-event
// points), as an impatient player makes them, with now and then an exit and
// a fresh start. After every step the books of every player slot must be
// exact, and left alone the machine must always come back to where the
// player can go on.
//
// CI plays a slice; TAVVY_MONKEY_SEEDS and TAVVY_MONKEY_STEPS make the soak,
// and TAVVY_MONKEY_FIRST replays a failing seed on its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/fake_machine.h"
#include "tests/players/game_fixture.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

long long FromEnvironment(const char* name, long long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::atoll(text) : fallback;
}

// One run of the game on a store that outlives it, so an exit and a fresh
// start find what the last run saved.
struct Run {
  explicit Run(MemoryStore& store, std::uint64_t seed)
      : random(seed), context{machine, machine.Ui(), fake.sound, fake.music, store, scratch} {
    StartUp(context);
    machine.p.reelspeed = 10;  // the fastest reels keep the sessions short
  }
  StdRandom random;
  FakeMachine fake{random};
  FakeControls& ui = fake.ui;
  Machine& machine = fake.machine;
  FakeScratch scratch;
  GameContext context;
};

struct Monkey {
  explicit Monkey(std::uint64_t seed) : seed(seed), choices(seed * 7919 + 1) {
    store.Seed("bank", "2000");
    store.Seed("machinepay", "3");
    Begin(std::make_unique<Run>(store, seed));
  }

  // Every round recalled must agree with the books: it starts where the one
  // before ended, moves exactly what it says, and ends with what the player
  // owns; and of that, the credit meter moves by what the round pays to it
  // or takes, a gamble's stake and a series' total held apart.
  void Begin(std::unique_ptr<Run> next) {
    run = std::move(next);
    chain.reset();
    run->machine.onRound = [this](const RoundRecord& r) { CheckRound(r); };
  }
  void CheckRound(const RoundRecord& r) {
    ++reached.rounds;
    const std::string what = std::string(KindName(r.kind)) + " in seed " + std::to_string(seed) + Recent();
    if (chain) {
      ASSERT_EQ(r.before, *chain) << what;
    }
    ASSERT_EQ(r.after, M().Holdings()) << what;
    const long long bet = static_cast<long long>(r.lines) * r.coins;
    const long long moved = r.after - r.before;
    ASSERT_TRUE(r.held) << what;
    ASSERT_GE(r.held->before, 0) << what;
    ASSERT_GE(r.held->after, 0) << what;
    const long long meter = (r.after - r.held->after) - (r.before - r.held->before);
    switch (r.kind) {
      case RoundRecord::Kind::spin:
        ASSERT_EQ(moved, r.win - bet) << what;
        ASSERT_EQ(meter, (r.freeSpins > 0 ? 0 : r.win) - bet) << what;  // an awarded series holds the win
        break;
      case RoundRecord::Kind::freeSpin:
        ASSERT_EQ(moved, r.win) << what;
        ASSERT_EQ(meter, 0) << what;
        break;
      case RoundRecord::Kind::card: {
        const long long factor = r.bet == "red" || r.bet == "black" ? 2 : 4;
        ASSERT_EQ(moved, r.won ? r.stake * (factor - 1) : -r.stake) << what;
        ASSERT_EQ(r.held->before, r.stake) << what;
        ASSERT_EQ(meter, 0) << what;
        break;
      }
      case RoundRecord::Kind::race:
        ASSERT_EQ(moved, r.prize) << what;
        ASSERT_EQ(meter, r.prize) << what;
        break;
      case RoundRecord::Kind::credit:
        ASSERT_EQ(moved, 5000) << what;
        ASSERT_EQ(meter, 5000) << what;
        break;
    }
    chain = r.after;
  }
  std::optional<long long> chain;

  std::uint64_t seed;
  MemoryStore store;
  StdRandom choices;
  std::unique_ptr<Run> run;
  bool optionsOpen = false;
  // What each slot held when the game last left it; the store must keep it.
  std::array<std::optional<long long>, 7> left{};
  std::vector<std::string> log;
  struct Reached {
    int gambles = 0, series = 0, races = 0, views = 0, changes = 0, restarts = 0, rounds = 0;
  } reached;

  Machine& M() { return run->machine; }
  FakeControls& Ui() { return run->ui; }
  int Slot() { return SlotOf(M().m.playerslot); }
  int Pick(int n) { return Draw(choices, n); }

  // A control the mouse can reach: shown and enabled, and so is its container.
  bool Reachable(ControlRef c) {
    const FakeControls& ui = Ui();
    if (!ui.Visible(c) || !ui.At(c.id, c.index).enabled) return false;
    switch (c.id) {
      case C::coinsin: case C::betperline: case C::paylines: case C::autoplayon:
      case C::btnopenmenu: case C::doublebutton:
        return ui.Visible({C::panfreespin});
      case C::autoplayoff:
        return ui.Visible({C::panfreespin}) && ui.Visible({C::autoplayon});
      case C::about: case C::mnuviewpaytable: case C::viewpaylines: case C::xit:
        return ui.Visible({C::menupic});
      default:
        return true;
    }
  }

  // A held picture button: the press runs the handler, the release shows the
  // button (or its twin) again, as the window does.
  void Press(ControlRef c, const std::function<void()>& down, std::optional<ControlRef> release = {}) {
    if (!Reachable(c)) return;
    down();
    Ui().Show(release.value_or(c), true);
  }

  void ChangeSlot(int slot) {
    const int from = Slot();
    const long long held = M().Holdings();
    if (!ChangePlayer(run->context, slot)) return;
    ++reached.changes;
    chain.reset();
    left[from] = held;
    // The slot comes back exactly as it was left; a vacant one starts empty.
    const long long expected = left[slot].value_or(slot == 1 ? 2000 : 0);
    left[slot].reset();
    ASSERT_EQ(M().p.bank, expected) << "slot " << slot << " came back with another balance";
  }

  void CloseOptions(bool ok) {
    if (!optionsOpen) return;
    optionsOpen = false;
    ok ? OptionsOk(run->context) : OptionsClosed(run->context);
    Activate(run->context);
  }

  // The exit of the window's close box, then a fresh start on what it saved.
  void Restart() {
    const int from = Slot();
    ExitGame(run->context);
    // The exit lets queued events run (an autoplay spin may still play);
    // what it saves is what the player then holds, every cent in bank.
    CheckBooks(-1);
    left[from] = std::stoll(store.Get("vestrill", SectionOf(from), "bank"));
    ASSERT_EQ(*left[from], M().p.bank) << "the exit saved another balance than the player held";
    ASSERT_EQ(M().Holdings(), M().p.bank) << "the exit left money outside bank";
    Begin(std::make_unique<Run>(store, seed * 31 + ++reached.restarts));
    optionsOpen = false;
    const long long expected = left[1].value_or(2000);
    left[1].reset();
    ASSERT_EQ(M().p.bank, expected) << "slot 1 started with another balance";
  }

  // One random action of the player, if the control it needs is reachable.
  void Act(bool topLevel) {
    Machine& m = M();
    const int i = Pick(5);
    const int action = Pick(28);
    log.push_back(std::to_string(action) + "/" + std::to_string(i) + " " + std::string(PhaseName(m.CurrentPhase())) +
                  " slot " + std::to_string(Slot()) + " bank " + std::to_string(m.p.bank) + " fsw " +
                  std::to_string(m.m.freespinwin) + " risk " + std::to_string(m.m.atrisk));
    if (log.size() > 40) log.erase(log.begin());
    switch (action) {
      case 1: Press({C::paylines, i}, [&] { m.Fire(m.PaylinesDown(i)); }); break;
      case 2: Press({C::betperline, i}, [&] { m.BetperlineDown(i); }); break;
      case 3: Press({C::coinsin}, [&] { m.Fire(m.CoinsinDown()); }); break;
      case 4: case 5: m.Fire(m.KeyPress(Pick(3) == 1 ? 'a' : ' ')); break;
      case 6:
        if (!Ui().Visible({C::autoplayoff}))
          Press({C::autoplayon}, [&] { m.Fire(m.AutoplayOnDown()); }, m.m.autoplaying ? ControlRef{C::autoplayoff} : ControlRef{C::autoplayon});
        break;
      case 7: Press({C::autoplayoff}, [&] { m.Fire(m.AutoplayOffDown()); }, ControlRef{C::autoplayon}); break;
      case 8: if (Reachable({C::takewin})) m.Fire(m.TakeWin()); break;
      case 9: Press({C::doublebutton}, [&] { m.Fire(m.DoublebuttonDown()); }); break;
      case 10: if (Reachable({C::betred})) m.Fire(m.BetColour(Pick(2) == 1)); break;
      case 11: if (Reachable({C::suitbet, i % 4 + 1})) m.Fire(m.BetSuit(i % 4 + 1)); break;
      case 12: if (Reachable({C::cancelbet})) m.CancelbetClick(); break;
      case 13: if (Reachable({C::btnmenu})) m.OpenSideMenu(); break;
      case 14: if (Reachable({C::mnuviewpaytable})) m.MnuviewpaytableClick(); break;
      case 15: if (Reachable({C::viewpaylines})) m.Fire(m.ViewpaylinesClick()); break;
      case 16: if (Reachable({C::Btnreturn2game})) m.Btnreturn2gameClick(); break;
      case 17: if (Reachable({C::btnunloadpays})) m.BtnunloadpaysClick(); break;
      case 18: {
        const int k = Pick(26);
        if (Reachable({C::lin, k})) m.LinMouseMove(k);
        break;
      }
      case 19:
        Press({C::btnopenmenu}, [&] { m.BtnopenmenuDown(); });
        if (!optionsOpen && Ui().windows[static_cast<int>(Window::tavvyoptions)]) {
          optionsOpen = true;
          SavePlayer(store, Slot(), m.p, SaveKind::Options);
        }
        break;
      // The options window stays open beside the main window; its slot
      // buttons are there whatever the main window is doing.
      case 20: case 21: if (optionsOpen) ChangeSlot(Pick(6)); break;
      case 22: CloseOptions(true); break;
      case 23: CloseOptions(false); break;
      case 24:
        if (optionsOpen && Pick(4) == 1 && DeleteDetails(run->context)) chain.reset();
        break;
      case 25: Activate(run->context); break;
      case 26: if (topLevel && Pick(20) == 1) Restart(); break;
      default: m.CloseSideMenu(); break;
    }
  }

  void CheckBooks(int step) {
    Machine& m = M();
    const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step) + Recent();
    const Player owned = m.PaidOut();
    ASSERT_EQ(owned.bank, owned.meters.Expected()) << where;
    ASSERT_GE(m.p.bank, 0) << where;
    for (int s = 1; s <= 6; ++s) {
      if (s == Slot() || !left[s]) continue;
      ASSERT_EQ(store.Get("vestrill", SectionOf(s), "bank"), std::to_string(*left[s])) << "slot " << s << ", " << where;
    }
  }

  std::string Recent() const {
    std::string text;
    for (const auto& line : log) text += "\n  " + line;
    return text;
  }

  void Play(int steps) {
    for (int step = 0; step < steps; ++step) {
      if (Pick(3) == 1) Ui().Post([this] { Act(false); });
      Act(true);
      Ui().RunFor(Pick(4) == 1 ? 5000 : 300);
      CheckBooks(step);
      if (::testing::Test::HasFatalFailure()) return;
      reached.gambles += M().GambleOpen();
      reached.series += Ui().Visible({C::takewin});
      reached.races += M().Racing();
      reached.views += M().CurrentPhase() == Phase::PaylineView || M().CurrentPhase() == Phase::PaytableView;
    }
  }

  // Left alone, the machine comes back to a state in which the player can act.
  bool ComesBack() {
    Machine& m = M();
    FakeControls& ui = Ui();
    return ui.RunUntil(
        [&] {
          if (m.m.autoplaying) m.Fire(m.AutoplayOffDown());
          const Phase phase = m.CurrentPhase();
          return phase == Phase::SeriesComplete || phase == Phase::Gamble || phase == Phase::PaylineView ||
                 phase == Phase::PaytableView || (phase == Phase::Ready && ui.KeyPreview() && ui.Visible({C::panfreespin}));
        },
        600000);
  }
};

TEST(Monkey, EverySlotsBooksStayExactAndThePlayerCanAlwaysGoOn) {
  const long long first = FromEnvironment("TAVVY_MONKEY_FIRST", 1);
  const long long seeds = FromEnvironment("TAVVY_MONKEY_SEEDS", 40);
  const long long steps = FromEnvironment("TAVVY_MONKEY_STEPS", 1500);
  Monkey::Reached total;
  long long games = 0;
  for (long long seed = first; seed < first + seeds; ++seed) {
    Monkey monkey(static_cast<std::uint64_t>(seed));
    monkey.Play(static_cast<int>(steps));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_TRUE(monkey.ComesBack()) << "seed " << seed << ": stuck" << monkey.Recent();
    games += monkey.M().p.games;
    total.gambles += monkey.reached.gambles;
    total.series += monkey.reached.series;
    total.races += monkey.reached.races;
    total.views += monkey.reached.views;
    total.changes += monkey.reached.changes;
    total.restarts += monkey.reached.restarts;
    total.rounds += monkey.reached.rounds;
  }
  // The sessions reached every corner, or they would prove little.
  EXPECT_GT(games, 100);
  EXPECT_GT(total.gambles, 0);
  EXPECT_GT(total.series, 0);
  EXPECT_GT(total.races, 0);
  EXPECT_GT(total.views, 0);
  EXPECT_GT(total.changes, 0);
  EXPECT_GT(total.restarts, 0);
  EXPECT_GT(total.rounds, 0);
  std::printf("monkey: %lld seeds x %lld steps, %lld games, %d gambles, %d series, %d races, %d views, "
              "%d player changes, %d restarts\n",
              seeds, steps, games, total.gambles, total.series, total.races, total.views, total.changes, total.restarts);
}

}  // namespace
}  // namespace tavvy::testing

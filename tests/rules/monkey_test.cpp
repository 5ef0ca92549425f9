// Random clicks, keys and timer ticks, also in the middle of handlers (at
// their pending-event points), as an impatient player would make them. The
// machine must never lose money and must always come back to a state in
// which the player can go on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "fake_controls.h"
#include "machine.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

struct Monkey {
  FakeControls ui;
  FakeSound sound;
  FakeMusic music;
  StdRandom random;
  StdRandom choices;
  Machine machine{ui, sound, music, random};

  // Without card bets no stake can be lost, so the books must balance
  // exactly, provided no collected series is gambled: collecting one counts
  // its total as won a second time, as the statistic is defined.
  bool cardBets = true;
  std::vector<std::string> log;
  std::string Recent() const {
    std::string text;
    for (std::size_t k = log.size() > 8 ? log.size() - 8 : 0; k < log.size(); ++k) text += "\n  " + log[k];
    return text;
  }

  explicit Monkey(std::uint64_t seed) : random(seed), choices(seed * 7919 + 1) {
    ui.onTick = [this](Timer t) { machine.OnTimer(t); };
    machine.p.machinepay = 3;
    machine.p.reelspeed = 10;
    machine.p.bank = 2000;
  }

  // A control the mouse can reach: shown and enabled, and so is its container.
  bool Reachable(ControlRef c) const {
    if (!ui.Visible(c) || !ui.At(c.id, c.index).enabled) return false;
    switch (c.id) {
      case C::coinsin: case C::betperline: case C::paylines: case C::autoplayon:
      case C::btnopenmenu: case C::doublebutton:
        return ui.Visible({C::panfreespin});
      case C::autoplayoff:
        return ui.Visible({C::panfreespin}) && ui.Visible({C::autoplayon});
      case C::about: case C::mnuviewpaytable: case C::viewpaylines:
        return ui.Visible({C::menupic});
      default:
        return true;
    }
  }

  int Pick(int n) { return Draw(choices, n); }

  // A held picture button: the press runs the handler, the release shows the
  // button (or its twin) again, as the window does.
  void Press(ControlRef c, const std::function<void()>& down, std::optional<ControlRef> release = {}) {
    if (!Reachable(c)) return;
    down();
    ui.Show(release.value_or(c), true);
  }

  // One random action of the player, if the control it needs is reachable.
  void Act() {
    Machine& m = machine;
    const int i = Pick(5);
    const int action = Pick(18);
    log.push_back(std::to_string(action) + "/" + std::to_string(i) + " bank " + std::to_string(m.p.bank) +
                  " fsw " + std::to_string(m.m.freespinwin) + " fsa " + std::to_string(m.m.freespinsawarded) +
                  " mode " + std::to_string(m.m.freespinmode) + " risk " + std::to_string(m.m.atrisk) +
                  (m.GambleOpen() ? " open" : ""));
    switch (action) {
      case 1: Press({C::paylines, i}, [&] { m.PaylinesDown(i); }); break;
      case 2: Press({C::betperline, i}, [&] { m.BetperlineDown(i); }); break;
      case 3: Press({C::coinsin}, [&] { m.CoinsinDown(); }); break;
      case 4: case 5: m.KeyPress(Pick(3) == 1 ? 'a' : ' '); break;
      case 6:
        if (!ui.Visible({C::autoplayoff})) Press({C::autoplayon}, [&] { m.AutoplayOnDown(); }, ControlRef{C::autoplayoff});
        break;
      case 7: Press({C::autoplayoff}, [&] { m.AutoplayOffDown(); }, ControlRef{C::autoplayon}); break;
      case 8: if (Reachable({C::takewin})) m.TakeWin(); break;
      case 9:
        if (Reachable({C::doublebutton}) && (cardBets || m.m.collectedwin == 0)) m.DoublebuttonDown();
        break;
      case 10: if (cardBets && Reachable({C::betred})) m.BetColour(Pick(2) == 1); break;
      case 11: if (cardBets && Reachable({C::suitbet, i % 4 + 1})) m.BetSuit(i % 4 + 1); break;
      case 12: if (Reachable({C::cancelbet})) m.CancelbetClick(); break;
      case 13: if (Reachable({C::btnmenu})) m.OpenSideMenu(); break;
      case 14: if (Reachable({C::mnuviewpaytable})) m.MnuviewpaytableClick(); break;
      case 15: if (Reachable({C::viewpaylines})) m.ViewpaylinesClick(); break;
      case 16: if (Reachable({C::Btnreturn2game})) m.Btnreturn2gameClick(); break;
      case 17: if (Reachable({C::btnunloadpays})) m.BtnunloadpaysClick(); break;
      default: m.CloseSideMenu(); break;
    }
  }

  // Every cent the player has: bank, an open gamble's stake and the total
  // of a series not yet collected.
  long long Holdings() const {
    long long held = machine.p.bank;
    if (machine.GambleOpen()) held += machine.m.atrisk;
    if (machine.m.freespinsawarded > 0) held += machine.m.freespinwin;
    return held;
  }

  bool Racing() const { return machine.Racing(); }

  // Plays `steps` random actions; each may also arrive inside the next handler.
  template <class Check>
  void Play(int steps, Check check) {
    for (int step = 0; step < steps; ++step) {
      if (Pick(3) == 1) ui.Post([this] { Act(); });
      Act();
      ui.RunFor(Pick(4) == 1 ? 5000 : 300);
      check(step);
    }
  }

  // Left alone, the machine comes back to a state in which the player can act.
  bool ComesBack() {
    return ui.RunUntil(
        [&] {
          if (machine.m.autoplaying) machine.AutoplayOffDown();
          return ui.Visible({C::takewin}) || machine.GambleOpen() || ui.Visible({C::Btnreturn2game}) ||
                 ui.Visible({C::btnunloadpays}) || (ui.KeyPreview() && ui.Visible({C::panfreespin}));
        },
        600000);
  }
};

TEST(Monkey, NoMoneyIsLostWithoutCardBets) {
  long long games = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Monkey monkey(seed);
    monkey.cardBets = false;
    const auto& p = monkey.machine.p;
    monkey.Play(1500, [&](int step) {
      // A race's prize is decided before it is paid: the books close after it.
      if (monkey.Racing()) return;
      ASSERT_EQ(monkey.Holdings(), 2000LL + p.amountinvested - p.wager + p.total + p.jackpotbank)
          << "seed " << seed << " step " << step << monkey.Recent();
    });
    EXPECT_TRUE(monkey.ComesBack()) << "seed " << seed << ": stuck";
    games += p.games;
  }
  EXPECT_GT(games, 100);
}

TEST(Monkey, ThePlayerCanAlwaysGoOn) {
  int gambles = 0, series = 0, races = 0, views = 0;
  for (std::uint64_t seed = 11; seed <= 16; ++seed) {
    Monkey monkey(seed);
    monkey.Play(1500, [&](int step) {
      ASSERT_GE(monkey.machine.p.bank, 0) << "seed " << seed << " step " << step << monkey.Recent();
      gambles += monkey.machine.GambleOpen();
      series += monkey.ui.Visible({C::takewin});
      races += monkey.Racing();
      views += monkey.ui.Visible({C::Btnreturn2game}) || monkey.ui.Visible({C::btnunloadpays});
    });
    EXPECT_TRUE(monkey.ComesBack()) << "seed " << seed << ": stuck";
  }
  // The sessions reached every feature, or the test would prove little.
  EXPECT_GT(gambles, 0);
  EXPECT_GT(series, 0);
  EXPECT_GT(races, 0);
  EXPECT_GT(views, 0);
}

}  // namespace
}  // namespace tavvy::testing

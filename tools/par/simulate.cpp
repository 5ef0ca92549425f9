// Base-game spins through the real Machine, its timers run on the fake
// controls' virtual clock, so a measurement takes seconds, not days.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "sim/fake_machine.h"
#include "tools/par/simulate.h"

namespace tavvy::par {

namespace {
double HalfWidth99(double sum, double squares, std::uint64_t spins, double bet) {
  if (spins < 2) return 0;
  const double n = static_cast<double>(spins);
  const double mean = sum / n;
  const double var = (squares / n - mean * mean) * n / (n - 1);
  return kZ99 * std::sqrt(std::max(0.0, var) / n) / bet;
}
}  // namespace

double Simulation::BaseHalfWidth99() const { return HalfWidth99(baseWins, baseWinsSquared, spins, bet); }
double Simulation::TotalHalfWidth99() const {
  return HalfWidth99(baseWins + seriesWins, totalWinsSquared, spins, bet);
}


Simulation Simulate(std::uint64_t spins, std::uint64_t seed, int lines, int machinepay) {
  StdRandom random(seed);
  testing::FakeMachine fake(random);
  testing::FakeControls& ui = fake.ui;
  Machine& machine = fake.machine;
  constexpr std::int32_t kBank = 1'000'000'000;
  machine.p.bank = kBank;
  machine.p.machinepay = static_cast<std::int16_t>(machinepay);
  machine.p.winroll = kWinCounterOff;
  machine.p.reelspeed = 1;
  machine.p.soundonoff = kSoundOff;
  machine.m.linesplayed = static_cast<std::int16_t>(lines);
  machine.m.linebet = 1;

  Simulation sim;
  sim.bet = machine.TotalBet();
  const auto ready = [&] { return ui.KeyPreview() && !ui.TimerRunning(Timer::Timerwincounter); };
  while (sim.spins < spins) {
    if (machine.p.bank < kBank / 2) machine.p.bank = kBank;
    const auto games = machine.p.games;
    ++sim.requests;
    machine.Fire(machine.StartSpin());
    if (machine.p.games == games) {
      // The jackpot draw took this request: no bet, no spin. Its race runs
      // to the end (its prize is not part of the measured RTP).
      ui.RunUntil([&] { return ready() && !machine.Racing(); });
      continue;
    }
    ++sim.spins;
    const double win = machine.m.spinwin;
    sim.baseWins += win;
    sim.baseWinsSquared += win * win;
    double series = 0;
    if (machine.m.outcome.scattercount >= 3) {
      ++sim.series;
      ui.RunUntil([&] { return ui.Visible({Ctl::takewin}); }, 24LL * 3600 * 1000);
      series = machine.m.freespinwin - win;
      sim.seriesWins += series;
      machine.Fire(machine.TakeWin());
    }
    sim.totalWinsSquared += (win + series) * (win + series);
    ui.RunUntil(ready);
  }
  return sim;
}

// The first draw of each request starts the feature; the race draws from a
// seeded generator.
class RaceDraws final : public RandomSource {
 public:
  explicit RaceDraws(std::uint64_t seed) : source_(seed) {}
  double Uniform() override {
    if (!start) return source_.Uniform();
    start = false;
    return ScriptedRandom::For(1, 300);
  }
  bool start = false;

 private:
  StdRandom source_;
};

RaceSimulation SimulateRaces(std::uint64_t races, std::uint64_t seed) {
  RaceDraws random(seed);
  testing::FakeMachine fake(random);
  testing::FakeControls& ui = fake.ui;
  Machine& machine = fake.machine;
  machine.p.soundonoff = kSoundOff;
  RaceSimulation sim;
  while (sim.races < races) {
    ui.RunUntil([&] { return ui.KeyPreview() && !machine.Racing(); });
    random.start = true;
    machine.Fire(machine.StartSpin());
    ui.RunUntil([&] { return ui.TimerRunning(Timer::tmrflashwinner); }, 3600000);
    const int lane = machine.m.lastjackpot - 1;  // the winning horse, until the prize is paid
    if (lane >= 1 && lane <= kHorses) ++sim.won[lane];
    ++sim.races;
    ui.RunUntil([&] { return !machine.Racing(); }, 3600000);
  }
  return sim;
}

}  // namespace tavvy::par

#include "sim/autoplayer.h"

namespace tavvy::testing {
namespace {

// 1 in n of the draw; `k` drawn from 1 to n.
double For(int k, int n) { return ScriptedRandom::For(k, n); }

}  // namespace

double SeededDraws::Uniform() {
  if (staged.empty()) return source_.Uniform();
  const double r = staged.front();
  staged.pop_front();
  return r;
}

AutoPlayer::Focus AutoPlayer::FocusNamed(std::string_view name) {
  if (name == "series") return Focus::series;
  if (name == "race") return Focus::race;
  if (name == "gamble") return Focus::gamble;
  return Focus::none;
}

bool AutoPlayer::AtRest() {
  Controls& ui = machine_.Ui();
  // Nothing under way, not even a display's pause: a player's input now
  // would only wait for its turn.
  if (!ui.Loop().Idle()) return false;
  switch (machine_.CurrentPhase()) {
    case Phase::Ready:
      return ui.KeyPreview() && !ui.TimerRunning(Timer::Timerwincounter);
    case Phase::SeriesComplete:
      return machine_.May(Input::TakeWin);
    case Phase::Gamble:
      return machine_.May(Input::CardBet);
    default:
      return false;
  }
}

bool AutoPlayer::Step() {
  if (!AtRest()) return false;
  if (onStep) onStep(++steps);
  Machine& m = machine_;
  switch (m.CurrentPhase()) {
    case Phase::SeriesComplete:
      m.Fire(m.TakeWin());
      return true;
    case Phase::Gamble:
      if (Pick(3) == 1)
        m.CancelbetClick();
      else if (Pick(2) == 1)
        m.Fire(m.BetColour(Pick(2) == 1));
      else
        m.Fire(m.BetSuit(Pick(4)));
      return true;
    default:
      break;
  }
  if (m.p.bank < m.TotalBet()) {
    m.Fire(m.CoinsinDown());
    return true;
  }
  const bool first = !staged_;
  staged_ = true;
  if (m.May(Input::OpenGamble) && (focus_ == Focus::gamble || Pick(3) == 1)) {
    m.Fire(m.DoublebuttonDown());
    return true;
  }
  const int staging = stages ? Pick(20) : 20;
  if ((first && focus_ == Focus::series) || staging <= 4) {
    Stage({1, 1, 1, 1, 7});  // three wells: a free-spin series
  } else if ((first && focus_ == Focus::race) || staging == 5) {
    draws_.staged.push_back(For(1, 300));
  } else if (first && focus_ == Focus::gamble) {
    Stage({2, 10, 22, 10, 2});  // a win to gamble
  }
  m.Fire(m.StartSpin());
  return true;
}

void AutoPlayer::Stage(const std::array<int, 5>& stops) {
  draws_.staged.push_back(For(2, 300));  // not the jackpot feature
  for (int stop : stops) draws_.staged.push_back(For(stop, kStops));
  draws_.staged.push_back(For(1, machine_.p.machinepay));  // stands whatever it pays
}

}  // namespace tavvy::testing

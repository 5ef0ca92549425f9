// The progressive jackpots' feature: a bell, a horse race of ten lanes, and
// the prize of the winning lane.
#include <array>

#include "rules/lanes.h"
#include "rules/machine.h"
#include "rules/numbers.h"
#include "rules/speeds.h"

namespace tavvy {
namespace {

using C = Ctl;

constexpr int kHorses = 10;
constexpr int kRaceFrames = 10;
constexpr int kStartLeft = 1000;       // twips
constexpr int kFinish = 8750;          // a horse wins when its left + 255 reaches it
constexpr int kNose = 255;
constexpr int kStride = 100;           // most a horse moves in one tick
constexpr int kWinnerLeft = 9820;
constexpr int kFlashTicks = 100;
// The race field stands a little right of and below where the gamble and the
// pay table show the same frame; the race puts it back when it ends.
constexpr int kFieldLeft = 1000, kFieldTop = 680;
constexpr int kFrameLeft = 950, kFrameTop = 675;

// Where the WINNER banner stands beside each lane, from the top; horse i runs in lane i.
constexpr std::array<int, kHorses + 1> kWinnerTops{0, 840, 1400, 1940, 2480, 3020, 3580, 4120, 4630, 5200, 5700};
static_assert(kHorses == kLaneCount);

int HorseTop(int horse) { return 550 * horse + 250; }

}  // namespace

Task Machine::StartJackpotFeature() {
  race_ = true;
  ui_.Resync();
  Play(Clip::RESOURCE_ID_139);
  ui_.ShowAll(C::Lineflash, false);
  // The counter shows for the race with nothing in it: the last series' count is no news.
  ui_.SetText({C::spinsleft}, "");
  ui_.Show({C::spinsleft}, true);
  ui_.SetTextColor({C::spinsleft}, {0, 0, 255});
  for (Ctl gamble : {C::lblsuit, C::gamblewin, C::lblblackred, C::betred, C::betblack, C::cancelbet})
    ui_.Show({gamble}, false);
  ui_.SetKeyPreview(false);
  ui_.StopTimer(Timer::Timerscatters);
  m.scatterframe = 0;
  ui_.StopTimer(Timer::tmrlineflash);
  ui_.ShowAll(C::flasher, false);
  m.jackpotdraw = kNotDrawn;
  co_await ui_.Pause(kBellWait);
  co_await ui_.Events();
  ui_.StopTimer(Timer::tmrautospin);
  ui_.Enable({C::btnopenmenu}, false);
  ui_.Show({C::btnunloadpays}, false);
  ui_.SetPicture({C::jackpotframe}, {ImageList::ImageListbacks, 1});
  ui_.StartTimer(Timer::tmrbell);
  co_await ui_.Pause(kFieldWait);
  ui_.SetKeyPreview(false);
}

Task Machine::tmrbell_Timer() {
  ui_.Show({C::panfreespin}, false);
  co_await ui_.Events();
  ui_.ShowAll(C::Picture, false);
  ui_.Show({C::Line1}, true);
  ui_.Show({C::jackpotframe}, true);
  ui_.Move({C::jackpotframe}, kFieldLeft, kFieldTop);
  ui_.StopTimer(Timer::tmrbell);
  ui_.SetInterval(Timer::tmrdecidejackpot, kRaceTick);
  ui_.StartTimer(Timer::tmrdecidejackpot);
  m.raceframe = 0;
  for (int i = 1; i <= kHorses; ++i) {
    ui_.SetPicture({C::horse, i}, {ImageList::race, m.raceframe + i});
    m.horseleft[i] = kStartLeft;
    ui_.Move({C::horse, i}, kStartLeft, HorseTop(i));
  }
  ui_.ShowAll(C::horse, true);
  co_await ui_.Events();
  co_await ui_.Pause(kStartWait);
}

void Machine::tmrdecidejackpot_Timer() {
  const Owned before = Owning();
  if (m.raceframe == 0 && SoundOn()) sound_.PlayLooped(Clip::RESOURCE_ID_141);
  if (++m.raceframe > kRaceFrames) m.raceframe = 1;
  ui_.Show({C::Line1}, false);
  // Every horse moves in every tick, even after one has won: a later horse
  // reaching the line in the same tick takes the win.
  for (int i = 1; i <= kHorses; ++i) {
    m.horseleft[i] += random_.Uniform() * kStride;
    ui_.Move({C::horse, i}, static_cast<int>(m.horseleft[i]), HorseTop(i));
    ui_.SetPicture({C::horse, i}, {ImageList::race, m.raceframe + i});
    if (m.horseleft[i] + kNose < kFinish) continue;
    Play(Clip::RESOURCE_ID_154);
    ui_.StopTimer(Timer::tmrdecidejackpot);
    ui_.StartTimer(Timer::tmrflashwinner);
    m.lastjackpot = i + 1;
    ui_.Move({C::winner}, kWinnerLeft, kWinnerTops[i]);
  }
  // Decided: the prize is the player's from now on.
  if (!PrizeDecided()) return;
  RoundRecord round = Round(RoundRecord::Kind::race, before);
  round.lane = m.lastjackpot - 1;
  round.prize = static_cast<int>(round.after - before.total);
  CountTowardWinLimit(round.prize);
  Recall(round);
  Persist();
}

void Machine::tmrflashwinner_Timer() {
  Add(m.flashticks, 1);
  Add(m.flashphase, 1);
  if (m.flashphase <= 3) ui_.Show({C::winner}, true);
  if (m.flashphase > 5) ui_.Show({C::winner}, false);
  if (m.flashphase > 10) m.flashphase = 0;
  if (m.flashticks < kFlashTicks) return;
  PayRacePrize();
  ShowBank();
  ui_.Show({C::panfreespin}, true);
  ui_.ShowAll(C::horse, false);
  if (m.autoplaying == kAutoplayOn) ui_.StartTimer(Timer::tmrautospin);
  ui_.ShowAll(C::Picture, true);
  ui_.Show({C::freespinslab}, false);
  ui_.Show({C::spinsleft}, false);
  ui_.Show({C::jackpotframe}, false);
  ui_.Move({C::jackpotframe}, kFrameLeft, kFrameTop);
  m.jackpotdraw = kNotDrawn;
  ui_.Enable({C::btnopenmenu}, true);
  ui_.StopTimer(Timer::tmrflashwinner);
  m.flashticks = 0;
  ui_.Show({C::winner}, false);
  race_ = false;
}

// The winning lane's prize paid into a record: a jackpot starts again from
// its minimum. Returns the amount paid.
int Machine::PayPrize(Player& q) const {
  const int horse = m.lastjackpot - 1;
  if (horse < 1 || horse > kHorses) return 0;
  const Prize prize = kLanePrizes[horse];
  if (prize == Prize::fifty || prize == Prize::hundred) {
    const std::int32_t amount = TotalBet() * (prize == Prize::fifty ? 50 : 100);
    if (TryAdd(q.bank, amount)) q.meters.jackpots += amount;
    Add(q.jackpotbank, amount);
    return amount;
  }
  struct Pool { std::int32_t* amount; std::int16_t* won; int minimum; };
  const Pool pool = prize == Prize::minor   ? Pool{&q.minor, &q.minorwon, 2000}
                    : prize == Prize::major ? Pool{&q.major, &q.majorwon, 20000}
                                            : Pool{&q.grand, &q.grandwon, 200000};
  const std::int32_t amount = *pool.amount;
  if (TryAdd(q.bank, amount)) q.meters.jackpots += amount;
  Add(*pool.won, 1);
  Add(q.jackpotbank, amount);
  *pool.amount = pool.minimum;
  return amount;
}

void Machine::PayRacePrize() {
  const int horse = m.lastjackpot - 1;
  if (horse < 1 || horse > kHorses) return;
  m.lastjackpot = PayPrize(p);
  const Prize prize = kLanePrizes[horse];
  if (prize == Prize::minor) ui_.SetText({C::lblminor}, Money(p.minor));
  if (prize == Prize::major) ui_.SetText({C::lblmajor}, Money(p.major));
  if (prize == Prize::grand) ui_.SetText({C::lblgrand}, Money(p.grand));
}

}  // namespace tavvy

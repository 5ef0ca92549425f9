// Inputs out of turn: clicks and keys that reach a handler while the machine
// is busy with something else (queued into a spin's pending-event points, or
// through a button another path left live) must never move the player's money.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/rules/rig.h"

namespace tavvy::testing {
namespace {

using C = Ctl;

TEST(Gate, EveryInputHasAPhaseAndExitsAreNeverRefused) {
  // An input that no phase allows could never be reached, so each input needs at least one phase.
  for (int i = 0; i < kInputs; ++i) {
    bool somewhere = false;
    for (int ph = 0; ph < kPhases; ++ph) somewhere = somewhere || Allows(static_cast<Phase>(ph), static_cast<Input>(i));
    EXPECT_TRUE(somewhere) << InputName(static_cast<Input>(i));
  }
  // AutoOff passes in every phase.
  for (int ph = 0; ph < kPhases; ++ph) EXPECT_TRUE(Allows(static_cast<Phase>(ph), Input::AutoOff));
}

// Beyond its phase, what the machine's state says: each case is a situation
// that is Ready or in a spin in every respect but one, and the inputs that one
// respect must hold back.
TEST(Gate, WhatTheStateSaysBesideThePhase) {
  // set applies the one respect that differs, and refused lists the inputs it must hold back.
  struct Case {
    const char* name;
    std::function<void(Situation&)> set;
    std::vector<Input> refused;
  };
  const Case cases[] = {
      {"autoplay runs", [](Situation& s) { s.autoplaying = true; },
       {Input::SideMenu, Input::About, Input::PaylineView, Input::PaytableView, Input::ChangePlayer}},
      {"a free spin's reels turn", [](Situation& s) { s.phase = Phase::Spinning, s.series = true; },
       {Input::SideMenu, Input::Options}},
      {"a feature's frame is up", [](Situation& s) { s.featureFrame = true; }, {Input::SideMenu}},
      {"no win on offer", [](Situation& s) { s.gambleOffered = false; }, {Input::OpenGamble}},
      {"a card being decided", [](Situation& s) { s.phase = Phase::Gamble, s.cardAwaited = false; },
       {Input::CardBet, Input::CollectGamble}},
      {"the total being collected", [](Situation& s) { s.phase = Phase::SeriesComplete, s.collecting = true; },
       {Input::TakeWin}},
      {"the race's bell has rung", [](Situation& s) { s.phase = Phase::Race, s.autoOnReachable = false; },
       {Input::AutoOn}},
  };
  for (const Case& c : cases) {
    // The offered win and the awaited card start true, so only what the case's set changes makes a
    // difference.
    Situation base{.gambleOffered = true, .cardAwaited = true};
    c.set(base);
    // fine keeps base's phase but puts every state flag back to its permissive value, so fine and
    // base differ only in what set changed.
    Situation fine = base;
    fine.series = fine.autoplaying = fine.featureFrame = fine.collecting = false;
    fine.gambleOffered = fine.cardAwaited = fine.autoOnReachable = true;
    for (int i = 0; i < kInputs; ++i) {
      const Input input = static_cast<Input>(i);
      const bool refused = std::find(c.refused.begin(), c.refused.end(), input) != c.refused.end();
      // Inputs that the phase refuses in fine say nothing about the flag and are skipped.
      if (!Allows(fine, input)) continue;  // the phase refuses it already
      EXPECT_EQ(Allows(base, input), !refused) << c.name << ": " << InputName(input);
    }
    // A refused input that fine also refuses would never be compared above, so each one must pass
    // in fine.
    for (Input input : c.refused) EXPECT_TRUE(Allows(fine, input)) << c.name << ": " << InputName(input) << " untested";
  }
}

// Plays a series awarded by three wells, each free spin drawing `each`,
// until it waits for TAKE WIN (with autoplay: until it is collected);
// `during` runs at every free spin's draw.
void PlaySeries(Rig& rig, const Stops& each, const std::function<void(int)>& during = {}) {
  rig.NoJackpot();
  rig.Outcome(kThreeWells, 1);
  int spin = 0;
  // Whenever the draw queue runs dry a free spin is drawing; during gets its 1-based number first,
  // and then each is queued.
  rig.random.onEmpty = [&] {
    if (during) during(++spin);
    rig.Outcome(each);
  };
  rig.machine.Fire(rig.machine.StartSpin());
  const auto& m = rig.machine.m;
  // With autoplay the series is collected without TAKE WIN, so the wait also ends once
  // collectedwin is set and no award is left; 3600000 caps the virtual clock.
  ASSERT_TRUE(rig.ui.RunUntil([&] { return rig.ui.Visible({C::takewin}) || (m.collectedwin > 0 && m.freespinsawarded == 0); },
                              3600000));
  rig.random.onEmpty = nullptr;
}

// Draws for a spin that a faulty machine would start; a sound one leaves them unused.
void StrayDraws(Rig& rig) {
  // Three spins' worth of draws lie ready, so a spin started by mistake would have outcomes to
  // play and would show in games and holdings.
  for (int k = 0; k < 3; ++k) {
    rig.NoJackpot();
    rig.Outcome(kNoWin);
  }
}

TEST(Gate, AnUncollectedSeriesTotalOutlivesTheMenuAndTheViews) {
  struct Route {
    const char* name;
    std::function<void(Machine&)> go;
  };
  const Route routes[] = {
      {"pay table", [](Machine& m) { m.MnuviewpaytableClick(), m.BtnunloadpaysClick(); }},
      {"paylines", [](Machine& m) { m.Fire(m.ViewpaylinesClick()), m.Btnreturn2gameClick(); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    Rig rig;
    PlaySeries(rig, kWin10);
    // Holdings counts the uncollected series: 5000 - 25, plus the 125 award, plus 11 spins of 10.
    const long long held = rig.machine.Holdings();
    ASSERT_EQ(held, 5000 - 25 + 125 + 110);
    rig.machine.OpenSideMenu();
    // The side menu stays shut while the series total waits.
    EXPECT_FALSE(rig.ui.Visible({C::menupic}));
    route.go(rig.machine);
    rig.ui.RunFor(200);
    StrayDraws(rig);
    // Both spin attempts must be refused, so games stays 1 and holdings do not move.
    rig.machine.Fire(rig.machine.KeyPress(' '));
    rig.machine.Fire(rig.machine.PaylinesDown(5));
    rig.ui.RunFor(200);
    EXPECT_EQ(rig.machine.p.games, 1);
    EXPECT_EQ(rig.machine.Holdings(), held);
    EXPECT_TRUE(rig.ui.Visible({C::takewin}));
    EXPECT_TRUE(rig.ui.At(C::takewin).enabled);
    rig.machine.Fire(rig.machine.TakeWin());
    EXPECT_EQ(rig.machine.p.bank, held);
    rig.random.queue.clear();
  }
}

TEST(Gate, TheBetOfASeriesIsTheBetThatPaidForIt) {
  Rig rig;
  // The pointer rests on MENU while the awarding spin runs.
  rig.ui.Post([&] { rig.machine.OpenSideMenu(); });
  bool tried = false;
  PlaySeries(rig, kWin10, [&](int spin) {
    // At free spin 2 the test tries once to view the paylines and to set 5 coins on 1 line.
    if (spin != 2 || tried) return;
    tried = true;
    rig.machine.Fire(rig.machine.ViewpaylinesClick());
    rig.machine.Btnreturn2gameClick();
    rig.machine.BetperlineDown(5);
    rig.machine.Fire(rig.machine.PaylinesDown(1));
  });
  EXPECT_TRUE(tried);
  // The series keeps the 1 coin on 25 lines it was bought with, so its win stays 125 + 11 * 10.
  EXPECT_EQ(rig.machine.m.linebet, 1);
  EXPECT_EQ(rig.machine.m.linesplayed, 25);
  EXPECT_EQ(rig.machine.m.freespinwin, 125 + 11 * 10);
}

TEST(Gate, TheBetCannotChangeUnderASpinOrARace) {
  Rig rig;
  // Clicks that wait behind the reels reach the machine at its next pending-event point.
  rig.ui.Post([&] { rig.machine.BetperlineDown(5); });
  rig.Spin(kNoWin);
  EXPECT_EQ(rig.machine.p.bank, 5000 - 25);
  EXPECT_EQ(rig.machine.m.linebet, 1);

  // In place of NoJackpot, this draw makes the spin begin a race.
  rig.random.queue.push_back(Rig::For(1, 300));
  rig.random.onEmpty = [&] {
    // Each refill gives horse 3 the draw 0.999 and every other horse 0.0, which fixes the race's
    // result.
    for (int horse = 1; horse <= 10; ++horse) rig.random.queue.push_back(horse == 3 ? 0.999 : 0.0);
  };
  rig.ui.Post([&] { rig.machine.BetperlineDown(5); });
  rig.machine.Fire(rig.machine.StartSpin());
  rig.ui.RunUntil([&] { return !rig.machine.Racing(); });
  rig.random.onEmpty = nullptr;
  // The payout is 100 x 25 = 2500; the queued 5 coins per line would have made the bet larger.
  EXPECT_EQ(rig.machine.p.jackpotbank, 100 * 25) << "the 100 x lane pays on the bet the race began with";
}

TEST(Gate, AClickQueuedIntoTheLastFreeSpinStartsNoSpinOfItsOwn) {
  Rig rig;
  PlaySeries(rig, kNoWin, [&](int spin) {
    // The click is queued during the 11th and last free spin.
    if (spin == 11) rig.ui.Post([&] { rig.machine.Fire(rig.machine.PaylinesDown(5)); });
  });
  // No game, no wager and no change in holdings follow from the click.
  EXPECT_EQ(rig.machine.p.games, 1);
  EXPECT_EQ(rig.machine.p.wager, 25);
  EXPECT_EQ(rig.machine.Holdings(), 5000 - 25 + 125);
  rig.machine.Fire(rig.machine.TakeWin());
  EXPECT_EQ(rig.machine.p.bank, 5000 - 25 + 125);
  rig.random.queue.clear();
}

TEST(Gate, NoSpinStartsWhileTheLostCardIsOnView) {
  Rig rig;
  rig.Spin(kWin250, 1);
  const int settled = rig.machine.p.bank;
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  // A club loses the red bet, and the stray draws give a wrongly started spin its outcomes.
  rig.random.queue.push_back(Rig::For(2, 4));  // a club: red loses
  StrayDraws(rig);
  // A click that waits until the stake is lost, and arrives in the pause
  // that shows the lost card.
  std::function<void()> spinOnceLost = [&] {
    if (rig.machine.GambleOpen())
      rig.ui.Post(spinOnceLost);
    else
      rig.machine.Fire(rig.machine.PaylinesDown(5));
  };
  rig.ui.Post(spinOnceLost);
  rig.machine.Fire(rig.machine.BetColour(true));
  EXPECT_EQ(rig.machine.p.games, 1);
  // Only the stake is gone; a spin would have charged its bet too.
  EXPECT_EQ(rig.machine.p.bank, settled - 250);
  EXPECT_FALSE(rig.ui.Visible({C::jackpotframe}));
  rig.random.queue.clear();
}

TEST(Gate, ASecondCardBetWaitsForTheFirst) {
  Rig rig;
  rig.Spin(kWin250, 1);
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  // Two winning cards wait, so a second bet that got processed would show in gamblecount.
  rig.random.queue.push_back(Rig::For(1, 4));  // hearts: red wins
  rig.random.queue.push_back(Rig::For(1, 4));
  // The black bet posted here reaches the machine while the red bet is still being decided.
  rig.ui.Post([&] { rig.machine.Fire(rig.machine.BetColour(false)); });
  rig.machine.Fire(rig.machine.BetColour(true));
  EXPECT_EQ(rig.machine.m.gamblecount, 1);
  // Only the red bet counted: one gamble, 250 doubled to 500, still open, with the black button
  // live again.
  EXPECT_EQ(rig.machine.m.atrisk, 500);
  EXPECT_TRUE(rig.machine.GambleOpen());
  EXPECT_TRUE(rig.ui.Visible({C::gamblewin}));
  EXPECT_TRUE(rig.ui.At(C::betblack).enabled);
  rig.random.queue.clear();
}

TEST(Gate, AutoOffInAGambleLeavesOptionsAndCreditShut) {
  Rig rig;
  rig.machine.notice = nullptr;
  rig.machine.m.autoplaynotice = -1;
  rig.machine.m.autoplaying = 10;
  rig.machine.p.bank = 25;  // the series' collection is what gets gambled
  // Autoplay plays and collects the series, so 25 - 25 + 235 leaves 235 in the bank.
  PlaySeries(rig, kWin10);
  ASSERT_EQ(rig.machine.p.bank, 235);
  ASSERT_TRUE(rig.ui.At(C::doublebutton).enabled);
  rig.machine.Fire(rig.machine.DoublebuttonDown());
  // Stopping autoplay mid-gamble must not open the menu or credit buttons while a stake is out.
  rig.machine.Fire(rig.machine.AutoplayOffDown());
  EXPECT_FALSE(rig.ui.At(C::btnopenmenu).enabled);
  EXPECT_FALSE(rig.ui.At(C::coinsin).enabled);
  // Collecting reopens both buttons and returns the whole 235.
  rig.machine.CancelbetClick();
  EXPECT_TRUE(rig.ui.At(C::btnopenmenu).enabled);
  EXPECT_TRUE(rig.ui.At(C::coinsin).enabled);
  EXPECT_EQ(rig.machine.p.bank, 235);
}

TEST(Gate, MarkersOutsideThePaylineViewDrawNothing) {
  Rig rig;
  rig.Spin(kWin250, 1);
  // Every line piece is hidden first, so any drawing caused by the hover would show.
  for (int k = 1; k <= 6; ++k) rig.ui.Show({C::Lineflash, k}, false);
  // Marker 14, hovered outside the payline view, draws nothing and is disabled.
  rig.machine.LinMouseMove(14);
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(rig.ui.At(C::Lineflash, k).visible) << k;
  EXPECT_FALSE(rig.ui.At(C::lin, 14).enabled);
  rig.machine.LinMouseMove(26);  // the second marker of line 1 draws at any time
  EXPECT_TRUE(rig.ui.At(C::Lineflash, 1).visible);
}

TEST(Gate, TheMenuClosesWhenARaceBeginsAndStaysShut) {
  Rig rig;
  rig.machine.OpenSideMenu();
  ASSERT_TRUE(rig.ui.Visible({C::menupic}));
  // As in the bet test above, this draw starts a race, here with horse 1 drawing 0.999.
  rig.random.queue.push_back(Rig::For(1, 300));
  rig.random.onEmpty = [&] {
    for (int horse = 1; horse <= 10; ++horse) rig.random.queue.push_back(horse == 1 ? 0.999 : 0.0);
  };
  rig.machine.Fire(rig.machine.StartSpin());
  // Starting the race closes the open menu, and later attempts to open it or the pay table fail.
  EXPECT_FALSE(rig.ui.Visible({C::menupic}));
  rig.machine.OpenSideMenu();
  rig.machine.MnuviewpaytableClick();
  EXPECT_FALSE(rig.ui.Visible({C::menupic}));
  EXPECT_FALSE(rig.ui.Visible({C::btnunloadpays}));
  rig.ui.RunUntil([&] { return !rig.machine.Racing(); });
  rig.random.onEmpty = nullptr;
  // The free-spin panel is visible again once the race ends.
  EXPECT_TRUE(rig.ui.Visible({C::panfreespin}));
}

TEST(Gate, FramesOverTheReelsLeaveNoLinePiecesOrMissingMarkers) {
  for (const bool gamble : {true, false}) {
    SCOPED_TRACE(gamble ? "gamble" : "pay table");
    Rig rig;
    rig.Spin(kWin250, 1);
    // Let the winning-line display draw a line and blink its marker off.
    rig.ui.RunUntil([&] { return rig.ui.At(C::Lineflash, 1).visible; }, 5000);
    if (gamble) {
      rig.machine.Fire(rig.machine.DoublebuttonDown());
    } else {
      rig.machine.OpenSideMenu();
      rig.machine.MnuviewpaytableClick();
    }
    // The frame hides every line piece and brings back all 26 markers, including the one blinked
    // off.
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(rig.ui.At(C::Lineflash, k).visible) << k;
    for (int k = 1; k <= 26; ++k) EXPECT_TRUE(rig.ui.At(C::lin, k).visible) << k;
  }
}

TEST(Gate, TheRaceLeavesNoCountBehindAndTheNextSeriesCountsInRed) {
  Rig rig;
  PlaySeries(rig, kNoWin);
  rig.machine.Fire(rig.machine.TakeWin());
  rig.ui.RunFor(100);
  rig.random.queue.push_back(Rig::For(1, 300));
  rig.random.onEmpty = [&] {
    for (int horse = 1; horse <= 10; ++horse) rig.random.queue.push_back(horse == 1 ? 0.999 : 0.0);
  };
  rig.machine.Fire(rig.machine.StartSpin());
  // While the race runs, the spin count of the earlier series is gone.
  EXPECT_EQ(rig.ui.Text(C::spinsleft), "");
  rig.ui.RunUntil([&] { return !rig.machine.Racing(); });
  rig.random.onEmpty = nullptr;
  rig.ui.RunFor(100);
  rig.NoJackpot();
  rig.Outcome(kThreeWells, 1);
  rig.machine.Fire(rig.machine.StartSpin());
  rig.ui.RunUntil([&] { return rig.ui.Visible({C::spinsleft}); }, 5000);
  // The next series' counter is red, Rgb 255, 0, 0.
  EXPECT_EQ(rig.ui.At(C::spinsleft).colour, (Rgb{255, 0, 0}));
  rig.random.queue.clear();
}

}  // namespace
}  // namespace tavvy::testing

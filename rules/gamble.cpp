// The gamble: a win risked on the colour (2 to 1) or the suit (4 to 1) of a
// hidden ace, bet after bet, until it is lost or collected.
#include <array>
#include <limits>
#include <string>

#include "rules/machine.h"
#include "rules/numbers.h"
#include "rules/speeds.h"
#include "rules/words.h"

namespace tavvy {
namespace {

using C = Ctl;

constexpr int kJoker = 5;
constexpr int kSmallSuit = 5;  // card k's small suit is picture k + 5
constexpr std::array<int, 6> kHistoryLeft{0, 5460, 5890, 6330, 6760, 7200};
constexpr int kHistoryTop = 5505;

// Cards 1 to 4: hearts, clubs, diamonds, spades.
bool IsRed(int card) { return card == 1 || card == 3; }

constexpr std::array<const char*, 5> kSuitNames{"", "hearts", "clubs", "diamonds", "spades"};
constexpr std::array<Clip, 5> kSuitWinSound{Clip::RESOURCE_ID_117, Clip::RESOURCE_ID_117, Clip::RESOURCE_ID_117,
                                            Clip::RESOURCE_ID_120, Clip::RESOURCE_ID_115};

// The product as text, or nothing when it would leave the 32-bit range.
bool Product(std::int32_t amount, int factor, std::string& text) {
  const long long product = static_cast<long long>(amount) * factor;
  if (product > std::numeric_limits<std::int32_t>::max()) return false;
  text = std::to_string(product);
  return true;
}

}  // namespace

std::string Machine::LostCard() { return Translate("Gamble", "    No Win  "); }

void Machine::ShowStakeTexts() {
  ui_.SetText({C::risklab}, Arg(Translate("Gamble", "At Risk  %1"), m.atrisk));
  std::string text;
  if (Product(m.atrisk, 2, text)) ui_.SetText({C::lblblackred}, Arg(Translate("Gamble", "Black/Red Win = %1"), text));
  if (Product(m.atrisk, 4, text)) ui_.SetText({C::lblsuit}, Arg(Translate("Gamble", "Suit Win = %1"), text));
}

Task Machine::DoublebuttonDown() {
  const Turn turn(*this);
  if (!May(Input::OpenGamble)) co_return;
  gambleShown_ = true;
  ui_.Show({C::doublebutton}, false);
  Play(Clip::RESOURCE_ID_130);
  ui_.SetPicture({C::piccardholder}, {ImageList::imagelistcards, kJoker});
  // The card must show in every gamble, not only the first: both ways of
  // closing a gamble hide the card holder.
  ui_.Show({C::piccardholder}, true);
  ui_.ShowAll(C::suitbet, true);
  ui_.ShowAll(C::flasher, false);
  ui_.StopTimer(Timer::tmrlineflash);
  ui_.StopTimer(Timer::Timerscatters);
  ui_.StopTimer(Timer::Timerwincounter);
  ClearLineDisplay();
  for (Ctl c : {C::doublebutton, C::autoplayon, C::coinsin, C::btnopenmenu}) ui_.Enable({c}, false);
  ui_.EnableAll(C::betperline, true);
  for (Ctl c : {C::betred, C::betblack, C::cancelbet}) ui_.Enable({c}, true);
  ui_.ShowAll(C::Picture, false);
  ui_.SetPicture({C::jackpotframe}, {ImageList::ImageListbacks, 3});
  ui_.Show({C::jackpotframe}, true);
  ui_.ShowAll(C::suitbet, true);
  for (Ctl c : {C::betred, C::betblack, C::cancelbet}) ui_.Show({c}, true);
  ui_.ShowAll(C::historypic, true);
  ui_.Show({C::gamblewin}, false);
  m.atrisk = m.collectedwin > 0 ? m.collectedwin : m.spinwin;
  m.collectedwin = 0;
  ui_.SetText({C::labwin}, std::to_string(m.atrisk));
  ui_.SetText({C::lblwin}, Money(m.atrisk));
  ShowStakeTexts();
  for (Ctl c : {C::risklab, C::lblblackred, C::lblsuit}) ui_.Show({c}, true);
  Add(p.bank, -static_cast<long long>(m.atrisk));
  gambleOpen_ = true;
  ShowBank();
  ui_.SetKeyPreview(false);
  co_await ui_.Events();
  co_await ui_.Pause(kGambleOpenWait);
  ui_.Show({C::doublebutton}, true);
}


Task Machine::BetColour(bool red) { return Bet(red ? Wager::red : Wager::black, 0); }
Task Machine::BetSuit(int k) {
  if (k < 1 || k > 4) return {};
  return Bet(Wager::suit, k);
}

// The card is settled in the books as it is drawn; only then is it shown.
Task Machine::Bet(Wager wager, int suit) {
  const Turn turn(*this);
  // One card at a time: a second click while a card is being decided would
  // settle the same stake twice.
  if (!May(Input::CardBet)) co_return;
  betting_ = true;
  ui_.Resync();
  Play(Clip::RESOURCE_ID_130);
  ui_.Show({C::gamblewin}, false);
  Add(m.gamblecount, 1);
  ui_.SetText({C::risklab}, Arg(Translate("Gamble", "At Risk  %1"), m.atrisk));
  const int card = Draw(random_, 4);
  if (m.gamblecount > 10) m.gamblecount = 6;
  AddToHistory(card);
  ui_.SetPicture({C::piccardholder}, {ImageList::imagelistcards, card});
  const bool won = wager == Wager::suit ? card == suit : (wager == Wager::red) == IsRed(card);
  RoundRecord round = Round(RoundRecord::Kind::card, Owning());
  round.card = card;
  round.bet = wager == Wager::red ? "red" : wager == Wager::black ? "black" : std::string(kSuitNames[suit]);
  round.won = won;
  round.stake = m.atrisk;
  if (!won) {
    gambleOpen_ = false;  // the stake was taken from bank when the gamble opened
    p.meters.won -= m.atrisk;
    Recall(round);
    Persist();
    co_await ui_.Events();
    betting_ = false;
    co_await CloseLostGamble();
    co_return;
  }
  const long long product = static_cast<long long>(m.atrisk) * (wager == Wager::suit ? 4 : 2);
  if (product <= std::numeric_limits<std::int32_t>::max()) {
    p.meters.won += product - m.atrisk;
    m.atrisk = static_cast<std::int32_t>(product);
  }
  Recall(round);
  Persist();
  co_await ui_.Events();
  betting_ = false;
  const Clip sound = wager == Wager::red     ? Clip::RESOURCE_ID_114
                     : wager == Wager::black ? Clip::RESOURCE_ID_117
                                             : kSuitWinSound[suit];
  Play(sound);
  for (Ctl c : {C::betred, C::betblack, C::cancelbet}) ui_.Enable({c}, true);
  ShowStakeTexts();
  ui_.Show({C::gamblewin}, true);
}

// The first five cards fill the strip from the left; after that the oldest
// card's picture moves to the right end and takes the new card.
void Machine::AddToHistory(int card) {
  if (m.gamblecount <= 5) {
    ui_.SetPicture({C::historypic, m.gamblecount}, {ImageList::imagelistcards, card + kSmallSuit});
    ui_.Show({C::historypic, m.gamblecount}, true);
    return;
  }
  const int newest = m.gamblecount - 5;
  for (int image = 1; image <= 5; ++image) {
    const int place = ((image - newest - 1) % 5 + 5) % 5 + 1;
    ui_.Move({C::historypic, image}, kHistoryLeft[place], kHistoryTop);
  }
  ui_.SetPicture({C::historypic, newest}, {ImageList::imagelistcards, card + kSmallSuit});
}

// The stake is gone already: the bet has settled it.
Task Machine::CloseLostGamble() {
  ui_.Enable({C::doublebutton}, false);
  Play(Clip::RESOURCE_ID_103);
  ui_.Show({C::lblblackred}, false);
  ui_.Show({C::lblsuit}, false);
  ui_.SetText({C::risklab}, LostCard());
  for (Ctl c : {C::betred, C::betblack, C::cancelbet}) ui_.Enable({c}, false);
  co_await ui_.Events();
  co_await ui_.Pause(kGambleLostWait);
  HideGamble();
  ui_.Enable({C::btnopenmenu}, true);
  ShowBank();
  ui_.SetText({C::labwin}, Translate("Status", "         No Win"));
  ui_.SetText({C::lblwin}, " ");
  gambleShown_ = false;
  ReopenAfterGamble();
}

void Machine::CancelbetClick() {
  const Turn turn(*this);
  if (!May(Input::CollectGamble)) return;
  HideGamble();
  ui_.Enable({C::doublebutton}, false);
  Add(p.bank, m.atrisk);
  gambleOpen_ = false;
  gambleShown_ = false;
  Add(p.total, static_cast<long long>(m.atrisk) - m.spinwin);
  Play(Clip::RESOURCE_ID_115);
  ShowBank();
  ui_.SetText({C::labwin}, std::to_string(m.atrisk));
  ui_.SetText({C::lblwin}, Money(m.atrisk));
  ReopenAfterGamble();
  ui_.Enable({C::btnopenmenu}, true);
}

void Machine::HideGamble() {
  ui_.Show({C::jackpotframe}, false);
  ui_.ShowAll(C::suitbet, false);
  ui_.ShowAll(C::historypic, false);
  for (Ctl c : {C::gamblewin, C::lblblackred, C::lblsuit, C::risklab, C::betred, C::betblack, C::cancelbet,
                C::piccardholder})
    ui_.Show({c}, false);
  ui_.ShowAll(C::Picture, true);
}

void Machine::ReopenAfterGamble() {
  ui_.Enable({C::doublebutton}, false);
  ui_.Enable({C::autoplayon}, true);
  ui_.Enable({C::coinsin}, true);
  ui_.EnableAll(C::betperline, true);
  ui_.Focus(Window::tavvy);
  ui_.SetKeyPreview(true);
}

}  // namespace tavvy

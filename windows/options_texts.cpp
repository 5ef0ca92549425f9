#include "windows/options_texts.h"

#include <QList>
#include <QString>

namespace tavvy {
namespace {

// A label's text in one column: the literal, followed by the label's figure
// when `figure` is set.
struct Cell {
  const char* text;
  bool figure;
};

// The figure a label shows after its literal; empty when it cannot be given.
using Figure = std::optional<std::string> (*)(const Player&);

std::optional<std::string> Number(long long n) { return std::to_string(n); }

struct Row {
  Figure figure;
  std::array<Cell, 5> columns;  // A .. E
};

// The blanks are the ones the players have always seen; they line the
// figures up in the window's font.
const Row kStatRows[kStats] = {
    // lblcurrentplayer
    {[](const Player& p) { return std::optional(NameOf(p)); },
     {{{"Current Player    ", true},
       {"Current Player    ", true},
       {"Current Player   ", true},
       {"Current Player    ", true},
       {"Current Player   ", true}}}},
    // lblgames
    {[](const Player& p) { return Number(p.games); },
     {{{"Games Played            ", true},
       {"Games Played      ", false},
       {"Games Played            ", true},
       {"Games Played          ", false},
       {"Games Played            ", true}}}},
    // lblwager
    {[](const Player& p) { return Number(p.wager); },
     {{{"Total Wagered           ", true},
       {"Total Wagered     ", false},
       {"Total Wagered           ", true},
       {"Total Wagered         ", false},
       {"Total Wagered           ", true}}}},
    // lbltotalwon
    {[](const Player& p) { return Number(p.total); },
     {{{"Total Won                   ", true},
       {"Total Won      ", false},
       {"Total Won                   ", true},
       {"Total Won          ", false},
       {"Total Won                   ", true}}}},
    // lblwinlose: what the player is up or down, jackpots and money put in aside
    {[](const Player& p) {
       return Number(static_cast<long long>(p.bank) - p.jackpotbank - p.amountinvested);
     },
     {{{"Winning/Losing ", true},
       {"Winning/Losing     ", false},
       {"Winning/Losing ", true},
       {"Winning/Losing      ", false},
       {"Winning/Losing ", true}}}},
    // lblreturned
    {[](const Player& p) -> std::optional<std::string> {
       const auto percent = ReturnedPercent(p.total, p.wager);
       if (!percent) return std::nullopt;
       return std::to_string(*percent);
     },
     {{{"Returned To Player     % ", true},
       {"Returned To Player     ", false},
       {"Returned To Player     % ", true},
       {"Returned To Player ", false},
       {"Returned To Player     % ", false}}}},
    // lblinvested
    {[](const Player& p) { return Number(p.amountinvested); },
     {{{"Total Invested             ", true},
       {"Total Invested      ", false},
       {"Total Invested             ", true},
       {"Total Invested     ", false},
       {"Total Invested             ", true}}}},
    // lblfreespins
    {[](const Player& p) { return Number(p.howmanyspins); },
     {{{"Freespins Won            ", true},
       {"Freespins Won     ", false},
       {"Freespins Won     ", true},
       {"Freespins Won     ", false},
       {"Freespins Won     ", true}}}},
    // the jackpot counts show only as the window opens
    {[](const Player& p) { return Number(p.grandwon); },
     {{{"Grand Jackpots Won     ", true},
       {"Grand Jackpots Won     ", false},
       {"Grand Jackpots Won     ", false},
       {"Grand Jackpots Won     ", false},
       {"Grand Jackpots Won     ", false}}}},
    {[](const Player& p) { return Number(p.majorwon); },
     {{{"Major jackpots Won     ", true},
       {"Major jackpots Won     ", false},
       {"Major jackpots Won     ", false},
       {"Major jackpots Won     ", false},
       {"Major jackpots Won     ", false}}}},
    {[](const Player& p) { return Number(p.minorwon); },
     {{{"Minor Jackpots Won     ", true},
       {"Minor Jackpots Won     ", false},
       {"Minor Jackpots Won     ", false},
       {"Minor Jackpots Won     ", false},
       {"Minor Jackpots Won     ", false}}}},
};

template <std::size_t N>
std::optional<int> IndexOf(const std::array<int, N>& values, int value) {
  for (std::size_t i = 0; i < N; ++i)
    if (values[i] == value) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

Column OpeningColumn(const Player& p) { return p.games == 0 ? Column::B : Column::A; }
Column SelectionColumn(const Player& p) { return p.games == 0 ? Column::D : Column::C; }

StatTexts StatisticsTexts(const Player& p, Column column) {
  StatTexts texts;
  for (std::size_t i = 0; i < kStats; ++i) {
    const Cell& cell = kStatRows[i].columns[static_cast<std::size_t>(column)];
    if (!cell.figure) {
      texts[i] = cell.text;
      continue;
    }
    if (const auto figure = kStatRows[i].figure(p)) texts[i] = cell.text + *figure;
  }
  return texts;
}

std::optional<long long> ReturnedPercent(long long total, long long wager) {
  if (wager == 0) return std::nullopt;
  const long long scaled = 100 * total;
  long long q = scaled / wager;
  if ((scaled % wager != 0) && ((scaled < 0) != (wager < 0))) --q;  // floor, not truncation
  return q;
}

std::string NameOf(const Player& p) {
  return QString::fromStdString(p.currentplayer).toUpper().toStdString();
}

std::string SlotCaption(const std::string& name) {
  return name.empty() ? std::string("Vacant") : QString::fromStdString(name).toUpper().toStdString();
}

NameCheck CheckName(const std::string& typed) {
  if (typed.empty()) return NameCheck::NothingEntered;
  if (QString::fromStdString(typed).toUcs4().size() > kMaxName) return NameCheck::TooLong;
  return NameCheck::Accepted;
}

std::optional<int> SpeedButton(int reelspeed) { return IndexOf(kSpeedChoices, reelspeed); }
std::optional<int> PayoutButton(int machinepay) { return IndexOf(kPayoutChoices, machinepay); }

std::string SpeedText(int button) { return "Current Speed =   " + std::to_string(button + 1); }

}  // namespace tavvy

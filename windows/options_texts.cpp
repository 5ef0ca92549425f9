/*
 * Builds the options window's statistics texts, captions and choice lookups from a player's record
 * without touching any widget. A fixed table gives each statistic, in Stat order, a function that
 * computes its figure and five column texts. StatisticsTexts picks the column, translates the text
 * and fills its %1 from the figure; a label's entry stays empty when its figure cannot be given.
 * The other functions check typed names, map stored speed and payout values to button indexes, and
 * compute the return percentage with floor division.
 */
#include "windows/options_texts.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace tavvy {
namespace {

// A label's text in one column; with `figure` set, its %1 takes the label's
// figure.
struct Cell {
  // Kept untranslated and translated only when read, in the same "Options" context that its
  // QT_TRANSLATE_NOOP mark uses.
  const char* text;
  // False for texts that have no %1: these are written as they stand and never take the figure.
  bool figure;
};

// The figure a label shows after its literal; empty when it cannot be given.
using Figure = std::optional<std::string> (*)(const Player&);

std::optional<std::string> Number(long long n) { return std::to_string(n); }

struct Row {
  Figure figure;
  // Indexed by the Column enum's value, so the enum's order A to E must match the order here.
  std::array<Cell, 5> columns;  // A .. E
};

// The blanks are the ones the players have always seen; they line the
// figures up in the window's font.
const Row kStatRows[kStats] = {
    // lblcurrentplayer
    {[](const Player& p) { return std::optional(NameOf(p)); },
     {{{QT_TRANSLATE_NOOP("Options", "Current Player    %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Current Player    %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Current Player   %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Current Player    %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Current Player   %1"), true}}}},
    // lblgames
    {[](const Player& p) { return Number(p.games); },
     {{{QT_TRANSLATE_NOOP("Options", "Games Played            %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Games Played      "), false},
       {QT_TRANSLATE_NOOP("Options", "Games Played            %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Games Played          "), false},
       {QT_TRANSLATE_NOOP("Options", "Games Played            %1"), true}}}},
    // lblwager
    {[](const Player& p) { return Number(p.wager); },
     {{{QT_TRANSLATE_NOOP("Options", "Total Wagered           %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Total Wagered     "), false},
       {QT_TRANSLATE_NOOP("Options", "Total Wagered           %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Total Wagered         "), false},
       {QT_TRANSLATE_NOOP("Options", "Total Wagered           %1"), true}}}},
    // lbltotalwon
    {[](const Player& p) { return Number(p.total); },
     {{{QT_TRANSLATE_NOOP("Options", "Total Won                   %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Total Won      "), false},
       {QT_TRANSLATE_NOOP("Options", "Total Won                   %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Total Won          "), false},
       {QT_TRANSLATE_NOOP("Options", "Total Won                   %1"), true}}}},
    // lblwinlose: what the player is up or down, jackpots and money put in aside
    {[](const Player& p) {
       // The cast makes the whole subtraction run in long long: bank 500, jackpots 100 and
       // invested 200 give 200.
       return Number(static_cast<long long>(p.bank) - p.jackpotbank - p.amountinvested);
     },
     {{{QT_TRANSLATE_NOOP("Options", "Winning/Losing %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Winning/Losing     "), false},
       {QT_TRANSLATE_NOOP("Options", "Winning/Losing %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Winning/Losing      "), false},
       {QT_TRANSLATE_NOOP("Options", "Winning/Losing %1"), true}}}},
    // lblreturned
    {[](const Player& p) -> std::optional<std::string> {
       const auto percent = ReturnedPercent(p.total, p.wager);
       // With nothing wagered there is no percentage, so the figure is empty and the label keeps
       // its earlier text.
       if (!percent) return std::nullopt;
       return std::to_string(*percent);
     },
     {{{QT_TRANSLATE_NOOP("Options", "Returned To Player     % %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Returned To Player     "), false},
       {QT_TRANSLATE_NOOP("Options", "Returned To Player     % %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Returned To Player "), false},
       {QT_TRANSLATE_NOOP("Options", "Returned To Player     % "), false}}}},
    // lblinvested
    {[](const Player& p) { return Number(p.amountinvested); },
     {{{QT_TRANSLATE_NOOP("Options", "Total Invested             %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Total Invested      "), false},
       {QT_TRANSLATE_NOOP("Options", "Total Invested             %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Total Invested     "), false},
       {QT_TRANSLATE_NOOP("Options", "Total Invested             %1"), true}}}},
    // lblfreespins
    {[](const Player& p) { return Number(p.howmanyspins); },
     {{{QT_TRANSLATE_NOOP("Options", "Freespins Won            %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Freespins Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Freespins Won     %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Freespins Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Freespins Won     %1"), true}}}},
    // the jackpot counts show only as the window opens
    {[](const Player& p) { return Number(p.grandwon); },
     {{{QT_TRANSLATE_NOOP("Options", "Grand Jackpots Won     %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Grand Jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Grand Jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Grand Jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Grand Jackpots Won     "), false}}}},
    {[](const Player& p) { return Number(p.majorwon); },
     {{{QT_TRANSLATE_NOOP("Options", "Major jackpots Won     %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Major jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Major jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Major jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Major jackpots Won     "), false}}}},
    {[](const Player& p) { return Number(p.minorwon); },
     {{{QT_TRANSLATE_NOOP("Options", "Minor Jackpots Won     %1"), true},
       {QT_TRANSLATE_NOOP("Options", "Minor Jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Minor Jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Minor Jackpots Won     "), false},
       {QT_TRANSLATE_NOOP("Options", "Minor Jackpots Won     "), false}}}},
};

template <std::size_t N>
std::optional<int> IndexOf(const std::array<int, N>& values, int value) {
  // A linear search in which the first match wins, so a duplicate value would always select the
  // earlier button.
  for (std::size_t i = 0; i < N; ++i)
    if (values[i] == value) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

// With no games played, columns B and D are chosen; in them, every label except the name's is
// written without a figure.
Column OpeningColumn(const Player& p) { return p.games == 0 ? Column::B : Column::A; }
Column SelectionColumn(const Player& p) { return p.games == 0 ? Column::D : Column::C; }

StatTexts StatisticsTexts(const Player& p, Column column) {
  StatTexts texts;
  for (std::size_t i = 0; i < kStats; ++i) {
    const Cell& cell = kStatRows[i].columns[static_cast<std::size_t>(column)];
    const QString text = QCoreApplication::translate("Options", cell.text);
    if (!cell.figure) {
      // A text without a figure is still written, so it replaces whatever the label showed before.
      texts[i] = text.toStdString();
      continue;
    }
    // When the figure is empty, texts[i] stays empty and the label is left alone. For example,
    // column A with nothing wagered leaves the returned label as it was.
    if (const auto figure = kStatRows[i].figure(p)) texts[i] = text.arg(QString::fromStdString(*figure)).toStdString();
  }
  return texts;
}

std::optional<long long> ReturnedPercent(long long total, long long wager) {
  if (wager == 0) return std::nullopt;
  const long long scaled = 100 * total;
  long long q = scaled / wager;
  // Take total -1 and wager 3: scaled is -100, and -100 / 3 truncates to -33. The remainder is
  // nonzero and the signs differ, so q becomes -34, the floor of -33.33. With total 250 and wager
  // 200, 25000 / 200 is exactly 125 and q stays 125.
  if ((scaled % wager != 0) && ((scaled < 0) != (wager < 0))) --q;  // floor, not truncation
  return q;
}

std::string NameOf(const Player& p) {
  // Uppercased through QString, so letters beyond ASCII change case too.
  return QString::fromStdString(p.currentplayer).toUpper().toStdString();
}

std::string SlotCaption(const std::string& name) {
  // An empty name is a vacant slot; any other name is uppercased as NameOf does.
  return name.empty() ? QCoreApplication::translate("Options", "Vacant").toStdString() : QString::fromStdString(name).toUpper().toStdString();
}

NameCheck CheckName(const std::string& typed) {
  if (typed.empty()) return NameCheck::NothingEntered;
  // Counted in Unicode code points, not in the bytes of the UTF-8 string: 12 accented letters
  // pass, and a 13th code point makes the name too long.
  if (QString::fromStdString(typed).toUcs4().size() > kMaxName) return NameCheck::TooLong;
  return NameCheck::Accepted;
}

// A stored speed outside the table gives no button, and the window then unchecks the whole group.
std::optional<int> SpeedButton(int reelspeed) { return IndexOf(kSpeedChoices, reelspeed); }
std::optional<int> PayoutButton(int machinepay) { return IndexOf(kPayoutChoices, machinepay); }

std::string SpeedText(int button) {
  // Button indexes start at 0 and the digit shown starts at 1: button 2 reads "Current Speed =
  // 3".
  return QCoreApplication::translate("Options", "Current Speed =   %1").arg(button + 1).toStdString();
}

}  // namespace tavvy

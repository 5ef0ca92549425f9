// The LAST GAMES window: what each round did in words, the credit on the
// meter told apart from what was held, the winning lines drawn in their
// colours, and the window used by keyboard and named for screen readers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <optional>

#include "rules/linedisplay.h"
#include "rules/numbers.h"
#include "tests/players/rounds.h"
#include "windows/recall_window.h"
#include "tests/support/qt_app.h"

namespace tavvy {
namespace {

using testing::App;

using testing::EveryKind;
using testing::Of;

TEST(RecallWindow, SaysWhatEachRoundDid) {
  const char* expected[] = {
      "Spin: 25 lines x 2 coins, $ 0.5 bet\nWon $ 5; winning lines 3, 7, 12\nBalance $ 10 before, $ 14.5 after",
      "Free spin: 25 lines x 2 coins, $ 0.5 bet, none taken\nWon $ 5; winning lines 3, 7, 12; scatter pays $ 2.5\n"
      "16 free spins awarded\nBalance $ 10 before, $ 14.5 after",
      "Gamble: $ 5 at risk on diamonds; the card was the ace of diamonds: won\nBalance $ 14.5 before, $ 29.5 after",
      "Jackpot race: lane 5 (GRAND) won $ 2000\nBalance $ 29.5 before, $ 2029.5 after",
      "Credit inserted: $ 50\nBalance $ 2029.5 before, $ 2079.5 after",
  };
  const auto rounds = EveryKind();
  for (std::size_t i = 0; i < rounds.size(); ++i) EXPECT_EQ(RoundText(rounds[i], '.').toStdString(), expected[i]) << i;
}

TEST(RecallWindow, TellsTheCreditOnTheMeterFromWhatWasHeldApart) {
  using K = RoundRecord::Kind;
  using H = RoundRecord::Held;
  struct Case {
    const char* name;
    K kind;
    long long before, after;
    std::optional<H> held;
    const char* balance;
  };
  const Case cases[] = {
      {"recalled before the meter was told apart", K::spin, 1000, 1225, std::nullopt, "Balance $ 10 before, $ 12.25 after"},
      {"a spin, nothing held", K::spin, 1000, 1225, H{0, 0}, "Credit $ 10 before, $ 12.25 after"},
      {"a spin that awards a series", K::spin, 1000, 1100, H{0, 125},
       "Credit $ 10 before, $ 9.75 after\nHeld in the free-spin series: none before, $ 1.25 after"},
      {"a free spin that adds to the series", K::freeSpin, 1100, 1110, H{125, 135},
       "Credit $ 9.75 before, $ 9.75 after\nHeld in the free-spin series: $ 1.25 before, $ 1.35 after"},
      {"a free spin that wins nothing", K::freeSpin, 1110, 1110, H{135, 135},
       "Credit $ 9.75 before, $ 9.75 after\nHeld in the free-spin series: $ 1.35 before and after"},
      {"a gamble won", K::card, 1225, 1475, H{250, 500},
       "Credit $ 9.75 before, $ 9.75 after\nHeld in the gamble: $ 2.5 before, $ 5 after"},
      {"a gamble lost", K::card, 1225, 975, H{250, 0},
       "Credit $ 9.75 before, $ 9.75 after\nHeld in the gamble: $ 2.5 before, none after"},
      {"credit inserted", K::credit, 1000, 6000, H{0, 0}, "Credit $ 10 before, $ 60 after"},
  };
  for (const Case& c : cases) {
    RoundRecord r = Of(c.kind, c.before, c.after);
    r.held = c.held;
    // The balance follows what the round did, from its first line that tells money owned.
    const QString text = RoundText(r, '.');
    const qsizetype from = text.indexOf(QRegularExpression("\n(Balance|Credit) "));
    ASSERT_GE(from, 0) << c.name;
    EXPECT_EQ(text.mid(from + 1).toStdString(), c.balance) << c.name;
  }
}

// The game records what the meter did not show, and the credit the round
RoundRecord WinningSpin(std::vector<int> lines) {
  RoundRecord r = Of(RoundRecord::Kind::spin, 1000, 1225);
  r.lines = 25;
  r.coins = 1;
  r.stops = {2, 10, 22, 10, 2};
  r.winningLines = std::move(lines);
  r.win = 250;
  return r;
}

// As "#rrggbb", which a failure prints plainly.
std::string Colour(int line) {
  const Rgb c = WinningLineDrawing(line).colour;
  return QColor(c.r, c.g, c.b).name().toStdString();
}

// Lines 2 (the top row) and 4 (a V from the top left) won: each is drawn in
// its own colour through its cells and the gaps between them, at 1x and 2x;
// a cell neither crosses, and a spin that won nothing, show no line. Lines 1
// and 10 share the stretch from reel 1 to 2: both show there.
TEST(RecallWindow, DrawsEachWinningLineInItsColourThroughItsCells) {
  App();
  const auto pixel = [](const RoundRecord& round, QPoint at, int ratio) {
    RecallWindow window({round}, '.');
    QWidget* reels = window.findChild<QWidget*>("reels");
    QPixmap picture(reels->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    reels->render(&picture);
    return picture.toImage().pixelColor(at * ratio).name().toStdString();
  };
  const auto centre = RecalledCellCentre;
  const auto between = [](QPoint a, QPoint b) { return (a + b) / 2; };
  const RoundRecord won = WinningSpin({2, 4});
  for (int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    EXPECT_EQ(pixel(won, centre(3, 1), ratio), Colour(2));
    EXPECT_EQ(pixel(won, between(centre(3, 1), centre(4, 1)), ratio), Colour(2));
    EXPECT_EQ(pixel(won, centre(3, 3), ratio), Colour(4));
    EXPECT_EQ(pixel(won, between(centre(4, 2), centre(5, 1)), ratio), Colour(4));
    for (int line : {2, 4}) EXPECT_NE(pixel(won, centre(3, 2), ratio), Colour(line)) << line;
    EXPECT_NE(pixel(WinningSpin({}), centre(3, 1), ratio), Colour(2));
    const RoundRecord shared = WinningSpin({1, 10});
    const QPoint stretch = between(centre(1, 2), centre(2, 2));
    EXPECT_EQ(pixel(shared, stretch, ratio), Colour(10));
    EXPECT_EQ(pixel(shared, stretch - QPoint(0, 2), ratio), Colour(1));
  }
}

// The focus starts on the way back; the arrows, Home and End browse the
// rounds; every button is named; Escape returns to the game.
TEST(RecallWindow, IsUsedByKeyboardAndNamedForScreenReaders) {
  App();
  QPointer<RecallWindow> window = new RecallWindow(EveryKind(), '.');
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Return to Game");
  const struct {
    Qt::Key key;
    int shown;
  } keys[] = {{Qt::Key_Left, 1}, {Qt::Key_Left, 2}, {Qt::Key_Right, 1}, {Qt::Key_End, 4}, {Qt::Key_Left, 4}, {Qt::Key_Home, 0}};
  for (const auto& k : keys) {
    QTest::keyClick(QApplication::focusWidget(), k.key);
    EXPECT_EQ(window->Shown(), k.shown) << k.key;
  }
  EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Return to Game");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // the spin
  for (const QPushButton* b : window->findChildren<QPushButton*>()) EXPECT_FALSE(b->accessibleName().isEmpty()) << b->text().toStdString();
  const QWidget* reels = window->findChild<QWidget*>("reels");
  EXPECT_FALSE(reels->accessibleName().isEmpty());
  EXPECT_TRUE(reels->accessibleDescription().contains("winning lines 3, 7, 12")) << reels->accessibleDescription().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(!window || !window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window);
}

}  // namespace
}  // namespace tavvy

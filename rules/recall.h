// Game recall: what each round did, as regulated machines keep it, so a
// player can look back at the last games. A round is every event that moves
// what the player owns: a spin, a free spin, a gamble's card, a race, credit
// inserted. `before` and `after` are what the player owned around it, so the
// rounds chain into the books.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavvy {

struct RoundRecord {
  enum class Kind : std::uint8_t { spin, freeSpin, card, race, credit };
  Kind kind = Kind::spin;
  std::int64_t time = 0;  // seconds since 1970
  int lines = 0;
  int coins = 0;          // per line; the total bet is lines x coins
  // Spins and free spins.
  std::array<int, 5> stops{};
  std::vector<int> winningLines;
  int scatterPay = 0;
  int win = 0;
  int freeSpins = 0;      // awarded by this spin
  // A gamble's card.
  int card = 0;           // 1 hearts, 2 clubs, 3 diamonds, 4 spades
  std::string bet;        // "red", "black", "hearts", "clubs", "diamonds", "spades"
  bool won = false;
  int stake = 0;          // at risk before the card
  // A race.
  int lane = 0;
  int prize = 0;
  // What the player owned around the round, in cents.
  long long before = 0;
  long long after = 0;
  // Of `before` and `after`, what was held apart from the credit meter (as
  // the round began, and once it had played out): an open gamble's stake,
  // the total of a series not yet collected. Rounds recalled by older
  // versions of the game lack it.
  struct Held {
    long long before = 0;
    long long after = 0;
    friend bool operator==(const Held&, const Held&) = default;
  };
  std::optional<Held> held;
  friend bool operator==(const RoundRecord&, const RoundRecord&) = default;
};

inline constexpr int kRecalledRounds = 50;

std::string_view KindName(RoundRecord::Kind kind);  // "spin", "free spin", ...
bool KindNamed(std::string_view name, RoundRecord::Kind& kind);

}  // namespace tavvy

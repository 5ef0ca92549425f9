/*
 * Formats a count of cents as dollars with the shortest fraction; the two money texts differ only
 * in the blank after the sign.
 */
#include "rules/numbers.h"

#include <cstdlib>

namespace tavvy {

std::string Dollars(long long cents, char decimalSeparator) {
  const bool negative = cents < 0;
  // Negating in unsigned arithmetic keeps even the most negative long long representable.
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(cents)
                                                : static_cast<unsigned long long>(cents);
  std::string text = std::to_string(magnitude / 100);
  const unsigned fraction = magnitude % 100;
  if (fraction != 0) {
    text += decimalSeparator;
    text += static_cast<char>('0' + fraction / 10);
    // A zero second digit is dropped: 1250 gives "12.5", 1205 gives "12.05" and 1200 gives "12".
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return negative ? "-" + text : text;
}

std::string MoneyText(long long cents, char decimalSeparator) {
  return "$ " + Dollars(cents, decimalSeparator);
}

std::string BetText(long long cents, char decimalSeparator) {
  return "$" + Dollars(cents, decimalSeparator);
}

}  // namespace tavvy

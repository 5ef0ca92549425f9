// Arithmetic of the machine's fixed-width values, and the money texts.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace tavvy {

// Adds d to v unless the result leaves v's range; then v keeps its value,
// as a statement that overflows is skipped. True when it added: a meter that
// moves with the money moves only then.
template <class T>
[[nodiscard]] bool TryAdd(T& v, long long d) {
  const long long r = static_cast<long long>(v) + d;
  if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) return false;
  v = static_cast<T>(r);
  return true;
}
// The same where nothing else depends on it.
template <class T>
void Add(T& v, long long d) {
  static_cast<void>(TryAdd(v, d));
}

// "12.5" for 1250 cents: shortest decimal, no grouping, leading zero.
std::string Dollars(long long cents, char decimalSeparator = '.');
// "$ 12.5": a dollar amount.
std::string MoneyText(long long cents, char decimalSeparator = '.');
// "$0.25": the total bet, written without the blank.
std::string BetText(long long cents, char decimalSeparator = '.');

}  // namespace tavvy

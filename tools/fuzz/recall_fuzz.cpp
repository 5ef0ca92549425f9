// Any bytes as a recall file: every round the reader takes can be told in
// words without overflow, and is written back as it was read.
#include <cstdint>
#include <cstdlib>

#include "players/recall_book.h"
#include "windows/recall_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto rounds =
      tavvy::RoundsFromJson(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  for (const tavvy::RoundRecord& round : rounds) (void)tavvy::RoundText(round, '.');
  bool damaged = false;
  if (tavvy::RoundsFromJson(tavvy::RoundsToJson(rounds), &damaged) != rounds || damaged) std::abort();
  return 0;
}

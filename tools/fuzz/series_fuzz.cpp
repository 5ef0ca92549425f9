// Any bytes as a series file: what the reader takes is written so that it
// reads back the same and whole, so no damage is found again at each start.
#include <cstdint>
#include <cstdlib>

#include "players/series.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tavvy::Series series =
      tavvy::SeriesFromText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  bool damaged = false;
  if (tavvy::SeriesFromText(tavvy::SeriesToText(series), &damaged) != series || damaged) std::abort();
  return 0;
}

// Any bytes as a store file: the reader neither crashes nor misbehaves, and
// what it read is written so that it reads back the same, whole.
#include <cstdint>
#include <cstdlib>

#include "players/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tavvy::IniRead read = tavvy::ReadIni(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  const QByteArray written = tavvy::WriteIni(read.data);
  const tavvy::IniRead again = tavvy::ReadIni(written);
  // Nothing to write is no file: only a file with keys must read back whole.
  if ((again.damaged && !written.isEmpty()) || tavvy::WriteIni(again.data) != written) std::abort();
  for (const auto& [section, keys] : read.data)
    for (const auto& [key, value] : keys) (void)tavvy::TextOf(value);
  return 0;
}

// Writes every sound clip and the free-spin music into one folder, with the
// Qt resource list that builds them into the game.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "assets/audio/clips.h"
#include "assets/audio/tune.h"

namespace {

// Truncates any old file; the stream state after the write is false if the file would not open or
// the write failed.
bool Save(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tavvy::audio;
  // A wrong argument count prints usage and exits with 2, which sets it apart from the write
  // failures below that exit with 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::filesystem::path dir = argv[1];
  // create_directories does nothing if the folder exists and throws if it cannot be made.
  std::filesystem::create_directories(dir);

  std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/sounds\">\n";
  for (const ClipRecipe& c : Catalogue()) {
    Buffer b(c.rate, c.seconds, c.loop);
    // Drawing must come before Finish, which centres and scales whatever the recipe left in the
    // buffer.
    c.draw(b);
    Finish(b, c.peak);
    const std::string name = "RESOURCE_ID_" + std::to_string(c.id) + ".wav";
    if (!Save(dir / name, WaveFile(b, c.bits))) {
      std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
      return 1;
    }
    // Each file is listed only after it has been written.
    qrc += "  <file>" + name + "</file>\n";
  }
  // The music lives under its own /music prefix, so its name does not follow the
  // RESOURCE_ID_<n>.wav pattern.
  qrc += "</qresource>\n<qresource prefix=\"/music\">\n  <file>quillon1.midi</file>\n</qresource>\n</RCC>\n";
  if (!Save(dir / "quillon1.midi", QuillonMidi()) ||
      !Save(dir / "audio.qrc", std::span(reinterpret_cast<const std::uint8_t*>(qrc.data()), qrc.size()))) {
    std::fprintf(stderr, "cannot write into %s\n", dir.c_str());
    return 1;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("tavvy-soundgen: %zu clips and the music in %.0f ms\n", Catalogue().size(), ms);
  return 0;
}

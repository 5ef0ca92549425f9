// The synthesised clips and music, read back the way the game reads them:
// through the Qt resources of tavvy_audio.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "assets/audio/audio.h"

namespace {

std::vector<std::uint8_t> Resource(const QString& path) {
  // The static's initializer runs InitAudio on the first call only, so the resources are
  // registered once per process.
  static const bool registered = (tavvy::InitAudio(), true);
  (void)registered;
  QFile file(path);
  // A missing resource yields an empty vector, which the tests' size assertions then reject.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

// Little-endian: bytes are folded from the highest down, so 0x44 0xAC 0x00 0x00 gives 44100; at()
// throws past the end.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) v = v << 8 | b.at(at + k);
  return v;
}

std::uint32_t Be(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int k = 0; k < n; ++k) v = v << 8 | b.at(at + k);
  return v;
}

// The size check comes first, so a short buffer reads as a mismatch instead of out of range.
bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

struct ClipCase {
  int id, rate, bits;
  double seconds;
  bool looped;
};

constexpr ClipCase kClips[] = {
    {102, 22050, 8, 0.23, false},  {103, 11025, 8, 0.62, false}, {104, 22050, 16, 0.11, false},
    {105, 11025, 8, 1.14, false},  {112, 44100, 8, 0.33, false}, {114, 44100, 8, 2.16, false},
    {115, 44100, 8, 1.76, false},  {117, 44100, 8, 1.49, false}, {118, 44100, 8, 2.53, false},
    {119, 44100, 8, 2.52, false},  {120, 44100, 8, 0.81, false}, {122, 44100, 8, 2.40, false},
    {123, 44100, 8, 2.56, false},  {124, 44100, 8, 5.03, false}, {125, 11025, 8, 5.87, false},
    {126, 44100, 8, 2.53, false},  {128, 11025, 8, 0.14, false}, {130, 22050, 8, 0.10, false},
    {139, 8000, 8, 4.77, false},   {140, 11025, 8, 22.83, false}, {141, 8000, 8, 2.12, true},
    {148, 44100, 16, 0.51, false}, {154, 11025, 8, 0.32, false},
};

QString ClipPath(int id) { return QString(":/sounds/RESOURCE_ID_%1.wav").arg(id); }

TEST(AudioClips, EachIsMonoPcmOfItsFormatAndLength) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.id);
    const auto w = Resource(ClipPath(c.id));
    ASSERT_GE(w.size(), 44u);
    // The layout expected is the plain 44-byte header: a 16-byte "fmt " chunk, then "data" at
    // offset 36.
    ASSERT_TRUE(Tag(w, 0, "RIFF") && Tag(w, 8, "WAVE") && Tag(w, 12, "fmt ") && Tag(w, 36, "data"));
    EXPECT_EQ(Le(w, 4, 4), w.size() - 8);
    EXPECT_EQ(Le(w, 16, 4), 16u);
    EXPECT_EQ(Le(w, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(w, 22, 2), 1u);  // mono
    EXPECT_EQ(Le(w, 24, 4), static_cast<std::uint32_t>(c.rate));
    // Byte rate for one channel: 22050 Hz at 16 bits is 22050 * 2 = 44100 bytes per second.
    EXPECT_EQ(Le(w, 28, 4), static_cast<std::uint32_t>(c.rate * c.bits / 8));
    EXPECT_EQ(Le(w, 32, 2), static_cast<std::uint32_t>(c.bits / 8));
    EXPECT_EQ(Le(w, 34, 2), static_cast<std::uint32_t>(c.bits));
    const std::uint32_t bytes = Le(w, 40, 4);
    ASSERT_LE(44 + bytes, w.size());
    // Samples over rate; clip 104 expects 0.11 s, so its data must be 0.099 to 0.121 s long.
    const double seconds = static_cast<double>(bytes) / (c.bits / 8) / c.rate;
    EXPECT_NEAR(seconds, c.seconds, 0.1 * c.seconds);
  }
}

// Audible, not clipped, centred, and silent at the ends (a loop's ends
// meet instead), so no clip clicks when it starts, stops or repeats.
TEST(AudioClips, LevelsAndEndsAreClean) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.id);
    const auto w = Resource(ClipPath(c.id));
    ASSERT_GE(w.size(), 44u);
    std::vector<double> s;
    for (std::size_t i = 44; i + c.bits / 8 <= 44 + Le(w, 40, 4); i += c.bits / 8)
      s.push_back(c.bits == 8 ? (w[i] - 128) / 128.0 : static_cast<std::int16_t>(Le(w, i, 2)) / 32768.0);
    ASSERT_GT(s.size(), 100u);
    double peak = 0, mean = 0;
    for (double v : s) peak = std::max(peak, std::abs(v)), mean += v;
    mean /= static_cast<double>(s.size());
    EXPECT_GT(peak, 0.2);
    EXPECT_LT(peak, 0.95);
    EXPECT_LT(std::abs(mean), 0.02);
    if (c.looped) {
      // A looped clip only needs its last sample close to its first, so the repeat has no jump.
      EXPECT_LT(std::abs(s.back() - s.front()), 0.1);
    } else {
      EXPECT_LT(std::abs(s.front()), 0.02);
      EXPECT_LT(std::abs(s.back()), 0.02);
    }
  }
}

TEST(AudioClips, UnusedIdsStayAbsent) {
  for (int id : {155, 156}) EXPECT_FALSE(QFile::exists(ClipPath(id))) << id;
  EXPECT_TRUE(QFile::exists(ClipPath(102)));
}

// Walks every track; returns the piece's length in seconds by the tempo map.
double MidiSeconds(const std::vector<std::uint8_t>& m, int expectedTracks) {
  // Tick 0 starts at 500000 microseconds per quarter note, the value a file without a tempo event
  // plays at.
  std::map<std::uint32_t, std::uint32_t> tempo{{0, 500000}};
  std::uint32_t end = 0;
  // Tracks begin right after the 14-byte "MThd" header.
  std::size_t at = 14;
  for (int t = 0; t < expectedTracks; ++t) {
    EXPECT_TRUE(Tag(m, at, "MTrk")) << "track " << t;
    const std::size_t stop = at + 8 + Be(m, at + 4, 4);
    EXPECT_LE(stop, m.size()) << "track " << t;
    if (stop > m.size()) return 0;
    std::size_t i = at + 8;
    std::uint32_t tick = 0;
    std::uint8_t status = 0;
    bool ended = false;
    auto vlq = [&] {
      std::uint32_t v = 0;
      while (i < stop && (m[i] & 0x80)) v = v << 7 | (m[i++] & 0x7F);
      return i < stop ? v << 7 | m[i++] : v;
    };
    while (i < stop && !ended) {
      tick += vlq();
      // A data byte here means running status: the previous status byte applies again.
      if (m.at(i) & 0x80) status = m[i++];
      if (status == 0xFF) {
        const std::uint8_t type = m.at(i++);
        const std::uint32_t len = vlq();
        if (type == 0x51 && len == 3) tempo[tick] = Be(m, i, 3);
        ended = type == 0x2F;
        i += len;
      } else if (status == 0xF0 || status == 0xF7) {
        i += vlq();
      } else {
        const int kind = status >> 4;
        // Program change (0xC) and channel pressure (0xD) carry one data byte; the other channel
        // messages carry two.
        i += kind == 0xC || kind == 0xD ? 1 : 2;
      }
    }
    EXPECT_TRUE(ended && i == stop) << "track " << t << " must close with end-of-track";
    // The piece lasts as long as its longest track.
    end = std::max(end, tick);
    at = stop;
  }
  EXPECT_EQ(at, m.size());
  const double division = Be(m, 12, 2);
  double seconds = 0;
  for (auto it = tempo.begin(); it != tempo.end() && it->first < end; ++it) {
    const auto next = std::next(it);
    const std::uint32_t until = next == tempo.end() ? end : std::min(end, next->first);
    // Each tempo span adds ticks / division quarter notes at its microseconds per quarter: 192
    // ticks at 192 per quarter and 500000 gives 0.5 s.
    seconds += (until - it->first) / division * it->second / 1e6;
  }
  return seconds;
}

TEST(AudioMusic, IsAFormatOneFileOfEightTracksLastingAboutFiveAndAHalfMinutes) {
  const auto m = Resource(":/music/quillon1.midi");
  ASSERT_GE(m.size(), 14u);
  ASSERT_TRUE(Tag(m, 0, "MThd"));
  EXPECT_EQ(Be(m, 4, 4), 6u);
  EXPECT_EQ(Be(m, 8, 2), 1u);
  EXPECT_EQ(Be(m, 10, 2), 8u);
  EXPECT_EQ(Be(m, 12, 2), 192u);
  // The expected length is 327 seconds, allowed to vary by a tenth either way.
  EXPECT_NEAR(MidiSeconds(m, 8), 327.0, 32.7);
}

}  // namespace

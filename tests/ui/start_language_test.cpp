// The language a run starts in: --lang, else the choice kept for the slot
// every run opens, else the desktop's.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "players/lifecycle.h"
#include "tests/players/memory_store.h"
#include "ui/session.h"

namespace tavvy::ui {
namespace {

TEST(StartLanguage, LangThenTheOpeningSlotsChoiceThenTheDesktop) {
  const struct {
    const char* lang;           // --lang, "" when not given
    const char* kept;           // the first slot's choice; nullptr: none kept
    const char* keptElsewhere;  // the second slot's choice; nullptr: none kept
    QStringList desktop;
    const char* started;
  } cases[] = {
      {"", nullptr, nullptr, {"de-DE", "en"}, "de"},
      {"", nullptr, nullptr, {}, "en"},
      {"", "fr", nullptr, {"de-DE"}, "fr"},
      {"", "en", nullptr, {"de-DE"}, "en"},    // English chosen over a German desktop
      {"", "", nullptr, {"es_ES"}, "es"},      // the desktop's, chosen as such
      {"", "xx", nullptr, {"es_ES"}, "es"},    // a language this game lacks
      {"", "de_DE", nullptr, {"fr"}, "fr"},    // no code the game writes
      {"", nullptr, "de", {"fr"}, "fr"},       // another slot's choice waits for that slot
      {"es", "fr", nullptr, {"de"}, "es"},     // --lang over the slot's choice
      {"de_AT", nullptr, nullptr, {"fr"}, "de_AT"},  // as given; UseLanguage reads the region away
  };
  for (const auto& c : cases) {
    testing::MemoryStore store;
    if (c.kept) store.Seed("language", c.kept, SectionOf(kFirstSlot));
    if (c.keptElsewhere) store.Seed("language", c.keptElsewhere, SectionOf(kFirstSlot + 1));
    EXPECT_EQ(StartLanguage(c.lang, store, c.desktop), c.started)
        << "--lang " << c.lang << ", kept " << (c.kept ? c.kept : "(none)") << ", desktop "
        << c.desktop.join(' ').toStdString();
    EXPECT_TRUE(store.writes.empty());  // read before the single-instance lock is held
  }
}

}  // namespace
}  // namespace tavvy::ui

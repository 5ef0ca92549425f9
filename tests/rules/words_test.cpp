// The rules' words: English as written without a translator, and the
// placeholders filled the way the translated texts expect.
#include "rules/words.h"

#include <gtest/gtest.h>

namespace tavvy {
namespace {

TEST(Words, ArgFillsTheLowestMarkerWherever) {
  struct Case {
    const char* text;
    const char* value;
    const char* want;
  };
  const Case cases[] = {
      {"At Risk  %1", "40", "At Risk  40"},
      {"%2 von %1", "3", "%2 von 3"},        // words in another order
      {"%1 and %1", "x", "x and x"},         // every copy
      {"100%", "7", "100%"},                 // no marker
      {"%1", "%1", "%1"},                    // a value is never read again
      {"50% %1", "off", "50% off"},
  };
  for (const Case& c : cases) EXPECT_EQ(Arg(c.text, c.value), c.want) << c.text;
  EXPECT_EQ(Arg(Arg("%2 of %1", "a"), "b"), "b of a");
}

TEST(Words, EnglishWithoutATranslatorAndTheTranslatorsOtherwise) {
  EXPECT_EQ(Translate("Autoplay", "At Risk  %1"), "At Risk  %1");
  EXPECT_EQ(Translate("Autoplay", "after %n spins", nullptr, 12), "after 12 spins");
  SetTranslator([](const char* context, const char* source, const char*, int n) {
    return std::string(context) + "|" + source + "|" + std::to_string(n);
  });
  EXPECT_EQ(Translate("Gamble", "No Win"), "Gamble|No Win|-1");
  SetTranslator(nullptr);
  EXPECT_EQ(Translate("Gamble", "No Win"), "No Win");
}

}  // namespace
}  // namespace tavvy

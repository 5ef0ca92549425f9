/*
 * Looks up the rules' texts through a translator installed by the layer above, falling back to the
 * English source with only "%n" filled in, and fills numbered "%1".."%9" places one value at a
 * time.
 */
#include "rules/words.h"

namespace tavvy {
namespace {

Translator installed = nullptr;

void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
  // The search resumes after the inserted value, so a value that itself contains the marker is not
  // replaced again.
  for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
}

}  // namespace

void SetTranslator(Translator translator) { installed = translator; }

std::string Translate(const char* context, const char* source, const char* disambiguation, int n) {
  if (installed) return installed(context, source, disambiguation, n);
  std::string text = source;
  if (n >= 0) ReplaceAll(text, "%n", std::to_string(n));
  return text;
}

std::string Arg(std::string text, const std::string& value) {
  char lowest = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const char digit = text[i + 1];
    if (text[i] == '%' && digit >= '1' && digit <= '9' && (!lowest || digit < lowest)) lowest = digit;
  }
  // For "%2 of %1" with value "5" the lowest is '1', giving "%2 of 5"; a later Arg then fills
  // "%2".
  if (lowest) ReplaceAll(text, std::string{'%', lowest}, value);
  return text;
}

std::string Arg(const std::string& text, long long value) { return Arg(text, std::to_string(value)); }

}  // namespace tavvy

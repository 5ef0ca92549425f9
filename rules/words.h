// The words the rules show and say, in the player's language. The rules are
// plain C++: the layer above installs a translator once, before play; without
// one every text stays the English it is written in, byte for byte.
#pragma once

#include <string>

namespace tavvy {

// Gives `source` (English, from `context`) in the player's language. `n` is a
// count for texts with plural forms ("%n spins"), -1 for none.
using Translator = std::string (*)(const char* context, const char* source, const char* disambiguation, int n);
void SetTranslator(Translator translator);

// Reads like QCoreApplication::translate, so that the translation tools find
// the texts: Translate("Gamble", "At Risk  %1"). With a count, each "%n" in
// the text becomes it, in English too.
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1);

// `text` with its lowest-numbered "%1".."%9" replaced by `value` everywhere,
// as QString::arg does: the words around a number may come in any order.
std::string Arg(std::string text, const std::string& value);
std::string Arg(const std::string& text, long long value);

}  // namespace tavvy

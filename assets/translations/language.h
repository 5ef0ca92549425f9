// The languages the game speaks. English is its source: every text is
// written in English in the code, and shown as written where no translation
// is chosen.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace tavvy {

// The codes of the translations built in ("de", "es", "fr"), English not
// among them.
QStringList Translations();
// Every language the game speaks, by the code a player's choice is kept
// under: "en" first, then Translations().
std::vector<std::string> Languages();
// The language's name in itself ("Deutsch", "Français"), as a player looks
// for it in a list.
QString NativeName(const QString& code);
// The language of this run: "en" until UseLanguage chooses another.
QString LanguageInUse();
// The language a player of the desktop's languages (QLocale::uiLanguages(),
// most wanted first, "de-DE" or "de_DE" alike) sees: the first the game
// speaks; English when it comes first or none matches.
QString ChooseLanguage(const QStringList& wanted);
// Whether `code` ("fr", "fr_CA", "en") names a language the game speaks.
bool Speaks(const QString& code);
// Shows every translated text and captioned picture in `code` (one the game
// speaks) from now on; English removes every translator. Callable again at
// any time after the application object exists: the translators of the
// language before are removed, and Qt sends every widget a LanguageChange
// event, on which the open windows show their texts and pictures anew.
// False if the translation could not be loaded, in which case the language
// in use stays.
bool UseLanguage(const QString& code);

}  // namespace tavvy

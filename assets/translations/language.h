// The languages the game speaks. English is its source: every text is
// written in English in the code, and shown as written where no translation
// is chosen.
#pragma once

#include <QString>
#include <QStringList>

namespace tavvy {

// The codes of the translations built in ("de", "es", "fr"), English not
// among them.
QStringList Translations();
// The language a player of the desktop's languages (QLocale::uiLanguages(),
// most wanted first, "de-DE" or "de_DE" alike) sees: the first the game
// speaks; English when it comes first or none matches.
QString ChooseLanguage(const QStringList& wanted);
// Whether `code` ("fr", "fr_CA", "en") names a language the game speaks.
bool Speaks(const QString& code);
// Shows every translated text and captioned picture in `code` (one the game
// speaks) from now on; English needs no translator. Call once, after the
// application object exists and before any window is made. False if the
// translation could not be loaded, in which case all stays English.
bool UseLanguage(const QString& code);

}  // namespace tavvy

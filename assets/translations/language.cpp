#include "assets/translations/language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "assets/pictures/pictures.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initTranslationsResource() { Q_INIT_RESOURCE(translations); }

namespace tavvy {

namespace {
// "de-DE", "de_DE", "DE" -> "de".
QString LanguageOf(const QString& name) {
  return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}
}  // namespace

QStringList Translations() { return QStringLiteral(TAVVY_LANGUAGES).split(QLatin1Char(',')); }

QString ChooseLanguage(const QStringList& wanted) {
  for (const QString& name : wanted) {
    const QString code = LanguageOf(name);
    if (code == QLatin1String("en") || Translations().contains(code)) return code;
  }
  return QStringLiteral("en");
}

bool Speaks(const QString& code) { return ChooseLanguage({code}) == LanguageOf(code); }

bool UseLanguage(const QString& code) {
  const QString language = ChooseLanguage({code});
  if (language == QLatin1String("en")) return true;
  initTranslationsResource();
  // Lives as long as the program: the application keeps only a pointer.
  static QTranslator translator;
  if (!translator.load(QStringLiteral(":/i18n/tavvyslots_%1.qm").arg(language)) ||
      !QCoreApplication::installTranslator(&translator))
    return false;
  SetPictureLanguage(language);
  return true;
}

}  // namespace tavvy

#include "assets/translations/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "assets/pictures/pictures.h"
#include "rules/words.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initTranslationsResource() { Q_INIT_RESOURCE(translations); }

namespace tavvy {

namespace {
// "de-DE", "de_DE", "DE" -> "de".
QString LanguageOf(const QString& name) {
  return name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// The rules' words, through the translators installed here.
QString& InUse() {
  static QString code = QStringLiteral("en");
  return code;
}

// The translators of the language in use, none for English.
struct Installed {
  std::unique_ptr<QTranslator> game, qt;
};
Installed& Current() {
  static Installed installed;
  return installed;
}

// Qt's own words (Cancel, Yes, No in its dialogs), installed where the
// system has them (Debian's qt6-translations-l10n); else they stay English.
std::unique_ptr<QTranslator> QtWords(const QString& language) {
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(qt.get()))
    return qt;
  return nullptr;
}

std::string RulesWords(const char* context, const char* source, const char* disambiguation, int n) {
  return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}
}  // namespace

QStringList Translations() { return QStringLiteral(TAVVY_LANGUAGES).split(QLatin1Char(',')); }

std::vector<std::string> Languages() {
  std::vector<std::string> codes{"en"};
  for (const QString& code : Translations()) codes.push_back(code.toStdString());
  return codes;
}

QString NativeName(const QString& code) {
  // Capitalised as a name standing alone; Qt's own names are lower-case for some.
  static const struct {
    const char* code;
    const char* name;
  } kNames[] = {{"en", "English"}, {"de", "Deutsch"}, {"es", "Espa\u00f1ol"}, {"fr", "Fran\u00e7ais"}};
  for (const auto& known : kNames)
    if (code == QLatin1String(known.code)) return QString::fromUtf8(known.name);
  const QString name = QLocale(code).nativeLanguageName();
  return name.left(1).toUpper() + name.mid(1);
}

QString LanguageInUse() { return InUse(); }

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
  if (language == InUse()) return true;
  initTranslationsResource();
  // Loaded before the current ones go: a translation that fails to load
  // leaves the game as it is.
  auto game = std::make_unique<QTranslator>();
  if (language != QLatin1String("en") && !game->load(QStringLiteral(":/i18n/tavvyslots_%1.qm").arg(language)))
    return false;
  Installed& installed = Current();
  for (auto* old : {&installed.qt, &installed.game}) {
    if (*old) QCoreApplication::removeTranslator(old->get());
    old->reset();
  }
  SetTranslator(nullptr);
  bool done = true;
  if (language != QLatin1String("en")) {
    done = QCoreApplication::installTranslator(game.get());
    if (done) {
      installed.game = std::move(game);
      installed.qt = QtWords(language);
      SetTranslator(RulesWords);
    }
  }
  InUse() = done ? language : QStringLiteral("en");
  SetPictureLanguage(InUse());
  return done;
}

}  // namespace tavvy

#include "assets/translations/language.h"
#include "assets/pictures/pictures.h"
#include "rules/words.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The desktop's languages, most wanted first, and what the game shows.
TEST(Language, TheFirstOfTheDesktopsLanguagesTheGameSpeaks) {
    const struct {
        QStringList wanted;
        const char *shown;
    } cases[] = {
        {{"de-DE", "en-US"}, "de"}, {{"en-GB", "de"}, "en"},   {{"it-IT", "fr-FR", "es"}, "fr"},
        {{"es_MX"}, "es"},          {{"FR"}, "fr"},            {{"pt-BR"}, "en"},
        {{"C"}, "en"},              {{}, "en"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tavvy::ChooseLanguage(c.wanted), c.shown) << c.wanted.join(' ').toStdString();
}

TEST(Language, SpeaksItsTranslationsAndEnglishWithOrWithoutARegion) {
    for (const char *code : {"en", "de", "es", "fr", "de_AT", "fr-CA", "en_GB"}) EXPECT_TRUE(tavvy::Speaks(code)) << code;
    for (const char *code : {"", "xx", "it", "deutsch", "C"}) EXPECT_FALSE(tavvy::Speaks(code)) << code;
}

// The chosen translation answers the game's texts and its pictures are shown;
// English stays as written.
TEST(Language, ChoosingOneInstallsItsTextsAndPictures) {
    int argc = 1;
    char name[] = "language_tests";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    tavvy::InitPictures();
    const QImage english = tavvy::PictureNamed("buttons/doublebutton").toImage();
    ASSERT_TRUE(tavvy::UseLanguage("en"));
    EXPECT_EQ(QCoreApplication::translate("Pictures", "GAMBLE"), "GAMBLE");
    EXPECT_EQ(tavvy::PictureLanguage(), "en");
    EXPECT_EQ(tavvy::LanguageInUse(), "en");
    ASSERT_TRUE(tavvy::UseLanguage("de_CH"));
    EXPECT_EQ(tavvy::LanguageInUse(), "de");  // the code a player's choice is kept under
    EXPECT_EQ(QCoreApplication::translate("Pictures", "GAMBLE"), "RISIKO");
    EXPECT_EQ(tavvy::PictureLanguage(), "de");
    const QImage german = tavvy::PictureNamed("buttons/doublebutton").toImage();
    EXPECT_EQ(german.size(), english.size());
    EXPECT_NE(german, english);
    // Qt's own words too (its dialogs' buttons), where the system has them.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm")) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }
    // A picture without words is the English one.
    EXPECT_EQ(tavvy::PictureNamed("symbols/cat").toImage(), QImage(":/pictures/symbols/cat.png"));

    // Switched again while the game runs: only the last language answers,
    // and English takes every translator away, the rules' one too.
    const struct {
        const char *code;
        const char *gamble;  // the button's word
    } switches[] = {{"es", "DOBLAR"}, {"fr", "DOUBLER"}, {"en", "GAMBLE"}, {"de", "RISIKO"}, {"en", "GAMBLE"}};
    for (const auto &s : switches) {
        ASSERT_TRUE(tavvy::UseLanguage(s.code)) << s.code;
        EXPECT_EQ(tavvy::LanguageInUse(), s.code);
        EXPECT_EQ(tavvy::PictureLanguage(), s.code);
        EXPECT_EQ(QCoreApplication::translate("Pictures", "GAMBLE"), QString::fromUtf8(s.gamble)) << s.code;
        EXPECT_EQ(tavvy::Translate("Pictures", "GAMBLE"), s.gamble) << s.code;  // the rules' words
    }
    EXPECT_EQ(tavvy::PictureNamed("buttons/doublebutton").toImage(), english);
}

}  // namespace

// Every caption of words in every picture, drawn in every language at 1x
// and 2x: it stays inside its room and its picture, stays large enough to
// read, and touches no other caption of its picture.
#include "assets/pictures/artgen/paint.h"
#include "tests/support/gui_app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>

namespace {

// Smaller than this (logical pixels, once shrunk to its room) a caption is
// no longer read at a glance; English's smallest words are 12 pixels.
constexpr qreal kLegiblePx = 9;
constexpr qreal kEps = 0.5;  // antialiasing's half pixel

struct Language {
    const char *code, *qm;  // no .qm: English, the source
};
const Language kLanguages[] = {{"en", nullptr}, TAVVY_TEST_TRANSLATIONS};
void PrintTo(const Language &language, std::ostream *os) { *os << language.code; }

class Captions : public ::testing::TestWithParam<std::tuple<Language, int>> {
protected:
    static void SetUpTestSuite() { tavvy::testing::GuiApp(); }
};

std::string describe(const QString &picture, const art::Caption &c) {
    QString text = c.text;
    text.replace('\n', "\\n");
    return QStringLiteral("%1: \"%2\" ink %3,%4 %5x%6 in room %7,%8 %9x%10")
        .arg(picture, text)
        .arg(c.ink.x()).arg(c.ink.y()).arg(c.ink.width()).arg(c.ink.height())
        .arg(c.room.x()).arg(c.room.y()).arg(c.room.width()).arg(c.room.height())
        .toStdString();
}

TEST_P(Captions, FitTheirRoomsAndLeaveEachOtherClear) {
    const auto [language, ratio] = GetParam();
    QTranslator translator;
    if (language.qm) {
        ASSERT_TRUE(translator.load(QString::fromLocal8Bit(language.qm))) << language.qm;
        QCoreApplication::installTranslator(&translator);
    }
    art::setPixelRatio(ratio);
    const art::Catalog catalog = art::drawCatalog(false);
    QCoreApplication::removeTranslator(&translator);
    int words = 0;
    const art::Caption *smallest = nullptr;
    QString smallestIn;
    for (std::size_t i = 0; i < catalog.all().size(); ++i) {
        const auto &[name, image] = catalog.all()[i];
        const QRectF picture(QPointF(0, 0), image.deviceIndependentSize());
        const std::vector<art::Caption> &captions = catalog.captions(i);
        for (std::size_t k = 0; k < captions.size(); ++k) {
            const art::Caption &c = captions[k];
            if (!c.words) continue;
            ++words;
            if (!smallest || c.pixelSize < smallest->pixelSize) smallest = &c, smallestIn = name;
            EXPECT_TRUE(c.room.adjusted(-kEps, -kEps, kEps, kEps).contains(c.ink)) << "spills: " << describe(name, c);
            EXPECT_TRUE(picture.contains(c.ink.adjusted(-c.rim, -c.rim, c.rim, c.rim))) << "clipped: " << describe(name, c);
            EXPECT_GE(c.pixelSize, kLegiblePx) << "too small: " << describe(name, c);
            for (std::size_t j = k + 1; j < captions.size(); ++j) {
                if (!captions[j].words) continue;
                EXPECT_FALSE(c.ink.intersects(captions[j].ink))
                    << "overlaps: " << describe(name, c) << " and " << describe(name, captions[j]);
            }
        }
    }
    ASSERT_GT(words, 60) << "the captions were not all drawn";
    std::printf("%s at %dx: %d captions, the smallest %.1f px: %s\n", language.code, ratio, words,
                smallest->pixelSize, describe(smallestIn, *smallest).c_str());
}

std::string nameOf(const ::testing::TestParamInfo<std::tuple<Language, int>> &info) {
    return std::string(std::get<0>(info.param).code) + "_" + std::to_string(std::get<1>(info.param)) + "x";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Captions,
                         ::testing::Combine(::testing::ValuesIn(kLanguages), ::testing::Values(1, 2)), nameOf);

}  // namespace

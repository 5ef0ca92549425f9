/*
 * Checks the picture resources under ":/pictures" once InitPictures has run. Each picture's size
 * is checked against two tables. The resource must hold nothing else, and each picture must have
 * an @2x twin at double size. Each language folder must replace the captioned English pictures at
 * the same sizes. The reel strips must match the symbols the rules place in each cell, and the
 * small suit cards must stand out on a dark slot. One test also checks that pictures read the same
 * after ReleaseResourcePages has handed their pages back.
 */
#include "assets/pictures/pictures.h"
#include "rules/tables.h"
#include "tests/support/gui_app.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

class Pictures : public ::testing::Test {
protected:
    // Runs once for the whole suite: the application object comes first, then InitPictures, so
    // every test finds the pictures ready.
    static void SetUpTestSuite() {
        tavvy::testing::GuiApp();
        tavvy::InitPictures();
    }
    static QImage load(const QString &name) { return QImage(":/pictures/" + name + ".png"); }
};

// The languages with pictures of their own, besides English.
QStringList languages() { return QStringLiteral(TAVVY_TEST_LANGUAGES).split(','); }

// One entry covers prefix+first through prefix+last at w×h. A prefix may repeat with disjoint
// ranges where sizes differ, e.g. buttons/betperline 3..4 at 88×46 but 5 at 90×47.
struct Series {
    const char *prefix;  // numbered pictures prefix1 .. prefixLast
    int first, last;
    int w, h;
};

// Numbered series, first..last, all of one size.
const Series kSeries[] = {
    {"ImageList1/", 1, 24, 125, 125},      {"ImageList2/", 1, 9, 125, 125},
    {"imagelistcards/", 1, 5, 157, 227},   {"imagelistcards/", 6, 9, 28, 28},
    {"ImageListbacks/", 1, 3, 677, 386},   {"linepics/", 1, 50, 23, 23},
    {"race/", 1, 20, 60, 34},              {"strips/reel", 1, 5, 125, 3625},
    {"buttons/betperline", 1, 1, 93, 46},  {"buttons/betperline", 2, 2, 91, 46},
    {"buttons/betperline", 3, 4, 88, 46},  {"buttons/betperline", 5, 5, 90, 47},
    {"buttons/paylines", 1, 1, 99, 51},    {"buttons/paylines", 2, 2, 96, 51},
    {"buttons/paylines", 3, 3, 92, 50},    {"buttons/paylines", 4, 5, 95, 51},
    {"suitbet", 1, 4, 99, 59},
};

struct Named {
    const char *name;
    int w, h;
};

// Single pictures by their path under the pictures root, without ".png".
const Named kNamed[] = {
    {"background", 800, 600},       {"icon", 64, 64},                {"icon32", 32, 32},
    {"panel", 800, 108},            {"symbols/K", 125, 125},         {"symbols/J", 125, 125},
    {"symbols/Q", 125, 125},        {"symbols/clover", 125, 125},    {"symbols/rabbitsfoot", 125, 125},
    {"symbols/coin", 125, 125},     {"symbols/opal", 125, 125},      {"symbols/sevens", 125, 125},
    {"symbols/horseshoe", 125, 125}, {"symbols/cat", 125, 125},      {"symbols/well", 125, 125},
    {"buttons/coinsin", 95, 75},    {"buttons/autoplayon", 96, 46},  {"buttons/autoplayoff", 96, 46},
    {"buttons/btnopenmenu", 101, 51}, {"buttons/doublebutton", 98, 76},
    {"freespinslab", 459, 71},      {"spinscomplete", 458, 71},      {"takewin", 123, 42},
    {"btnmenu", 72, 23},            {"about", 107, 38},              {"mnuviewpaytable", 107, 38},
    {"viewpaylines", 107, 38},      {"xit", 107, 38},                {"btnquit", 73, 25},
    {"Btnreturn2game", 753, 59},    {"btnunloadpays", 118, 43},      {"betred", 234, 51},
    {"betblack", 234, 51},          {"cancelbet", 134, 59},          {"gamblewin", 230, 96},
    {"winner", 86, 33},             {"btnokplayer", 151, 85},        {"Btndeletedetails", 151, 85},
    {"Btnxit", 273, 29},            {"SSCommand2", 294, 37},         {"popup_ad", 497, 447},
    {"lastgames", 107, 38},         {"autolimits", 107, 38},         {"statistics", 107, 38},
};

// Counts every numbered picture, e.g. ImageList1 gives 24 - 1 + 1 = 24, and the five betperline
// entries give 1 + 1 + 2 + 1 = 5.
int seriesPictures() {
    int n = 0;
    for (const Series &s : kSeries) n += s.last - s.first + 1;
    return n;
}

TEST_F(Pictures, NumberedSeriesHaveTheirCountsAndSizes) {
    for (const Series &s : kSeries)
        for (int i = s.first; i <= s.last; ++i) {
            // The number follows the prefix directly, e.g. "strips/reel" and 3 give
            // "strips/reel3".
            const QString name = s.prefix + QString::number(i);
            EXPECT_EQ(load(name).size(), QSize(s.w, s.h)) << name.toStdString();
        }
}

TEST_F(Pictures, NamedPicturesHaveTheirSizes) {
    for (const Named &n : kNamed) EXPECT_EQ(load(n.name).size(), QSize(n.w, n.h)) << n.name;
}

// Nothing beyond the tables: a series with a picture too many, or a stray
// name, shows up here. Each picture has its twin for 200 % screens, drawn at
// twice the pixels each way.
TEST_F(Pictures, ResourceHoldsOnlyTheseTablesEachAlsoAtTwiceTheSize) {
    int found = 0;
    QDirIterator it(":/pictures", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Section 2 of ":/pictures/ImageList1/3.png" split on '/' is "ImageList1", the first name
        // below the root. Twins and language folders are left out so that only English base
        // pictures are counted.
        if (path.endsWith("@2x.png") || languages().contains(path.section('/', 2, 2))) continue;
        ++found;
        QString twin = path;
        // A missing twin loads as a null image and fails the size check.
        twin.replace(".png", "@2x.png");
        EXPECT_EQ(QImage(twin).size(), QImage(path).size() * 2) << twin.toStdString();
    }
    // Any extra file, or any table entry without a file, makes this count differ.
    EXPECT_EQ(found, seriesPictures() + int(std::size(kNamed)));
}

// Whether the page holding `at` is mapped in this process (/proc/self/pagemap).
bool Mapped(const void *at) {
    // The pagemap holds one 8-byte entry per virtual page, found at page index × 8.
    const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    std::uint64_t entry = 0;
    const auto page = reinterpret_cast<std::uintptr_t>(at) / static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const bool read = fd >= 0 && pread(fd, &entry, sizeof entry, static_cast<off_t>(page * sizeof entry)) == sizeof entry;
    if (fd >= 0) close(fd);
    // Bit 63 of the entry marks the page as present; a failed open or short read counts as not
    // mapped.
    return read && (entry >> 63) != 0;
}

// Handed back, the pictures' pages leave the process, and what is read
// again comes back whole from the program's file.
TEST_F(Pictures, PicturesReadAgainAfterTheirPagesAreHandedBack) {
    const QStringList names{"background", "panel", "symbols/cat@2x", "strips/reel3"};
    std::vector<QImage> before;
    // Loaded before the release, so the later reads can be compared with them.
    for (const QString &name : names) before.push_back(load(name));
    const QResource background(":/pictures/background.png");
    // Asserted first, or the check after the release would pass without showing anything.
    ASSERT_TRUE(Mapped(background.data() + background.size() / 2));
    tavvy::ReleaseResourcePages();
    EXPECT_FALSE(Mapped(background.data() + background.size() / 2));
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(before[i].isNull()) << names[i].toStdString();
        // QImage equality compares every pixel, not just the size.
        EXPECT_EQ(load(names[i]), before[i]) << names[i].toStdString();
    }
}

// Each language's own pictures stand in for English ones with captions, at
// the same sizes, each with its twin; those without words (symbols, strips,
// cards) stay shared.
TEST_F(Pictures, EachLanguageHasItsCaptionedPicturesAtTheEnglishSizes) {
    for (const QString &code : languages()) {
        QStringList own;
        QDirIterator it(":/pictures/" + code, {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Drops the language folder, e.g. ":/pictures/xx/buttons/coinsin.png" becomes
            // ":/pictures/buttons/coinsin.png"; twins are compared this way as well.
            const QString english = QString(path).replace("/" + code + "/", "/");
            EXPECT_EQ(QImage(path).size(), QImage(english).size()) << path.toStdString();
            // Keeps the name below the language folder with ".png" chopped, matching the captioned
            // list's form.
            if (!path.endsWith("@2x.png")) own << path.mid(QString(":/pictures/" + code + "/").size()).chopped(4);
        }
        for (const char *captioned : {"background", "panel", "buttons/coinsin", "buttons/betperline1", "takewin",
                                      "statistics", "lastgames", "autolimits", "ImageListbacks/2", "Btnxit"})
            EXPECT_TRUE(own.contains(captioned)) << code.toStdString() << " " << captioned;
        for (const QString &name : own) {
            EXPECT_FALSE(name.startsWith("symbols/") || name.startsWith("strips/")) << name.toStdString();
            // The twin must sit in the same language folder, not fall back to the English one.
            EXPECT_TRUE(QFile::exists(":/pictures/" + code + "/" + name + "@2x.png")) << name.toStdString();
        }
    }
}

// The strip pictures must show exactly the strips the machine plays.
TEST_F(Pictures, StripCellsAreTheMachinesSymbols) {
    constexpr int cellPx = 125;
    for (int reel = 1; reel <= tavvy::kReels; ++reel) {
        // Both sides become ARGB32 so that equality does not depend on the format each file was
        // stored in.
        const QImage strip = load(QString("strips/reel%1").arg(reel)).convertToFormat(QImage::Format_ARGB32);
        // Asserted so that no cell is cut from a strip of the wrong height.
        ASSERT_EQ(strip.height(), cellPx * tavvy::kStripCells);
        for (int cell = 1; cell <= tavvy::kStripCells; ++cell) {
            const auto symbol = tavvy::SymbolName(tavvy::StripCell(reel, cell));
            const QImage expected =
                load("symbols/" + QString::fromLatin1(symbol.data(), qsizetype(symbol.size()))).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(expected.isNull()) << symbol;
            // Cell c spans rows (c - 1) × 125 up to c × 125 - 1, e.g. cell 3 starts at row 250.
            EXPECT_EQ(strip.copy(0, (cell - 1) * cellPx, cellPx, cellPx), expected)
                << "reel " << reel << " cell " << cell << " should be " << symbol;
        }
    }
}

// The history cards stand on dark slots: each suit, black as well as red,
// must stand out from what surrounds it there, and red suits stay red.
TEST_F(Pictures, HistorySuitsShowOnTheDarkSlots) {
    const QColor slot(20, 10, 30);  // the gamble table's history slot
    struct Suit {
        const char *name;
        bool red;
    };
    const Suit kSuits[] = {{"imagelistcards/6", true}, {"imagelistcards/7", false},
                           {"imagelistcards/8", true}, {"imagelistcards/9", false}};
    // The picture as it shows on the slot.
    const auto onSlot = [&slot](const QImage &picture, int x, int y) {
        // Blends the pixel over the slot by its alpha, e.g. pure red at alpha 0.5 shows as about
        // (137, 5, 15).
        const QColor c = picture.pixelColor(x, y);
        const double a = c.alphaF();
        return QColor::fromRgbF(c.redF() * a + slot.redF() * (1 - a), c.greenF() * a + slot.greenF() * (1 - a),
                                c.blueF() * a + slot.blueF() * (1 - a));
    };
    // Weighted brightness on a 0 to 255 scale.
    const auto lightness = [](const QColor &c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); };
    for (const Suit &suit : kSuits)
        for (const char *size : {"", "@2x"}) {
            const QImage picture = load(QString(suit.name) + size).convertToFormat(QImage::Format_ARGB32);
            // Gives 1 for the 28-pixel picture and 2 for its 56-pixel twin, so the design
            // coordinates below scale with it.
            const int k = picture.width() / 28;  // pixels per designed pixel
            // The suit's colour is taken at the centre of the cell.
            const QColor ink = onSlot(picture, 14 * k, 14 * k);
            // Around the suit, inside the 28-pixel cell: its four sides' middles.
            for (const QPoint around : {QPoint(14, 3), QPoint(14, 25), QPoint(3, 14), QPoint(25, 14)}) {
                const QColor there = onSlot(picture, around.x() * k, around.y() * k);
                // Each side's middle must differ from the suit's centre by more than 100 in
                // brightness.
                EXPECT_GT(std::abs(lightness(there) - lightness(ink)), 100)
                    << suit.name << size << " at " << around.x() << "," << around.y();
            }
            if (suit.red) {
                // Red suits must stay clearly red once shown on the slot.
                EXPECT_TRUE(ink.red() > 150 && ink.green() < 80 && ink.blue() < 80) << suit.name << size;
            } else {
                // Black suits must be dark, so the check above forces their surroundings to be
                // light.
                EXPECT_LT(lightness(ink), 60) << suit.name << size;
            }
        }
}

}  // namespace

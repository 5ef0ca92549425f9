// tavvy-artgen: draws every picture of the game and writes them, with a Qt
// resource list, into the folder given as the first argument. With
// --icons <folder> it writes the desktop's icons there too, from the same
// drawing as the window's own: hicolor PNGs from 16 to 512 pixels and an SVG.
#include "assets/pictures/artgen/paint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <QSvgGenerator>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char *kAppId = "example.tavvyslots.TavvySlots";

bool writeIcons(const QDir &folder) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString path = folder.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
        QDir().mkpath(QFileInfo(path).path());
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        art::prepare(p);
        art::drawIcon(p, size);
        p.end();
        if (!image.save(path, "PNG")) return false;
    }
    const QString svg = folder.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(kAppId));
    QDir().mkpath(QFileInfo(svg).path());
    QSvgGenerator generator;
    generator.setFileName(svg);
    generator.setSize(QSize(64, 64));
    generator.setViewBox(QRect(0, 0, 64, 64));
    generator.setTitle(QStringLiteral("TavvySlots"));
    QPainter p(&generator);
    art::prepare(p);
    art::drawIcon(p, 64);
    return p.end();
}

}  // namespace

int main(int argc, char **argv) {
    // Runs on build machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool icons = argc == 4 && std::strcmp(argv[2], "--icons") == 0;
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: tavvy-artgen <output folder> [--icons <icon folder>]\n");
        return 2;
    }
    if (icons && !writeIcons(QDir(QString::fromLocal8Bit(argv[3])))) return 1;
    QElapsedTimer timer;
    timer.start();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    std::size_t pictures = 0;
    // Every picture at 1x, and again at 2x as name@2x.png, which Qt picks on
    // a screen of 150 % or more.
    for (const int ratio : {1, 2}) {
        art::setPixelRatio(ratio);
        art::Catalog catalog;
        art::addSymbols(catalog);
        art::addStrips(catalog);
        art::addCabinet(catalog);
        art::addLists(catalog);
        art::addTables(catalog);
        art::addMisc(catalog);
        for (const auto &[name, image] : catalog.all()) {
            const QString file = name + (ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio)) + ".png";
            const QString path = out.filePath(file);
            QDir().mkpath(QFileInfo(path).path());
            if (!image.save(path, "PNG")) {
                std::fprintf(stderr, "tavvy-artgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
            list << "  <file>" << file << "</file>\n";
        }
        pictures = catalog.all().size();
    }
    list << "</qresource>\n</RCC>\n";
    QFile qrcFile(out.filePath("pictures.qrc"));
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrcFile.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "tavvy-artgen: cannot write pictures.qrc\n");
        return 1;
    }
    std::printf("tavvy-artgen: %zu pictures at 1x and 2x in %lld ms\n", pictures, timer.elapsed());
    return 0;
}

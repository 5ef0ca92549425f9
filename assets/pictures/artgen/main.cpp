// tavvy-artgen: draws every picture of the game and writes them, with a Qt
// resource list, into the folder given as the first argument. With
// --icons <folder> it writes the desktop's icons there too, from the same
// drawing as the window's own: hicolor PNGs from 16 to 512 pixels and an SVG.
// Each --language <code> <file.qm> draws the pictures again with that
// translation's captions and keeps those that differ, as <code>/<name>.png.
#include "assets/pictures/artgen/paint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QTranslator>

#include <QSvgGenerator>

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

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

struct Options {
    QString out, icons;
    std::vector<std::pair<QString, QString>> languages;  // code, .qm file
};

std::optional<Options> parse(int argc, char **argv) {
    if (argc < 2) return std::nullopt;
    Options o;
    o.out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--icons") == 0 && i + 1 < argc)
            o.icons = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--language") == 0 && i + 2 < argc)
            o.languages.emplace_back(QString::fromLocal8Bit(argv[i + 1]), QString::fromLocal8Bit(argv[i + 2])), i += 2;
        else
            return std::nullopt;
    }
    return o;
}

// Writes one picture and lists it in the resource file.
bool save(const QImage &image, const QDir &out, const QString &file, QTextStream &list) {
    const QString path = out.filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "tavvy-artgen: cannot write %s\n", qPrintable(path));
        return false;
    }
    list << "  <file>" << file << "</file>\n";
    return true;
}

// The pictures a translation changes (those with captions), drawn with it.
bool saveLanguage(const art::Catalog &english, const QString &code, const QString &qm, const QDir &out,
                  const QString &suffix, QTextStream &list) {
    QTranslator translator;
    if (!translator.load(qm)) {
        std::fprintf(stderr, "tavvy-artgen: cannot read %s\n", qPrintable(qm));
        return false;
    }
    QCoreApplication::installTranslator(&translator);
    const art::Catalog own = art::drawCatalog(false);
    QCoreApplication::removeTranslator(&translator);
    for (const auto &[name, image] : own.all())
        if (image != english.get(name) && !save(image, out, code + '/' + name + suffix + ".png", list)) return false;
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    // Runs on build machines without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: tavvy-artgen <output folder> [--icons <icon folder>] "
                             "[--language <code> <file.qm>]...\n");
        return 2;
    }
    if (!options->icons.isEmpty() && !writeIcons(QDir(options->icons))) return 1;
    QElapsedTimer timer;
    timer.start();
    const QDir out(options->out);
    QString qrc;
    QTextStream list(&qrc);
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    std::size_t pictures = 0;
    // Every picture at 1x, and again at 2x as name@2x.png, which Qt picks on
    // a screen of 150 % or more.
    for (const int ratio : {1, 2}) {
        art::setPixelRatio(ratio);
        const art::Catalog catalog = art::drawCatalog();
        const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
        for (const auto &[name, image] : catalog.all())
            if (!save(image, out, name + suffix + ".png", list)) return 1;
        for (const auto &[code, qm] : options->languages)
            if (!saveLanguage(catalog, code, qm, out, suffix, list)) return 1;
        pictures = catalog.all().size();
    }
    list << "</qresource>\n</RCC>\n";
    QFile qrcFile(out.filePath("pictures.qrc"));
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrcFile.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "tavvy-artgen: cannot write pictures.qrc\n");
        return 1;
    }
    std::printf("tavvy-artgen: %zu pictures at 1x and 2x (and %zu languages') in %lld ms\n", pictures,
                options->languages.size(), timer.elapsed());
    return 0;
}


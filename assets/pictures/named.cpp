// Kept apart from the resource's registration, so a program that links
// these but no pictures shows its own stand-ins.
#include "assets/pictures/pictures.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <cstdint>
#include <link.h>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace tavvy {
namespace {

struct Pages {
    std::uintptr_t begin = 0, end = 0;
};

// The read-only segment of the loaded program that holds `data`: mapped
// from the file and never written, so its pages can always be dropped.
Pages ReadOnlySegmentHolding(const void* data) {
    struct Search {
        std::uintptr_t at;
        Pages found;
    } search{reinterpret_cast<std::uintptr_t>(data), {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* context) {
            auto* s = static_cast<Search*>(context);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type != PT_LOAD || s->at < begin || s->at >= begin + segment.p_memsz) continue;
                if (segment.p_flags == PF_R) s->found = {begin, begin + segment.p_filesz};
                return 1;
            }
            return 0;
        },
        &search);
    // Whole pages inside the segment only.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    Pages& p = search.found;
    p.begin = (p.begin + page - 1) / page * page;
    p.end = p.end / page * page;
    return p.end > p.begin ? p : Pages{};
}

// Told it is a PNG and not to guess: a reader that may guess first asks
// every image plugin whether it reads the format, which loads them all (Qt
// SVG and libjpeg with them) for pictures that are all PNG.
std::unique_ptr<QImageReader> PngReader(const QString& path) {
    auto reader = std::make_unique<QImageReader>(path, QByteArrayLiteral("png"));
    reader->setAutoDetectImageFormat(false);
    return reader;
}

}  // namespace

void ReleaseResourcePages() {
    static const Pages pages = ReadOnlySegmentHolding(QResource(QStringLiteral(":/pictures/icon.png")).data());
    if (pages.end > pages.begin)
        madvise(reinterpret_cast<void*>(pages.begin), pages.end - pages.begin, MADV_DONTNEED);
}

QImage ReadPicture(const QString& path) {
    const QImage picture = PngReader(path)->read();
    ReleaseResourcePages();
    return picture;
}

namespace {
QString language;

// The language's own picture where it has one (only those with captions
// differ), else the English one.
QString PathOf(const QString& key) {
    if (!language.isEmpty()) {
        const QString own = QStringLiteral(":/pictures/%1/%2.png").arg(language, key);
        if (QFile::exists(own)) return own;
    }
    return QStringLiteral(":/pictures/%1.png").arg(key);
}
}  // namespace

void SetPictureLanguage(const QString& code) { language = code == QLatin1String("en") ? QString() : code; }

QString PictureLanguage() { return language.isEmpty() ? QStringLiteral("en") : language; }

QPixmap PictureNamed(const QString& name, bool twice) {
    static QHash<QString, QPixmap> cache;
    const QString key = twice ? name + QStringLiteral("@2x") : name;
    auto it = cache.find(language + QLatin1Char('/') + key);
    if (it == cache.end()) {
        QPixmap pixmap = QPixmap::fromImage(ReadPicture(PathOf(key)));
        if (twice) pixmap.setDevicePixelRatio(2);
        it = cache.insert(language + QLatin1Char('/') + key, pixmap);
    }
    return *it;
}

QSize PictureSize(const QString& name) {
    static QHash<QString, QSize> sizes;
    // Each language's own, as its captions may take other room.
    auto it = sizes.find(language + QLatin1Char('/') + name);
    if (it == sizes.end()) {
        it = sizes.insert(language + QLatin1Char('/') + name, PngReader(PathOf(name))->size());
        ReleaseResourcePages();
    }
    return *it;
}

bool ShowsTwice(const QPainter& painter, double scale) {
    // The device transform holds the screen's pixel ratio, or that of the
    // picture a window is rendered into.
    return painter.deviceTransform().m11() * scale > 1.01;
}

void DrawPicture(QPainter& painter, QPointF at, const QString& name) {
    const bool twice = ShowsTwice(painter);
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    // Below 200 % the twice-size picture is shrunk, which wants smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth || twice);
    painter.drawPixmap(at, PictureNamed(name, twice));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

}  // namespace tavvy

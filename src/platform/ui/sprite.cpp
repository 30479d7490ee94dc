/*
 * Resolves an id to a picture and renders it at a requested pixel size. The id is a resource path,
 * an icon name behind a prefix, or a numbered download, and size() and render() choose their way
 * by that. Sprites share ownership of a download, while a table of weak pointers lets fromId()
 * find it again. SVG drawings are parsed once, and their renders go through an ArtCache.
 */
#include "platform/ui/sprite.h"

#include "platform/data/resources.h"
#include "platform/device/application.h"
#include "platform/ui/art_cache.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace {

const QString IconPrefix = "icon:";
constexpr QSize IconSize{24, 24};
constexpr int LargestDownloadSide = 4096;

QHash<QString, std::weak_ptr<const Sprite::Download>> downloads;

struct Drawing {
    // Must stay declared before `renderer`, which is constructed from it.
    QByteArray source;
    QSvgRenderer renderer{source};
};

// The parsed drawing behind a resource path; null for anything else.
Drawing* drawing(const QString& path) {
    // Entries are not removed, so a returned pointer stays valid for the whole run. Storing
    // pointers also keeps each Drawing in place when the hash grows.
    static auto& drawings = *new QHash<QString, Drawing*>;
    if (!Resources::locate(path).endsWith(".svg"))
        return nullptr;
    Drawing*& found = drawings[path];
    if (!found)
        found = new Drawing{Resources::bytes(path).value()};
    return found;
}

ArtCache& renderedArt() {
    static ArtCache cache = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        return ArtCache(folder.isEmpty() ? folder : folder + "/art", Application::buildId());
    }();
    return cache;
}

void paintIcon(QPainter& painter, const QString& name, const QSize& pixels) {
    QFont font("Material Icons");
    font.setPixelSize(pixels.height());
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    // Tinting multiplies, so only white lets a tint come out as its own colour.
    painter.setPen(Qt::white);
    // The name is drawn as text, and the font's ligatures turn it into the glyph.
    painter.drawText(QRect({}, pixels), Qt::AlignCenter, name);
}

// The picture is stretched to `pixels` whatever its proportions, so keeping them is up to the
// caller, as cover() does in rendition.cpp. Bytes that cannot be decoded give a null image.
QImage decode(QByteArray bytes, const QSize& pixels) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // A JPEG is then decoded straight at a fraction of its size.
    reader.setScaledSize(pixels);
    return reader.read();
}

} // namespace

Sprite Sprite::packaged(const QString& path) {
    Sprite sprite;
    if (!Resources::locate(path).isEmpty())
        sprite._id = path;
    return sprite;
}

Sprite Sprite::icon(const QString& name) {
    Sprite sprite;
    sprite._id = IconPrefix + name;
    return sprite;
}

Sprite Sprite::fromBytes(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before any decoding, so a picture with a side over 4096 is turned away without being
    // unpacked. Bytes that are no picture give an invalid size, which counts as empty.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > LargestDownloadSide || size.height() > LargestDownloadSide)
        return {};

    static int count = 0;
    Sprite sprite;
    // Numbered rather than derived from the bytes: the same picture passed twice gives two sprites
    // that compare unequal and are cached apart.
    sprite._id = "download:" + QString::number(++count);
    sprite._download = std::make_shared<const Download>(bytes, size);
    downloads.removeIf([](auto entry) { return entry.value().expired(); });
    downloads[sprite._id] = sprite._download;
    return sprite;
}

Sprite Sprite::fromId(const QString& id) {
    if (id.startsWith(IconPrefix))
        return icon(id.mid(IconPrefix.size()));
    Sprite sprite = packaged(id);
    // lock() makes the new sprite a holder too. Once the last holder of "download:3" is gone it
    // yields null, and the result is whatever packaged() made of the id.
    sprite._download = downloads.value(id).lock();
    if (sprite._download)
        sprite._id = id;
    return sprite;
}

QSize Sprite::size() const {
    if (!*this)
        return {};
    if (_download)
        return _download->size;
    if (_id.startsWith(IconPrefix))
        return IconSize;
    const Drawing* svg = drawing(_id);
    // A raster's size is read from its resource on each call, while an SVG answers from the
    // drawing already parsed.
    return svg ? svg->renderer.defaultSize() : QImageReader(Resources::locate(_id)).size();
}

QImage Sprite::render(const QSize& pixels) const {
    Drawing* svg = *this && !_download && !_id.startsWith(IconPrefix) ? drawing(_id) : nullptr;
    if (svg && !pixels.isEmpty())
        return renderedArt().image(svg->source, pixels, [svg](QPainter& painter) { svg->renderer.render(&painter); });

    // Icons, downloads and packaged rasters are painted onto this. A null sprite returns it blank
    // at the size asked for, which SpriteProvider uses as its empty picture.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!*this || image.isNull())
        return image;

    QPainter painter(&image);
    if (_id.startsWith(IconPrefix)) {
        paintIcon(painter, _id.mid(IconPrefix.size()), pixels);
    } else {
        painter.drawImage(0, 0,
                          decode(_download ? _download->bytes : Resources::bytes(_id).value_or(QByteArray()), pixels));
    }
    painter.end();
    return image;
}

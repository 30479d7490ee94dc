#include "platform/ui/sprite.h"

#include "platform/data/resources.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QString IconPrefix = "icon:";
constexpr QSize IconSize{24, 24};
constexpr int LargestDownloadSide = 4096;

QHash<QString, std::weak_ptr<const Sprite::Download>> downloads;

// The parsed drawing behind a resource path; null for anything else.
QSvgRenderer* drawing(const QString& path) {
    static auto& drawings = *new QHash<QString, QSvgRenderer*>;
    const QString file = Resources::locate(path);
    if (!file.endsWith(".svg"))
        return nullptr;
    QSvgRenderer*& renderer = drawings[path];
    if (!renderer)
        renderer = new QSvgRenderer(file);
    return renderer;
}

void paintIcon(QPainter& painter, const QString& name, const QSize& pixels) {
    QFont font("Material Icons");
    font.setPixelSize(pixels.height());
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect({}, pixels), Qt::AlignCenter, name);
}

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
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > LargestDownloadSide || size.height() > LargestDownloadSide)
        return {};

    static int count = 0;
    Sprite sprite;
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
    const QSvgRenderer* svg = drawing(_id);
    return svg ? svg->defaultSize() : QImageReader(Resources::locate(_id)).size();
}

QImage Sprite::render(const QSize& pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!*this || image.isNull())
        return image;

    QPainter painter(&image);
    if (_id.startsWith(IconPrefix)) {
        paintIcon(painter, _id.mid(IconPrefix.size()), pixels);
    } else if (QSvgRenderer* svg = drawing(_id)) {
        svg->render(&painter);
    } else {
        painter.drawImage(0, 0,
                          decode(_download ? _download->bytes : Resources::bytes(_id).value_or(QByteArray()), pixels));
    }
    painter.end();
    return image;
}

#include "platform/ui/art_cache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QPainter>
#include <QSaveFile>

#include <cstring>
#include <span>

namespace {

constexpr quint32 Magic = 0x4c4d4152; // "LMAR"
constexpr auto Format = QImage::Format_ARGB32_Premultiplied;
// Magic, width, height, checksum.
constexpr qint64 HeaderBytes = 3 * sizeof(quint32) + sizeof(quint64);

// FNV-1a, eight bytes at a time: any one changed word changes it, and it goes through a screen's art several times
// quicker than a CRC.
quint64 checksum(const QImage& image) {
    constexpr quint64 Prime = 0x100000001b3;
    const auto bytes = std::span(image.constBits(), std::size_t(image.sizeInBytes()));
    quint64 sum = 0xcbf29ce484222325;
    std::size_t at = 0;
    for (quint64 word = 0; at + sizeof word <= bytes.size(); at += sizeof word) {
        std::memcpy(&word, &bytes[at], sizeof word);
        sum = (sum ^ word) * Prime;
    }
    if (quint64 rest = 0; at < bytes.size()) {
        std::memcpy(&rest, &bytes[at], bytes.size() - at);
        sum = (sum ^ rest) * Prime;
    }
    return sum;
}

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// Named as hex() names them: nothing else in the folder is ever removed.
bool isBuildFolder(const QString& name) {
    return name.size() == 40 && std::ranges::all_of(name, [](QChar c) { return isxdigit(c.unicode()); });
}

} // namespace

ArtCache::ArtCache(const QString& folder, const QByteArray& build)
    : _folder(folder), _buildFolder(folder.isEmpty() || build.isEmpty() ? QString() : hex(build + qVersion())) {}

QImage ArtCache::image(const QByteArray& source, QSize pixels, const std::function<void(QPainter&)>& paint) {
    const QString path = file(source, pixels);
    if (QImage kept = read(path, pixels); !kept.isNull())
        return kept;

    QImage image(pixels, Format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    write(path, image);
    return image;
}

QString ArtCache::file(const QByteArray& source, QSize pixels) const {
    // Without a folder, or a build to tell it from others, nothing is kept.
    if (_buildFolder.isEmpty())
        return {};
    const QByteArray size = QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()) + ' ';
    return QString("%1/%2/%3").arg(_folder, _buildFolder, hex(size + source));
}

QImage ArtCache::read(const QString& path, QSize pixels) const {
    QFile file(path);
    if (path.isEmpty() || file.size() != HeaderBytes + qint64(pixels.width()) * pixels.height() * 4 ||
        !file.open(QIODevice::ReadOnly))
        return {};
    QDataStream header(file.read(HeaderBytes));
    quint32 magic = 0, width = 0, height = 0;
    quint64 sum = 0;
    header >> magic >> width >> height >> sum;
    if (magic != Magic || QSize(int(width), int(height)) != pixels)
        return {};

    QImage image(pixels, Format);
    const auto bytes = image.sizeInBytes();
    if (image.isNull() || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes || checksum(image) != sum)
        return {};
    return image;
}

void ArtCache::write(const QString& path, const QImage& image) {
    if (path.isEmpty() || image.bytesPerLine() != image.width() * 4)
        return;
    if (!std::exchange(_pruned, true))
        for (const QString& other : QDir(_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (other != _buildFolder && isBuildFolder(other))
                QDir(_folder + '/' + other).removeRecursively();

    QDir().mkpath(QFileInfo(path).path());
    // Written whole or not at all, since another run may be reading it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream header(&file);
    header << Magic << quint32(image.width()) << quint32(image.height()) << checksum(image);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    file.commit();
}

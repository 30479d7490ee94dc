#include "platform/ui/art_cache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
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

// FNV's 64-bit xor-and-multiply step, taken a word of eight bytes at a time rather than FNV-1a's byte at a time: each
// step is one-to-one in both the sum and the word, so any one changed word changes the result, and it goes through a
// screen's art several times quicker than a CRC.
quint64 wordChecksum(const QImage& image) {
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

// Named as hex() names them, folders and files alike: nothing else in the folder is ever removed.
bool isOurName(const QString& name) {
    return name.size() == 40 &&
           std::ranges::all_of(name, [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

// Files and folders as they are, never what a link points to.
QFileInfoList entries(const QString& folder, QDir::Filters kind, QDir::SortFlags order = QDir::NoSort) {
    QFileInfoList found;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(kind | QDir::NoDotAndDotDot | QDir::NoSymLinks, order))
        if (!entry.isSymLink() && isOurName(entry.fileName()))
            found << entry;
    return found;
}

} // namespace

ArtCache::ArtCache(const QString& folder, const QByteArray& build, qint64 budget)
    : _folder(folder), _buildFolder(folder.isEmpty() || build.isEmpty() ? QString() : hex(build + qVersion())),
      _budget(budget) {
    // One writer, so that the folder's bookkeeping needs no lock.
    _writer.setMaxThreadCount(1);
}

ArtCache::~ArtCache() {
    _writer.waitForDone();
}

QImage ArtCache::image(const QByteArray& source, QSize pixels, const std::function<void(QPainter&)>& paint) {
    const QString path = file(source, pixels);
    if (QImage kept = read(path, pixels); !kept.isNull())
        return kept;

    QImage image(pixels, Format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    painter.end();
    if (!path.isEmpty())
        _writer.start([this, path, image] { write(path, image); });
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
    if (image.isNull() || file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes ||
        wordChecksum(image) != sum)
        return {};
    // Read lately, so kept the longest.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return image;
}

void ArtCache::write(const QString& path, const QImage& image) {
    if (image.bytesPerLine() != image.width() * 4)
        return;
    if (!std::exchange(_pruned, true))
        removeOtherBuilds();

    QDir().mkpath(QFileInfo(path).path());
    // Written whole or not at all, since another run may be reading it.
    QSaveFile file(path);
    bool kept = file.open(QIODevice::WriteOnly);
    if (kept) {
        QDataStream header(&file);
        header << Magic << quint32(image.width()) << quint32(image.height()) << wordChecksum(image);
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        // Qt 6.4's commit() says yes when the last of the buffer cannot be written, on a full disk or past the
        // process's file size limit, and leaves a short file in place: flush first and look. An uncommitted file is
        // thrown away.
        kept =
            file.flush() && file.error() == QFileDevice::NoError && header.status() == QDataStream::Ok && file.commit();
    }
    if (!kept) {
        // The art is drawn again next time; whoever reads the log learns why start-up got no quicker.
        qWarning("Rendered art could not be kept in %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return;
    }
    keepWithinBudget(path, HeaderBytes + image.sizeInBytes());
}

void ArtCache::removeOtherBuilds() const {
    for (const QFileInfo& other : entries(_folder, QDir::Dirs))
        if (other.fileName() != _buildFolder)
            QDir(other.filePath()).removeRecursively();
}

void ArtCache::keepWithinBudget(const QString& written, qint64 size) {
    const QString folder = _folder + '/' + _buildFolder;
    // A file drawn again replaces its old self, so the count can only run ahead of the folder: it is made good from
    // the folder itself whenever it passes the budget.
    _stored = _stored < 0 ? _budget + 1 : _stored + size;
    if (_stored <= _budget)
        return;
    const QFileInfoList oldestFirst = entries(folder, QDir::Files, QDir::Time | QDir::Reversed);
    _stored = 0;
    for (const QFileInfo& kept : oldestFirst)
        _stored += kept.size();
    // Down to three quarters, so that the folder is not looked through again at the next file.
    for (const QFileInfo& oldest : oldestFirst) {
        if (_stored <= _budget / 4 * 3)
            break;
        if (oldest.absoluteFilePath() != QFileInfo(written).absoluteFilePath() && QFile::remove(oldest.filePath()))
            _stored -= oldest.size();
    }
}

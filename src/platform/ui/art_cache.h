#pragma once

#include <QImage>

#include <functional>

class QPainter;

// Drawings as rendered at a given size, kept on disk between runs: rendering the first screen's art would otherwise
// be a good part of start-up. A file is found by the drawing's bytes, the size and the build, which the folder is
// named after, and its pixels are checked as they are read, so a stale or damaged file is drawn again.
class ArtCache {
public:
    // The other builds' folders inside `folder` go when this build first writes. Without a folder or a build, nothing
    // is kept.
    ArtCache(const QString& folder, const QByteArray& build);

    // What `paint` draws on a clear image of that size, read back when an earlier run drew the same source.
    QImage image(const QByteArray& source, QSize pixels, const std::function<void(QPainter&)>& paint);

private:
    QString file(const QByteArray& source, QSize pixels) const;
    QImage read(const QString& file, QSize pixels) const;
    void write(const QString& file, const QImage& image);

    QString _folder;
    QString _buildFolder;
    bool _pruned = false;
};

#pragma once

#include <QImage>
#include <QThreadPool>

#include <functional>

class QPainter;

// Drawings as rendered at a given size, kept on disk between runs: rendering the first screen's art would otherwise
// be a good part of start-up. A file is found by the drawing's bytes, the size and the build, which the folder is
// named after, and its pixels are checked as they are read, so a stale or damaged file is drawn again.
//
// Files are written on a thread of their own, never on the frame's path, and the build's folder is kept under a
// budget by removing the files read or written least recently: each new window size makes a new set, and dragging a
// window's edge passes through many.
class ArtCache {
public:
    // The login alone takes 11 MB at 1080x1920: room for every screen at a size or two.
    static constexpr qint64 DefaultBudget = 64 * 1024 * 1024;

    // The other builds' folders inside `folder` go when this build first writes. Without a folder or a build, nothing
    // is kept.
    ArtCache(const QString& folder, const QByteArray& build, qint64 budget = DefaultBudget);
    // Waits for the files still being written.
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // What `paint` draws on a clear image of that size, read back when an earlier run drew the same source.
    QImage image(const QByteArray& source, QSize pixels, const std::function<void(QPainter&)>& paint);

private:
    QString file(const QByteArray& source, QSize pixels) const;
    QImage read(const QString& file, QSize pixels) const;
    // On the writer's thread, as all that follows.
    void write(const QString& file, const QImage& image);
    void removeOtherBuilds() const;
    // `written` is the file just written, which is kept whatever the order of times that a clock tick shares.
    void keepWithinBudget(const QString& written, qint64 size);

    QString _folder;
    QString _buildFolder;
    qint64 _budget;
    bool _pruned = false;
    // What the build's folder holds at most, as far as the writer knows; -1 until it has looked.
    qint64 _stored = -1;
    QThreadPool _writer;
};

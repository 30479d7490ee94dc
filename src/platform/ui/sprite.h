#pragma once

#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A picture that an Image can show: packaged art, an icon glyph or downloaded bytes. Cheap to copy; null by default.
class Sprite {
    Q_GADGET
    QML_VALUE_TYPE(sprite)

public:
    // Kept compressed, and decoded only at the size that it is shown at.
    struct Download {
        QByteArray bytes;
        QSize size;
    };

    Sprite() = default;

    // A resource path such as "art/coin" or "flags/fr"; null when there is none.
    static Sprite packaged(const QString& path);
    // A Material Icons glyph such as "chat_bubble", white unless its Image tints it.
    static Sprite icon(const QString& name);
    // Null when the bytes are no picture.
    static Sprite fromBytes(const QByteArray& bytes);
    // The sprite whose id() this is: a resource path, "icon:NAME", or a download that someone still holds.
    static Sprite fromId(const QString& id);

    explicit operator bool() const { return !_id.isEmpty(); }
    bool operator==(const Sprite& other) const { return _id == other._id; }

    const QString& id() const { return _id; }
    bool isDownloaded() const { return _download != nullptr; }
    QSize size() const;
    QImage render(const QSize& pixels) const;

private:
    QString _id;
    std::shared_ptr<const Download> _download;
};

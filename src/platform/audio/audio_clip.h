#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// A sound in memory, MP3 or Ogg Vorbis. Copies share the data; a default-constructed clip is null.
class AudioClip {
public:
    AudioClip() = default;

    // Null when the bytes are no sound. The format is told from the data.
    static AudioClip fromBytes(const QByteArray& bytes);
    // One of assets/sounds/, by name.
    static AudioClip packaged(const QString& name);

    explicit operator bool() const { return bool(_data); }
    bool operator==(const AudioClip&) const = default;

    // In seconds.
    float length() const;

private:
    friend class AudioSource;
    struct Data;

    std::shared_ptr<Data> _data;
};

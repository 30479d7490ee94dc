#pragma once

#include <QByteArrayView>

#include <optional>

// What the game plays, told from the data alone, and how long it lasts. The sound library decodes it, but the game
// must know a clip's length without that library, which may be missing, and without a sound device.
struct AudioFormat {
    enum class Kind { Mp3, OggVorbis };

    Kind kind;
    double seconds;

    // None unless the data starts as an MP3 stream (after any ID3 tag) or an Ogg Vorbis one, and lasts.
    static std::optional<AudioFormat> of(QByteArrayView data);
};

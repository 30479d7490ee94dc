/*
 * Holds a sound's encoded bytes and has SDL_mixer decode them on demand. fromBytes() makes a Data
 * only for a recognised format, so a clip that is not null has a kind and a length. stream() and
 * samples() open the mixer if need be and keep what they load until release().
 */
#include "platform/audio/clip_data.h"

#include "platform/audio/mixer.h"
#include "platform/audio/sound_library.h"
#include "platform/data/resources.h"

#include <QHash>

AudioClip::Data::Data(QByteArray encoded, AudioFormat format) : _bytes(std::move(encoded)), _format(format) {
    // The decoded forms must be freed before the mixer closes; the bytes stay.
    Mixer::closing.add(this, [this] { release(); });
}

// Runs at the mixer's closing and again on destruction; the pointers set to null keep the second
// run from freeing twice.
void AudioClip::Data::release() {
    if (_stream)
        sdl().Mix_FreeMusic(std::exchange(_stream, nullptr));
    if (_samples)
        sdl().Mix_FreeChunk(std::exchange(_samples, nullptr));
}

// Points into `_bytes` without a copy, so they must outlive a stream that is still being decoded.
SDL_RWops* AudioClip::Data::reader() const {
    return sdl().SDL_RWFromConstMem(_bytes.constData(), int(_bytes.size()));
}

// Opening the mixer may start a clip that waited for it, and load this one: so the test comes after.
Mix_Music* AudioClip::Data::stream() {
    if (Mixer::open() && !_stream)
        _stream = sdl().Mix_LoadMUSType_RW(reader(), _format.kind == AudioFormat::Kind::OggVorbis ? MUS_OGG : MUS_MP3,
                                           SDL_TRUE);
    return _stream;
}

Mix_Chunk* AudioClip::Data::samples() {
    if (Mixer::open() && !_samples)
        _samples = sdl().Mix_LoadWAV_RW(reader(), SDL_TRUE);
    return _samples;
}

AudioClip AudioClip::fromBytes(const QByteArray& bytes) {
    const auto format = AudioFormat::of(bytes);
    if (!format)
        return {};
    AudioClip clip;
    clip._data = std::make_shared<Data>(bytes, *format);
    return clip;
}

AudioClip AudioClip::packaged(const QString& name) {
    static QHash<QString, AudioClip> clips;
    // A name without a resource leaves a null clip here, and is looked up again at the next call.
    AudioClip& clip = clips[name];
    if (!clip)
        if (const auto bytes = Resources::bytes("sounds/" + name))
            clip = fromBytes(*bytes);
    return clip;
}

float AudioClip::length() const {
    return _data ? _data->length() : 0;
}

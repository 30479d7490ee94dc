#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_format.h"
#include "platform/time/owner.h"

#include <SDL_mixer.h>

// The bytes of a clip and their decoded forms, each made on first use by the sound library.
struct AudioClip::Data : Lifetime {
    Data(QByteArray encoded, AudioFormat format);
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data() { release(); }

    // Decoded as it plays, so it starts at once.
    Mix_Music* stream();
    // Decoded whole.
    Mix_Chunk* samples();
    float length() const { return float(_format.seconds); }

private:
    void release();
    SDL_RWops* reader() const;

    QByteArray _bytes;
    AudioFormat _format;
    Mix_Music* _stream = nullptr;
    Mix_Chunk* _samples = nullptr;
};

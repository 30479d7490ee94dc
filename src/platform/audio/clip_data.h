#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/time/owner.h"

#include <SDL_mixer.h>

// The bytes of a clip and their decoded forms, each made on first use.
struct AudioClip::Data : Lifetime {
    explicit Data(QByteArray encoded);
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;
    ~Data() { release(); }

    // Decoded as it plays, so it starts at once.
    Mix_Music* stream();
    // Decoded whole.
    Mix_Chunk* samples();
    float length();

private:
    void release();
    SDL_RWops* reader() const;

    QByteArray _bytes;
    Mix_Music* _stream = nullptr;
    Mix_Chunk* _samples = nullptr;
    std::optional<float> _length;
};

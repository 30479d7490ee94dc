#pragma once

#include "server/renderer/note_text.h"

#include <cmath>
#include <vector>

namespace renderer {

inline constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

inline std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

// Plays the notes on the General MIDI sound font and gives the first `seconds` of the result, in mono.
Samples synthesize(const std::vector<Note>& notes, double seconds);

} // namespace renderer

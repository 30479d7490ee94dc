#pragma once

#include "server/renderer/note_text.h"

#include <filesystem>

namespace renderer {

// An MP3 of exactly that length: the score from its first note, repeated as needed, then faded out.
void recordExcerpt(const Score& score, int seconds, const std::filesystem::path& file);

// An Ogg Vorbis file: the score once with its decay, or as a seamless loop when it asks for that.
void recordSound(const Score& score, const std::filesystem::path& file);

} // namespace renderer

#include "server/renderer/recording.h"

#include "server/renderer/synthesizer.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace renderer {
namespace {

constexpr double excerptFadeSeconds = 2;
constexpr double longestDecaySeconds = 1.2;
constexpr float inaudible = 0.008F;

// The score played over and over from `from` seconds into it, for `seconds`.
std::vector<Note> repeated(const Score& score, double from, double seconds) {
    std::vector<Note> notes;
    for (double offset = -from; offset < seconds; offset += score.seconds) {
        for (Note note : score.notes) {
            note.start += offset;
            notes.push_back(note);
        }
    }
    return notes;
}

void normalise(Samples& samples, double level) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float peak = std::max(-lowest, highest);
    if (peak <= 0)
        throw std::runtime_error("the recording is silent");
    for (float& sample : samples)
        sample *= static_cast<float>(level) / peak;
}

void fadeOut(Samples& samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void write(const Samples& samples, int format, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SndfileHandle output(file.c_str(), SFM_WRITE, format, 1, sampleRate);
    const bool isMp3 = (format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    double compression = isMp3 ? 0.83 : 0.6; // about 80 kbit/s either way
    output.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    if (isMp3) {
        // A constant rate lets any player work out the length without reading the whole file.
        int mode = SF_BITRATE_MODE_CONSTANT;
        output.command(SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    }
    // The Vorbis encoder takes stack space in proportion to what it is given at once.
    constexpr std::size_t block = 8192;
    for (std::size_t at = 0; at < samples.size(); at += block) {
        const auto count = static_cast<sf_count_t>(std::min(block, samples.size() - at));
        if (output.write(&samples[at], count) != count)
            throw std::runtime_error("cannot write " + file.string() + ": " + output.strError());
    }
}

// The second of two passes already holds the decay of the first, so its end leads into its beginning.
Samples loopOf(const Score& score) {
    Samples samples = synthesize(repeated(score, 0, 2 * score.seconds), 2 * score.seconds);
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(sampleCount(score.seconds)));
    normalise(samples, score.level);
    return samples;
}

Samples oneShotOf(const Score& score) {
    Samples samples = synthesize(score.notes, score.seconds + longestDecaySeconds);
    normalise(samples, score.level);
    while (!samples.empty() && std::abs(samples.back()) < inaudible)
        samples.pop_back();
    fadeOut(samples, samples.size() / 5);
    return samples;
}

} // namespace

void recordExcerpt(const Score& score, int seconds, const std::filesystem::path& file) {
    const double firstNote = std::ranges::min(score.notes, {}, &Note::start).start;
    Samples samples = synthesize(repeated(score, firstNote, seconds), seconds);
    normalise(samples, score.level);
    fadeOut(samples, sampleCount(excerptFadeSeconds));
    write(samples, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, file);
}

void recordSound(const Score& score, const std::filesystem::path& file) {
    write(score.loops ? loopOf(score) : oneShotOf(score), SF_FORMAT_OGG | SF_FORMAT_VORBIS, file);
}

} // namespace renderer

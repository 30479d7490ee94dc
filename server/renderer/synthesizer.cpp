/*
 * Turns notes into mono samples with FluidSynth. synthesize splits each note into a press and a
 * release, sorts them by time, and then alternates between rendering up to the next event and
 * applying it. A Synth lives for one call, so neither channels nor ringing notes carry over to the
 * next.
 */
#include "server/renderer/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace renderer {
namespace {

// Channels count from 0 here, so this is MIDI channel 10, the percussion channel of General MIDI.
constexpr int drumChannel = 9;

// Releasing a little early lets a repeated note be heard as two.
constexpr double heldShare = 0.92;

// Compared member by member in the order of declaration, so the sample must stay first and the
// velocity second.
struct KeyEvent {
    std::size_t sample;
    int velocity; // 0 releases the key, and so sorts before a press at the same instant
    int channel;
    int pitch;

    auto operator<=>(const KeyEvent&) const = default;
};

class Synth {
public:
    Synth() {
        // FluidSynth's one-time initialisation is not thread-safe.
        static std::mutex creation;
        const std::scoped_lock lock(creation);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.55);
        _synth.reset(new_fluid_synth(_settings.get()));
        if (!_synth || fluid_synth_sfload(_synth.get(), LEITMOTIF_SOUND_FONT, 1) == FLUID_FAILED)
            throw std::runtime_error("cannot load the sound font " LEITMOTIF_SOUND_FONT);
    }

    // Parts of different velocity get a channel each, so that a backing never releases a key of the melody.
    int channelFor(const Note& note) {
        if (note.instrument == drumKit)
            return drumChannel;
        // The size is taken before the insertion: the first pair of instrument and velocity gets
        // channel 0, the ninth gets 8. A tenth would get 9, the drums' channel, and is refused.
        const auto [entry, added] = _channels.try_emplace({note.instrument, note.velocity}, _channels.size());
        if (entry->second >= drumChannel)
            throw std::runtime_error("too many voices");
        if (added)
            fluid_synth_program_change(_synth.get(), entry->second, note.instrument);
        return entry->second;
    }

    // By MIDI convention, a press with velocity 0 is a release.
    void play(const KeyEvent& event) { fluid_synth_noteon(_synth.get(), event.channel, event.pitch, event.velocity); }

    // Renders until there are `size` samples in all. The size must not be below what is already
    // there, as the unsigned difference would wrap; the sorted events ensure that. Events at the
    // same instant render nothing in between.
    void extend(Samples& samples, std::size_t size) {
        const std::size_t count = size - samples.size();
        Samples left(count), right(count);
        if (count > 0)
            fluid_synth_write_float(_synth.get(), static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
        // The two sides are added, not averaged, so the result can go beyond 1.
        std::ranges::transform(left, right, std::back_inserter(samples), std::plus());
    }

private:
    // Declared before the synth, so that the settings are deleted after the synth that uses them.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    std::map<std::pair<int, int>, int> _channels;
};

} // namespace

Samples synthesize(const std::vector<Note>& notes, double seconds) {
    Synth synth;
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        const int channel = synth.channelFor(note);
        events.push_back({sampleCount(note.start), note.velocity, channel, note.pitch});
        // A note from second 1 to 2 is pressed at sample 44100 and released at 84672, which leaves
        // 3528 samples before a repeat at 88200.
        events.push_back({sampleCount(note.start + note.length * heldShare), 0, channel, note.pitch});
    }
    std::ranges::sort(events);

    Samples samples;
    for (const KeyEvent& event : events) {
        if (event.sample >= sampleCount(seconds))
            break;
        synth.extend(samples, event.sample);
        synth.play(event);
    }
    // Renders the decay after the last event, or silence, up to the exact length asked for.
    synth.extend(samples, sampleCount(seconds));
    return samples;
}

} // namespace renderer

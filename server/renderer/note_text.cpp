/*
 * Turns a tune written as words into a Score of notes timed in seconds. parseNoteText() strips the
 * remarks and gives the rest to a Parser, which reads word by word, moving a position in beats
 * along the current voice and noting the chords by beat. Only when all words are read does it add
 * the backing, which needs the chords and the full length, and then convert beats to seconds.
 * Errors surface as exceptions that name the word and the beat where reading stopped.
 */
#include "server/renderer/note_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace renderer {
namespace {

const std::map<std::string, int> instruments{
    {"piano", 0},      {"harpsichord", 6}, {"celesta", 8},    {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"organ", 19},      {"accordion", 21}, {"harmonica", 22},   {"guitar", 24},     {"violin", 40},
    {"cello", 42},     {"tremolo", 44},    {"pizzicato", 45}, {"harp", 46},        {"timpani", 47},    {"strings", 48},
    {"trumpet", 56},   {"trombone", 57},   {"horn", 60},      {"brass", 61},       {"oboe", 68},       {"bassoon", 70},
    {"clarinet", 71},  {"flute", 73},      {"bagpipe", 109},  {"drums", drumKit},
};
const std::map<std::string, int> letters{{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};
// Semitones above the root. backingStep() counts on at least three, in the order root, third,
// fifth.
const std::map<std::string, std::vector<int>> chordKinds{
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"dim", {0, 3, 6}}};

// In beats. Lengths such as 1/3 are not exact in binary, so sums of them may miss a whole beat by
// a little.
constexpr double tolerance = 1e-6;

template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end())
        throw std::runtime_error("unknown name \"" + name + '"');
    return found->second;
}

// Takes "2", "0.5" or a fraction: for "3/4", stod() stops at the slash and yields 3, which is
// divided by 4. A zero below the slash does not give a finite positive value and is refused.
double positiveNumber(const std::string& word) {
    const auto slash = word.find('/');
    const double value = std::stod(word) / (slash == std::string::npos ? 1 : std::stod(word.substr(slash + 1)));
    if (!std::isfinite(value) || value <= 0)
        throw std::runtime_error("not a positive number");
    return value;
}

// Splits "F#4" or "Bbm" into semitones above C and what follows the accidental.
std::pair<int, std::string> splitRoot(const std::string& word) {
    const int natural = lookUp(letters, word.substr(0, 1));
    // For a single letter, word[1] is the string's closing zero, so "C" has no accidental.
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    return {natural + accidental, word.substr(accidental == 0 ? 1 : 2)};
}

// The pitches of a chord symbol, voiced upwards from a root between E3 and D#4.
std::vector<int> chordPitches(const std::string& symbol) {
    // An empty chord silences the backing until the next symbol.
    if (symbol == "-")
        return {};
    const auto [semitone, kind] = splitRoot(symbol);
    std::vector<int> pitches = lookUp(chordKinds, kind);
    // Adding 8 before the remainder makes E the lowest root and keeps Cb, which is -1, from going
    // negative: E gives 52, C gives 60, D# gives 63.
    for (int& pitch : pitches)
        pitch += 52 + (semitone + 8) % 12;
    return pitches;
}

// The chord must not be empty, which addBacking() ensures. It is a copy, so 'a' can append the
// bass, an octave below the root, without changing the harmony.
std::vector<int> backingStep(char step, std::vector<int> chord) {
    const int bass = chord[0] - 12;
    switch (step) {
    case 'B':
        return {bass};
    case 'F':
        return {chord[2] - 12};
    case 'a':
        chord.push_back(bass);
        return chord;
    case 'c':
        return chord;
    case '1':
    case '2':
    case '3':
        return {chord[step - '1']};
    case '.':
        return {};
    default:
        throw std::runtime_error(std::string("unknown backing step ") + step);
    }
}

// Works in beats; finish() turns them into seconds.
class Parser {
public:
    explicit Parser(const std::string& words) : _words(words) {}

    Score parse() {
        for (std::string word; _words >> word;) {
            try {
                read(word);
            } catch (const std::exception& error) {
                throw std::runtime_error("at \"" + word + "\", beat " + std::to_string(_beat) + ": " + error.what());
            }
        }
        addBacking();
        return finish();
    }

private:
    struct Part {
        int instrument = 0;
        int velocity = 100;
    };

    // Yields an empty word at the end of the text, which lookUp() and positiveNumber() refuse.
    std::string next() {
        std::string word;
        _words >> word;
        return word;
    }

    // Braces fix the order: the instrument is read before the velocity.
    Part readPart() { return {lookUp(instruments, next()), std::stoi(next())}; }

    void read(const std::string& word) {
        if (word == "tempo") {
            _tempo = positiveNumber(next());
        } else if (word == "meter") {
            _meter = positiveNumber(next());
        } else if (word == "level") {
            _score.level = positiveNumber(next());
        } else if (word == "loop") {
            _score.loops = true;
        } else if (word == "voice") {
            _voice = readPart();
            // Each voice starts again from the beginning, so voices sound together.
            _beat = 0;
        } else if (word == "backing") {
            _backing = readPart();
            _backingBeats = positiveNumber(next());
            _backingSteps = next();
        } else if (word == "|") {
            // remainder() measures to the nearest bar line, so a beat of 3.9999999 in a meter of 4
            // counts as on it; fmod() would report almost a full bar.
            if (std::abs(std::remainder(_beat, _meter)) > tolerance)
                throw std::runtime_error("the bar does not add up");
        } else if (word.front() == '[' && word.back() == ']') {
            _harmony[_beat] = chordPitches(word.substr(1, word.size() - 2));
        } else {
            readNotes(word);
        }
    }

    // Reads words such as "C4+E4:1/2", two notes starting together for half a beat. Without a
    // colon, the previous length holds.
    void readNotes(const std::string& word) {
        const auto colon = word.find(':');
        if (colon != std::string::npos)
            _length = positiveNumber(word.substr(colon + 1));
        const std::string names = word.substr(0, colon);
        // A tie lengthens the notes of the last chord instead of striking them again. After a
        // rest, _lastChord is the end of the list, so only time passes.
        if (names == "_") {
            for (std::size_t i = _lastChord; i < _score.notes.size(); ++i)
                _score.notes[i].length += _length;
        } else {
            _lastChord = _score.notes.size();
            std::istringstream list(names == "r" ? "" : names);
            for (std::string name; std::getline(list, name, '+');) {
                const auto [semitone, octave] = splitRoot(name);
                // Octave 4 of A gives 12 * 5 + 9 = 69.
                add(_voice, 12 * (std::stoi(octave) + 1) + semitone, _beat, _length);
            }
        }
        _beat += _length;
        // The longest voice so far, which sets how far the backing runs and how long the score
        // lasts.
        _beats = std::max(_beats, _beat);
    }

    void add(const Part& part, int pitch, double start, double length) {
        _score.notes.push_back({part.instrument, pitch, part.velocity, start, length});
    }

    void addBacking() {
        // Multiplying the step avoids piling up rounding errors. The tolerance prevents an extra
        // step when the total is a hair over a whole number of steps.
        for (std::size_t step = 0; !_backingSteps.empty() && step * _backingBeats < _beats - tolerance; ++step) {
            const double beat = step * _backingBeats;
            // The chord in force is the one before the first that starts later. The tolerance lets
            // a chord count that is a rounding error late. Before the first chord, or under "-",
            // the step stays silent but still counts in the pattern.
            const auto later = _harmony.upper_bound(beat + tolerance);
            if (later == _harmony.begin() || std::prev(later)->second.empty())
                continue;
            for (int pitch : backingStep(_backingSteps[step % _backingSteps.size()], std::prev(later)->second))
                add(_backing, pitch, beat, _backingBeats);
        }
    }

    Score finish() {
        if (_score.notes.empty())
            throw std::runtime_error("no notes");
        // One tempo holds for the whole piece, the last one given: at 120, a beat lasts half a
        // second.
        const double secondsPerBeat = 60 / _tempo;
        for (Note& note : _score.notes) {
            note.start *= secondsPerBeat;
            note.length *= secondsPerBeat;
        }
        // Taken from the beats, not from the last note, so closing rests count.
        _score.seconds = _beats * secondsPerBeat;
        return _score;
    }

    std::istringstream _words;
    Score _score;
    double _tempo = 120;
    double _meter = 4;
    double _beat = 0;
    // The farthest beat reached by any voice, whereas _beat is the position in the current one.
    double _beats = 0;
    double _length = 1;
    std::size_t _lastChord = 0;
    Part _voice;
    Part _backing;
    double _backingBeats = 1;
    std::string _backingSteps;
    std::map<double, std::vector<int>> _harmony;
};

} // namespace

Score parseNoteText(const std::string& text) {
    std::istringstream lines(text);
    std::string words;
    // The line break keeps the last word of a line from joining the first of the next.
    for (std::string line; std::getline(lines, line);)
        words += line.substr(0, line.find(';')) + '\n';
    return Parser(words).parse();
}

} // namespace renderer

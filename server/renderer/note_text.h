#pragma once

#include <string>
#include <vector>

namespace renderer {

struct Note {
    int instrument; // a General MIDI program, or drumKit
    int pitch;      // MIDI key: C4 is 60
    int velocity;
    double start; // seconds
    double length;
};

inline constexpr int drumKit = 128;

struct Score {
    std::vector<Note> notes;
    double seconds = 0;
    double level = 0.85;
    bool loops = false;
};

// Reads note text: words separated by white space, ";" starting a comment. Throws on anything it cannot read.
//
//   tempo 120                   beats a minute
//   meter 3                     beats a bar; each "|" is then checked to fall on a bar line
//   level .6                    loudest sample of the recording, out of 1
//   loop                        the recording must join its own beginning without a seam
//   voice flute 100             starts a part at the beginning, with that instrument and velocity
//   F#4:1.5  C4+E4:1/3  Bb3     a note or a chord and its length in beats; without one, the previous length
//   r  _                        a rest; a tie that lengthens the previous note
//   [Am]  [G7]  [Bdim]  [-]     the harmony from here on, or none
//   backing piano 60 1 Bcc      accompanies the harmony: instrument, velocity, beats a step, and the repeated steps:
//                               B bass, F its fifth, c chord, a bass and chord, 1 2 3 one chord note, . silence
Score parseNoteText(const std::string& text);

} // namespace renderer

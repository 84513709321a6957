// A score describes one sound: the notes of its parts or the word that is spoken, its room and its loudness.
// README.md describes the notation.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lexivo::sound {

struct Note {
    double start = 0;  // Beats.
    double length = 0;
    int key = 0;  // MIDI numbers.
    int velocity = 0;
};

struct Part {
    int bank = 0;
    int program = 0;
    double level = 0;   // Measured loudness against the other parts, in dB.
    double pan = 0;     // From -1, left, to 1.
    double reverb = 0;  // Amplitude sent to the room.
    double tone = 0;    // Hz above which the part is softened; 0 leaves it alone.
    double bright = 0;  // Amplitude of the highs that are added to it.
    bool pedal = false;
    bool tie = false;
    double beats = 0;
    std::vector<Note> notes;
};

struct Phone {
    std::string name;
    double seconds = 0;
    double pitch = 0;   // Hz, at the middle of the phone.
    double stress = 0;  // dB, likewise.
};

struct Speech {
    std::string word;
    std::vector<Phone> phones;
};

struct Score {
    std::string name;
    double tempo = 60;  // Beats a minute.
    double bar = 4;     // Beats.
    double length = 0;  // Seconds of an effect; a loop has none and lasts as long as its parts.
    double fade = 0.4;  // Share of that length over which it fades out.
    double room = 1;    // Seconds in which the reverberation dies away.
    double loudness = -20;
    std::vector<Part> parts;
    Speech speech;

    bool IsLoop() const { return length == 0; }
    double Seconds(double beats) const { return beats * 60 / tempo; }
};

// Throws, with file and line, at the first mistake.
std::vector<Score> ReadScores(const std::filesystem::path& file);

}  // namespace lexivo::sound

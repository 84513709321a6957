/*
 * Reads the score notation line by line. ReadScores cuts off comments, splits a line into words
 * and hands them to Reader, which looks at the first word and adds to the last part of the last
 * score; a sound must therefore come before its parts and a part before its notes. Note length and
 * dynamic carry over from word to word until the next part begins. Whether the parts of a loop are
 * equally long is checked after the last line.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace lexivo::sound {
namespace {

using Words = std::span<const std::string>;

// Positions are sums of fractions such as 1/3, which need not add up exactly to whole beats.
constexpr double kBeatTolerance = 1e-6;
constexpr int kPercussionBank = 128;

const std::map<std::string, int> kPrograms = {
    {"celesta", 8},    {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12},  {"guitar", 24},     {"bass", 32},
    {"pizzicato", 45}, {"harp", 46},        {"pad", 89},        {"kalimba", 108}, {"woodblock", 115},
};
const std::map<std::string, int> kPercussionKeys = {{"shaker", 82}};
const std::map<std::string, int> kSemitones = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};
const std::map<std::string, int> kDynamics = {{"pp", 42}, {"p", 54}, {"mp", 66}, {"mf", 78}, {"f", 92}};
// The tables map words to members, so a further setting of type double takes one more entry and no
// parsing code.
const std::map<std::string, double Score::*> kScoreSettings = {
    {"tempo", &Score::tempo}, {"bar", &Score::bar},           {"length", &Score::length},
    {"room", &Score::room},   {"loudness", &Score::loudness}, {"fade", &Score::fade},
};
const std::map<std::string, double Part::*> kPartSettings = {
    {"level", &Part::level}, {"pan", &Part::pan},       {"reverb", &Part::reverb},
    {"tone", &Part::tone},   {"bright", &Part::bright},
};
const std::map<std::string, bool Part::*> kPartFlags = {{"pedal", &Part::pedal}, {"tie", &Part::tie}};

template <class Value>
Value Find(const std::map<std::string, Value>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error(fmt::format("unknown word '{}'", name));
    return found->second;
}

// Empty pieces are dropped, so several spaces in a row count as one. Text without any content
// gives an empty list, which is why callers reach the first piece with at(), which throws.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

// "3/2" gives 1.5 and "2" gives 2.
double ParseBeats(const std::string& text) {
    const auto terms = Split(text, '/');
    return std::stod(terms.at(0)) / (terms.size() > 1 ? std::stod(terms[1]) : 1);
}

// Names of percussion are tried first, as whole words. Otherwise one letter is followed directly
// by the octave: "A4" gives 12 * (4 + 1) + 9 = 69.
int ParseKey(const std::string& text) {
    if (kPercussionKeys.contains(text)) return kPercussionKeys.at(text);
    const int semitone = Find(kSemitones, text.substr(0, 1));
    return 12 * (std::stoi(text.substr(1)) + 1) + semitone;
}

template <class Target>
void ApplySetting(Target& target, const std::map<std::string, double Target::*>& settings, const std::string& word) {
    const auto sides = Split(word, '=');
    // "tempo=90" stores 90 in Score::tempo. A word without a value has no second side, and at()
    // throws.
    target.*Find(settings, sides.at(0)) = std::stod(sides.at(1));
}

class Reader {
public:
    void ReadLine(Words words) {
        if (words.empty()) return;
        const Words rest = words.subspan(1);
        if (words[0] == "defaults") {
            for (const auto& word : rest) ApplySetting(m_Defaults, kScoreSettings, word);
        } else if (words[0] == "sound") {
            BeginSound(rest);
        } else if (words[0] == "part") {
            BeginPart(rest);
        } else if (words[0] == "say") {
            ReadSpeech(rest);
        } else {
            // Such a line has no keyword, so its first word is music as well.
            for (const auto& word : words) ReadMusic(word);
        }
    }

    const std::vector<Score>& Scores() const { return m_Scores; }

private:
    static const std::string& Name(Words words) {
        if (words.empty()) throw std::runtime_error("a name is missing");
        return words[0];
    }

    // The reference points into a vector and holds until the next score is added; the same goes
    // for CurrentPart and the next part.
    Score& CurrentScore() {
        if (m_Scores.empty()) throw std::runtime_error("'sound' must come first");
        return m_Scores.back();
    }

    Part& CurrentPart() {
        if (CurrentScore().parts.empty()) throw std::runtime_error("notes need a 'part'");
        return CurrentScore().parts.back();
    }

    void BeginSound(Words words) {
        // A copy of the defaults as they stand now: a later "defaults" line leaves this sound
        // alone.
        Score& score = m_Scores.emplace_back(m_Defaults);
        score.name = Name(words);
        for (const auto& word : words.subspan(1)) ApplySetting(score, kScoreSettings, word);
    }

    void BeginPart(Words words) {
        Part& part = CurrentScore().parts.emplace_back();
        if (Name(words) == "percussion") {
            part.bank = kPercussionBank;
        } else {
            part.program = Find(kPrograms, words[0]);
        }
        for (const auto& word : words.subspan(1)) {
            if (kPartFlags.contains(word)) {
                part.*kPartFlags.at(word) = true;
            } else {
                ApplySetting(part, kPartSettings, word);
            }
        }
        m_Length = 1;
        m_Velocity = kDynamics.at("mp");
    }

    // The fields are name, milliseconds, Hz and, if wanted, dB: "ah:120:210:3" lasts 0.12 seconds
    // at 210 Hz with 3 dB of stress.
    void ReadSpeech(Words words) {
        Speech& speech = CurrentScore().speech;
        speech.word = Name(words);
        for (const auto& word : words.subspan(1)) {
            const auto fields = Split(word, ':');
            speech.phones.push_back({fields.at(0), std::stod(fields.at(1)) / 1000, std::stod(fields.at(2)),
                                     fields.size() > 3 ? std::stod(fields[3]) : 0});
        }
    }

    void ReadMusic(const std::string& word) {
        if (word == "{") {
            m_Passage.clear();
        } else if (word.starts_with("}x")) {
            // The passage was already played once while it was read, so "}x3" plays it two more
            // times.
            for (int times = std::stoi(word.substr(2)); times > 1; --times) {
                // Words are replayed rather than notes. Bar lines are checked again, and a word
                // without a length takes the one now in force, which may differ from the first
                // time round.
                for (const auto& repeated : m_Passage) Play(repeated);
            }
        } else {
            m_Passage.push_back(word);
            Play(word);
        }
    }

    void Play(const std::string& word) {
        if (word == "|") {
            CheckBarLine();
        } else if (kDynamics.contains(word)) {
            m_Velocity = kDynamics.at(word);
        } else {
            const auto fields = Split(word, ':');
            if (fields.size() > 1) m_Length = ParseBeats(fields[1]);
            if (fields.at(0) != "r") {
                // "C4+E4:2" adds two notes with the same start, because the part moves on only
                // after the whole chord. A rest, "r", just moves it on.
                for (const auto& key : Split(fields[0], '+')) AddNote(ParseKey(key));
            }
            CurrentPart().beats += m_Length;
        }
    }

    void CheckBarLine() {
        // The total is never reset at a bar line. With a bar of 4, the remainder is -0.5 after 7.5
        // beats and +0.5 after 8.5, so the message tells a short bar from a long one.
        const double excess = std::remainder(CurrentPart().beats, CurrentScore().bar);
        if (std::abs(excess) > kBeatTolerance) throw std::runtime_error(fmt::format("a bar is {:+} beats off", excess));
    }

    void AddNote(int key) {
        Part& part = CurrentPart();
        // Looks from the back for the latest note of this key that sounds up to now or beyond. The
        // tolerance lets a note that ends just here count as held: with "tie", a key struck at
        // beat 0 for 1 beat and again at beat 1 becomes one note of 1 - 0 + 1 = 2 beats.
        const auto held = std::find_if(part.notes.rbegin(), part.notes.rend(), [&](const Note& note) {
            return note.key == key && note.start + note.length > part.beats - kBeatTolerance;
        });
        if (held != part.notes.rend()) {
            // A key sounds once at a time: either it is held on, or it is let go to be struck again.
            held->length = part.beats - held->start + (part.tie ? m_Length : 0);
            if (part.tie) return;
        }
        // At beat 5.5 of a bar of 4 about 2.5 beats remain, and the pedal holds a shorter note
        // that long. Without the tolerance, a position a hair below 8 would seem to have almost
        // nothing left instead of a full bar.
        const double restOfBar = CurrentScore().bar - std::fmod(part.beats + kBeatTolerance, CurrentScore().bar);
        part.notes.push_back({part.beats, part.pedal ? std::max(m_Length, restOfBar) : m_Length, key, m_Velocity});
    }

    Score m_Defaults;
    std::vector<Score> m_Scores;
    std::vector<std::string> m_Passage;  // The words since the last "{".
    double m_Length = 1;
    int m_Velocity = 0;
};

// A loop takes its length from its parts, so they must agree; the first one is the measure for the
// others.
void CheckLoopParts(const Score& score) {
    if (score.parts.empty()) throw std::runtime_error(fmt::format("{} needs parts or a length", score.name));
    for (const Part& part : score.parts) {
        if (std::abs(part.beats - score.parts[0].beats) > kBeatTolerance) {
            throw std::runtime_error(
                fmt::format("{} has parts of {} and {} beats", score.name, score.parts[0].beats, part.beats));
        }
    }
}

}  // namespace

std::vector<Score> ReadScores(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    Reader reader;
    int number = 0;
    try {
        for (std::string line; std::getline(stream, line);) {
            ++number;
            // Without a "#", find gives npos and substr keeps the whole line. A blank line yields
            // no words, and ReadLine ignores it.
            reader.ReadLine(Split(line.substr(0, line.find('#')), ' '));
        }
        for (const Score& score : reader.Scores()) {
            if (score.IsLoop()) CheckLoopParts(score);
        }
    } catch (const std::exception& error) {
        // Errors from the standard library, such as a failed std::stod, also get their place here.
        // For the loop check the number is that of the last line.
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
    return reader.Scores();
}

}  // namespace lexivo::sound

// The words of the game, drawn from SCOWL, WordNet and our own strike lists. A word is "accepted" when a player gets
// credit for it, and "common" when a player may be asked for it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

constexpr int kShortestWord = 3;
constexpr int kLongestWord = 8;

// SCOWL sorts words by the smallest size of dictionary that would hold them.
constexpr int kBasicSize = 10;
constexpr int kEverydaySize = 20;
constexpr int kCommonSize = 35;

struct Word {
    std::string text;
    int size = 0;
    bool common = false;

    // The rest is known only for common words.

    // The words that this is a form of, itself among them unless it is only an inflection.
    std::vector<std::string> baseForms;
    // Met in WordNet's sample of real text.
    bool attested = false;
    // Another word with "-s": a plural or a verb's third person.
    bool plural = false;
    // Another word with "-ed" or "-ing".
    bool participle = false;
};

// Every accepted word in alphabetical order. The strike lists are read from the repository at `root`.
std::vector<Word> LoadVocabulary(const std::filesystem::path& root);

}  // namespace tools

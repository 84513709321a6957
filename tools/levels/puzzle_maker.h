// Makes puzzles one after another. It gives each a wheel that no earlier puzzle had, and steers away from the words of
// the last few so that neighbouring levels feel different.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "levels/board_search.h"
#include "words/vocabulary.h"

namespace tools {

struct PuzzleRequest {
    int letterCount = 0;
    int wordCount = 0;
    // A section of wheel_words.txt whose words are taken before the general ones.
    std::string theme;
    // When set, the wheel is made of this word and `letterCount` is ignored.
    std::string wheelWord;
    // The largest SCOWL size of a word on the board.
    int largestSize = kCommonSize;
    bool specialWord = false;
};

class PuzzleMaker {
public:
    // Reads its words from the repository at `root`.
    PuzzleMaker(const std::filesystem::path& root, int seed);

    // The puzzle's JSON text. Throws when no wheel is left that can meet the request.
    std::string Make(const PuzzleRequest& request);

private:
    struct Wheel {
        const Word* word = nullptr;
        std::string theme;
        // Every accepted word that the wheel can spell, in alphabetical order.
        std::vector<const Word*> spellable;
    };

    void AddWheel(const std::string& text, const std::string& theme);
    std::vector<const Wheel*> RankWheels(const PuzzleRequest& request);
    std::vector<Candidate> Candidates(const Wheel& wheel, const PuzzleRequest& request) const;
    int Appeal(const Word& word) const;
    std::string PickSpecialWord(const Board& board);
    std::string ToJson(const Wheel& wheel, const Board& board, bool specialWord);

    engine::Random m_Random;
    std::vector<Word> m_Vocabulary;
    std::vector<Wheel> m_Wheels;
    std::set<std::string> m_UsedLetters;
    int m_PuzzleCount = 0;
    // For each word, the number of the last puzzle that had it on the board.
    std::map<std::string_view, int> m_LastUse;
};

}  // namespace tools

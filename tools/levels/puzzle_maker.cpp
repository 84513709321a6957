/*
 * Turns a request into a puzzle by trying wheels from the most suitable down until one yields a
 * board with enough words and a compact shape. The constructor loads the vocabulary and works out
 * once what each wheel can spell. Make then ranks the wheels, weighs their words, searches for a
 * board and writes it as JSON. The letters used, the last use of each word and the random state
 * carry over between calls, so a puzzle depends on the requests made before it.
 */
#include "levels/puzzle_maker.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "words/text_file.h"

namespace tools {
namespace {

constexpr std::string_view kGeneralTheme = "any";
constexpr int kLeastFilledPercent = 44;

constexpr int kBasicAppeal = 100;
constexpr int kEverydayAppeal = 90;
constexpr int kCommonAppeal = 55;
constexpr int kAppealPerLetter = 32;
// Letters beyond this length earn nothing more: a word of seven gets the same prize as one of
// five.
constexpr int kLongestPrizedWord = 5;
constexpr int kCostOfUnattested = 30;
constexpr int kCostOfParticiple = 60;
constexpr int kCostOfPlural = 130;
// A word of the last puzzle costs this much; the cost fades over the puzzles that follow.
constexpr int kCostOfRepeat = 130;
constexpr int kRepeatMemory = 14;

// A wheel should spell about this many good words for every ten slots: enough to choose from, yet few enough that most
// of what a player tries is on the board.
constexpr int kGoodWordsPerTenSlots = 18;
constexpr int kCostPerMissingWord = 40;
constexpr int kCostPerSurplusWord = 5;
constexpr int kThemeBonus = 120;
constexpr int kWheelNoise = 100;

std::string Sorted(std::string letters) {
    std::ranges::sort(letters);
    return letters;
}

// Takes each letter of `word` from the stock in `letters` and fails once one runs short: "level"
// spells "eel" but not "eve" with a third e. Both texts must be lowercase a to z, since the index
// into the 26 counts is not checked.
bool CanSpell(std::string_view letters, std::string_view word) {
    std::array<int, 26> counts{};
    for (const char letter : letters) ++counts[letter - 'a'];
    return std::ranges::all_of(word, [&](char letter) { return --counts[letter - 'a'] >= 0; });
}

bool IsCompact(const Board& board) {
    // A cell where two words cross is counted in both, so the crossings are taken off. A board of
    // 5 rows and 6 columns needs 14 filled cells: 1400 reaches 44 * 30 = 1320, while 13 cells give
    // 1300.
    int cells = -board.Crossings();
    for (const Placement& placement : board.Words()) cells += static_cast<int>(placement.word.size());
    return board.Rows() <= board.Columns() + 1 && cells * 100 >= kLeastFilledPercent * board.Rows() * board.Columns();
}

bool Holds(const Board& board, std::string_view word) {
    return std::ranges::find(board.Words(), word, &Placement::word) != board.Words().end();
}

}  // namespace

PuzzleMaker::PuzzleMaker(const std::filesystem::path& root, int seed)
    : m_Random(seed), m_Vocabulary(LoadVocabulary(root)) {
    std::string theme;
    for (const std::string& text : ReadWords(root / "tools/levels/wheel_words.txt")) {
        if (text.starts_with('[')) {
            // Cuts off the brackets: "[fuji]" sets the theme "fuji" for the wheels that follow, up
            // to the next heading.
            theme = text.substr(1, text.size() - 2);
        } else {
            AddWheel(text, theme);
        }
    }
}

// The wheel keeps pointers into m_Vocabulary, which therefore must not grow or be reordered
// afterwards. Scanning it in order also gives `spellable` its order.
void PuzzleMaker::AddWheel(const std::string& text, const std::string& theme) {
    Wheel& wheel = m_Wheels.emplace_back(Wheel{.theme = theme});
    for (const Word& word : m_Vocabulary) {
        if (CanSpell(text, word.text)) wheel.spellable.push_back(&word);
        if (word.text == text && word.common) wheel.word = &word;
    }
    if (!wheel.word) throw std::runtime_error(fmt::format("the wheel word \"{}\" is not a common word", text));
}

std::string PuzzleMaker::Make(const PuzzleRequest& request) {
    for (const Wheel* wheel : RankWheels(request)) {
        const Board board = SearchBoard(*wheel->word, Candidates(*wheel, request), request.wordCount, m_Random);
        // A wheel that fails here is not marked as used, so a later request may still get it.
        if (std::ssize(board.Words()) < request.wordCount || !IsCompact(board)) continue;

        // Sorted letters make anagrams one wheel: after "listen", "silent" is refused too.
        m_UsedLetters.insert(Sorted(wheel->word->text));
        // Must come before the count goes up, as Appeal takes the stored number to be that of the
        // puzzle itself.
        for (const Placement& placement : board.Words()) m_LastUse[placement.word] = m_PuzzleCount;
        ++m_PuzzleCount;
        return ToJson(*wheel, board, request.specialWord);
    }
    throw std::runtime_error(fmt::format("no wheel of {} letters is left for the {} words of puzzle {}",
                                         request.letterCount, request.wordCount, m_PuzzleCount + 1));
}

// The unused wheels that may meet the request, the most suitable first.
std::vector<const PuzzleMaker::Wheel*> PuzzleMaker::RankWheels(const PuzzleRequest& request) {
    const auto qualifies = [&](const Wheel& wheel) {
        if (m_UsedLetters.contains(Sorted(wheel.word->text)) || wheel.word->size > request.largestSize) return false;
        // Even a wheel asked for by name must be unused and within the size limit, both checked
        // above.
        if (!request.wheelWord.empty()) return wheel.word->text == request.wheelWord;
        return std::ssize(wheel.word->text) == request.letterCount &&
               (wheel.theme == kGeneralTheme || wheel.theme == request.theme);
    };
    const auto isGood = [](const Candidate& candidate) { return candidate.appeal >= kCommonAppeal; };

    std::multimap<int, const Wheel*> byCost;
    for (const Wheel& wheel : m_Wheels) {
        if (!qualifies(wheel)) continue;
        // The appeal includes the cost of repeats, so a wheel whose words were on recent boards
        // has fewer good ones and tends to rank lower.
        const auto goodWords = static_cast<int>(std::ranges::count_if(Candidates(wheel, request), isGood));
        // The wheel's own word is not among the candidates, hence the - 1. For 11 words the aim is
        // 10 * 18 / 10 = 18 good ones: 15 are 3 too few and cost 120, while 28 are 10 too many and
        // cost 50.
        const int surplus = goodWords - (request.wordCount - 1) * kGoodWordsPerTenSlots / 10;
        const int cost = surplus < 0 ? -surplus * kCostPerMissingWord : surplus * kCostPerSurplusWord;
        const int bonus = wheel.theme == request.theme ? kThemeBonus : 0;
        // The noise varies the choice among wheels of similar cost. The theme bonus is larger than
        // the noise, so between equal fits the themed wheel comes first.
        byCost.emplace(cost - bonus + m_Random.Range(0, kWheelNoise), &wheel);
    }
    std::vector<const Wheel*> ranked;
    for (const auto& [cost, wheel] : byCost) ranked.push_back(wheel);
    return ranked;
}

std::vector<Candidate> PuzzleMaker::Candidates(const Wheel& wheel, const PuzzleRequest& request) const {
    std::vector<Candidate> candidates;
    for (const Word* word : wheel.spellable) {
        // The wheel's own word goes to SearchBoard separately, so it must not be offered twice.
        if (word == wheel.word || !word->common || word->size > request.largestSize) continue;
        candidates.push_back({word, Appeal(*word)});
    }
    return candidates;
}

int PuzzleMaker::Appeal(const Word& word) const {
    int appeal = word.size <= kBasicSize ? kBasicAppeal : word.size <= kEverydaySize ? kEverydayAppeal : kCommonAppeal;
    // Short words fit anywhere and would crowd the others out.
    appeal += kAppealPerLetter * (std::min(static_cast<int>(word.text.size()), kLongestPrizedWord) - kShortestWord);
    if (!word.attested) appeal -= kCostOfUnattested;
    if (word.participle) appeal -= kCostOfParticiple;
    if (word.plural) appeal -= kCostOfPlural;
    if (const auto use = m_LastUse.find(word.text); use != m_LastUse.end()) {
        // 0 for a word of the puzzle just before, which costs the full 130. With 7 puzzles between
        // it costs 130 * 7 / 14 = 65, and from 14 on nothing.
        const int puzzlesBetween = m_PuzzleCount - use->second - 1;
        appeal -= kCostOfRepeat * std::max(0, kRepeatMemory - puzzlesBetween) / kRepeatMemory;
    }
    return appeal;
}

// Always a word across, since the guide to special words frames one; of four or five letters where there is one.
std::string PuzzleMaker::PickSpecialWord(const Board& board) {
    std::vector<Placement> words = board.Words();
    m_Random.Shuffle(words);
    const auto merit = [](const Placement& placement) {
        return std::pair(placement.across, placement.word.size() == 4 || placement.word.size() == 5);
    };
    // Pairs compare the direction first and the length second. `max` returns the first of equals,
    // so the shuffle decides among them. The board must hold at least one word.
    return std::string(std::ranges::max(words, {}, merit).word);
}

std::string PuzzleMaker::ToJson(const Wheel& wheel, const Board& board, bool specialWord) {
    std::vector<std::string_view> extraWords;
    for (const Word* word : wheel.spellable) {
        // Takes in uncommon and oversized words as well, which Candidates kept off the board.
        if (!Holds(board, word->text)) extraWords.push_back(word->text);
    }
    std::string letters = wheel.word->text;
    m_Random.Shuffle(letters);

    nlohmann::ordered_json puzzle;
    puzzle["letters"] = letters;
    puzzle["map"] = board.Map();
    if (specialWord) puzzle["special"] = PickSpecialWord(board);
    puzzle["bonus"] = fmt::format("{}", fmt::join(extraWords, "|"));
    return puzzle.dump();
}

}  // namespace tools

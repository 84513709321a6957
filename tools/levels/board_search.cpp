#include "levels/board_search.h"

#include <algorithm>
#include <limits>

namespace tools {
namespace {

// One search has the wheel word down, and this many have it across.
constexpr int kSearchesAcross = 2;
constexpr int kRoundsPerWord = 120;
constexpr int kMostWordsTakenOff = 4;
constexpr int kWordsTriedPerGap = 6;
// At first a search accepts a board this much worse than its last, to get out of dead ends; at its end, none.
constexpr int kFirstTolerance = 60;
constexpr int kNoise = 60;

constexpr int kPointsPerWord = 1000;
constexpr int kPointsPerCrossing = 60;
constexpr int kCostPerSquare = 4;
constexpr int kCostPerRowOverWidth = 50;
constexpr int kCostPerColumnOverHeight = 30;
constexpr int kCostPerCrampedRow = 70;

// The board area is five wide by four high, and its cells get small beyond eight rows.
constexpr int kSpareColumns = 2;
constexpr int kRoomyRows = 8;

int ShapePoints(int rows, int columns, int crossings) {
    return kPointsPerCrossing * crossings - kCostPerSquare * rows * columns -
           kCostPerRowOverWidth * std::max(0, rows - columns) -
           kCostPerColumnOverHeight * std::max(0, columns - rows - kSpareColumns) -
           kCostPerCrampedRow * std::max(0, rows - kRoomyRows);
}

// Two forms of one word ("rate" and "rated", "man" and "men") make a dull pair.
bool AreRelated(const Word& first, const Word& second) {
    return first.text + 's' == second.text || second.text + 's' == first.text ||
           std::ranges::find_first_of(first.baseForms, second.baseForms) != first.baseForms.end();
}

class Search {
public:
    Search(const Word& wheelWord, const std::vector<Candidate>& candidates, int wordCount, engine::Random& random)
        : m_WheelWord(wheelWord), m_WordCount(wordCount), m_Random(random) {
        for (const Candidate& candidate : candidates) {
            if (!AreRelated(wheelWord, *candidate.word)) m_Options.push_back({candidate.word, candidate.appeal});
        }
        for (Option& option : m_Options) {
            for (const Option& other : m_Options) {
                if (AreRelated(*option.word, *other.word)) option.relatives.push_back(&other);
            }
        }
    }

    Board Run() {
        Draft best = Improve(false);
        for (int restart = 0; restart < kSearchesAcross; ++restart) {
            Draft draft = Improve(true);
            if (Points(draft) >= Points(best)) best = std::move(draft);
        }
        return best.board;
    }

private:
    struct Option {
        const Word* word;
        int appeal;
        // Includes the option itself.
        std::vector<const Option*> relatives;
    };

    struct Draft {
        Board board;
        // One for each word of the board after the wheel word.
        std::vector<const Option*> chosen;

        void Add(const Option& option, const Fit& fit) {
            board.Add(fit);
            chosen.push_back(&option);
        }
    };

    static int Points(const Draft& draft) {
        int points = ShapePoints(draft.board.Rows(), draft.board.Columns(), draft.board.Crossings());
        for (const Option* option : draft.chosen) points += kPointsPerWord + option->appeal;
        return points;
    }

    Draft Improve(bool wheelWordAcross) {
        Draft current{Board(m_WheelWord.text, wheelWordAcross)};
        Draft best = current;
        const int rounds = kRoundsPerWord * m_WordCount;
        for (int round = 0; round < rounds; ++round) {
            Draft draft = Thinned(current);
            while (std::ssize(draft.board.Words()) < m_WordCount && AddWord(draft)) continue;
            if (Points(draft) < Points(current) - kFirstTolerance * (rounds - round) / rounds) continue;
            current = std::move(draft);
            if (Points(current) > Points(best)) best = current;
        }
        return best;
    }

    // The draft without a few random words, and without those that then hang loose or touch.
    Draft Thinned(const Draft& draft) {
        const std::vector<Placement>& words = draft.board.Words();
        std::vector<size_t> kept(draft.chosen.size());
        for (size_t i = 0; i < kept.size(); ++i) kept[i] = i;
        for (int count = m_Random.Range(1, kMostWordsTakenOff + 1); count > 0 && !kept.empty(); --count) {
            kept.erase(kept.begin() + m_Random.Range(0, static_cast<int>(kept.size())));
        }

        Draft thinned{Board(words.front().word, words.front().across)};
        const auto putBack = [&](size_t i) {
            const auto fit = thinned.board.Try(words[i + 1]);
            if (fit) thinned.Add(*draft.chosen[i], *fit);
            return fit.has_value();
        };
        // A word may hang on one that is put back after it.
        while (std::erase_if(kept, putBack) > 0) continue;
        return thinned;
    }

    // Adds the best of a few words that fit; false when none does.
    bool AddWord(Draft& draft) {
        if (m_Options.empty()) return false;
        const Option* bestOption = nullptr;
        Fit bestFit;
        int bestPoints = std::numeric_limits<int>::min();
        const auto first = static_cast<size_t>(m_Random.Range(0, static_cast<int>(m_Options.size())));
        int tried = 0;
        for (size_t step = 0; step < m_Options.size() && tried < kWordsTriedPerGap; ++step) {
            const Option& option = m_Options[(first + step) % m_Options.size()];
            if (std::ranges::find_first_of(option.relatives, draft.chosen) != option.relatives.end()) continue;
            const std::vector<Fit> fits = draft.board.Fits(option.word->text);
            if (!fits.empty()) ++tried;
            for (const Fit& fit : fits) {
                const int points =
                    option.appeal + ShapePoints(fit.rows, fit.columns, fit.crossings) + m_Random.Range(0, kNoise);
                if (points <= bestPoints) continue;
                bestPoints = points;
                bestOption = &option;
                bestFit = fit;
            }
        }
        if (bestOption) draft.Add(*bestOption, bestFit);
        return bestOption != nullptr;
    }

    const Word& m_WheelWord;
    const int m_WordCount;
    engine::Random& m_Random;
    std::vector<Option> m_Options;
};

}  // namespace

Board SearchBoard(const Word& wheelWord, const std::vector<Candidate>& candidates, int wordCount,
                  engine::Random& random) {
    return Search(wheelWord, candidates, wordCount, random).Run();
}

}  // namespace tools

#include "levels/curve.h"

#include <algorithm>
#include <span>

namespace tools {
namespace {

struct Opening {
    const char* wheelWord;
    int wordCount;
};

constexpr Opening kOpenings[] = {{"cat", 2},  {"top", 2},  {"now", 3},  {"ear", 3},  {"snow", 3},
                                 {"bear", 3}, {"note", 4}, {"warm", 4}, {"east", 4}, {"post", 4},
                                 {"read", 4}, {"team", 5}, {"star", 4}};

// A value that the curve reaches at a level id; between two marks it rises in a straight line.
struct Mark {
    int id;
    int tenths;
};

constexpr Mark kLetterMarks[] = {{0, 50},   {54, 50},  {62, 56},  {110, 60}, {160, 60},
                                 {200, 62}, {400, 66}, {660, 71}, {800, 72}};
constexpr Mark kWordMarks[] = {{13, 45}, {50, 60}, {120, 80}, {300, 100}, {660, 122}, {800, 126}};

constexpr int kEverydayLevels = 50;
// By the number of letters: more words than this would scrape the barrel.
constexpr int kMostWordsForLetters[] = {0, 0, 0, 3, 5, 7, 11, 14, 14};
constexpr int kFirstLevelWithEightLetters = 330;

// The game teaches special words on the first of these levels and repeats the lesson on the second.
constexpr int kSpecialWordLessons[] = {9, 11};
constexpr int kSpecialWordPeriod = 3;

// Rounds up or down at random, so that the average follows the curve.
int Sample(std::span<const Mark> marks, int id, engine::Random& random) {
    id = std::clamp(id, marks.front().id, marks.back().id);
    const auto to =
        std::ranges::find_if(marks.begin() + 1, marks.end(), [&](const Mark& mark) { return mark.id >= id; });
    const Mark& from = *(to - 1);
    const int tenths = from.tenths + (to->tenths - from.tenths) * (id - from.id) / (to->id - from.id);
    return (tenths + random.Range(0, 10)) / 10;
}

bool HasSpecialWord(int id) {
    const auto [first, second] = kSpecialWordLessons;
    return id == first || (id >= second && (id - second) % kSpecialWordPeriod == 0);
}

}  // namespace

PuzzleRequest JourneyLevel(int id, int position, int chapterLength, engine::Random& random) {
    PuzzleRequest request{.largestSize = id < kEverydayLevels ? kEverydaySize : kCommonSize,
                          .specialWord = HasSpecialWord(id)};
    if (id < std::ssize(kOpenings)) {
        request.wheelWord = kOpenings[id].wheelWord;
        request.wordCount = kOpenings[id].wordCount;
        return request;
    }

    request.letterCount = Sample(kLetterMarks, id, random);
    request.wordCount = Sample(kWordMarks, id, random);
    if (position == 0) {
        request.wordCount -= request.wordCount / 5;
    } else if (position == chapterLength - 1) {
        request.wordCount += 1;
        if (id >= kFirstLevelWithEightLetters) request.letterCount = kLongestWord;
    } else if (id >= kEverydayLevels) {
        request.wordCount += random.Range(-1, 2);
    }
    request.wordCount = std::min(request.wordCount, kMostWordsForLetters[request.letterCount]);
    return request;
}

// Players join from level 14 on, so a set starts about there and climbs quickly.
PuzzleRequest TournamentLevel(int position) {
    constexpr int kLetters[kTournamentLevels] = {5, 5, 5, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7};
    constexpr int kWords[kTournamentLevels] = {5, 5, 6, 6, 6, 7, 7, 8, 8, 8, 9, 9, 10, 10, 11};
    return {.letterCount = kLetters[position], .wordCount = kWords[position]};
}

}  // namespace tools

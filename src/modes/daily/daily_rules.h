// What a day of the daily challenge asks of the player, and what a word is worth.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace lexivo::DailyRules {

enum class Difficulty { Easy, Normal, Hard };

// The statistics number a game by its size and difficulty: three tabs for the large board, then three for the small
// one.
inline constexpr int kRowsOfLargeBoard = 7;
inline constexpr int kFirstTabOfLargeBoard = 1;
inline constexpr int kFirstTabOfSmallBoard = 4;

struct Challenge {
    int rows;
    int cols;
    Difficulty difficulty;
    int targetScore;
    // Empty for a generated board.
    std::string_view map;

    constexpr std::string_view DifficultyName() const {
        return std::array{"EASY", "NORMAL", "HARD"}[static_cast<size_t>(difficulty)];
    }
    constexpr int DifficultyTabId() const {
        const int firstTab = rows == kRowsOfLargeBoard ? kFirstTabOfLargeBoard : kFirstTabOfSmallBoard;
        return firstTab + static_cast<int>(difficulty);
    }
};

// The player's first two dates, whichever they are. The first-game guide counts on the letters of the first.
inline constexpr std::array<Challenge, 2> kTutorials{{
    {6, 5, Difficulty::Easy, 200, "zword|staci|adglm|yowae|ainma|busde"},
    {7, 6, Difficulty::Easy, 400, "hufeat|ntalng|psmfyq|reitao|itletm|cuyreo|edxtyb"},
}};

// Repeats from the first of each month.
inline constexpr std::array<Challenge, 8> kCycle{{
    {6, 5, Difficulty::Easy, 300, ""},
    {7, 6, Difficulty::Normal, 700, ""},
    {6, 5, Difficulty::Normal, 500, ""},
    {7, 6, Difficulty::Easy, 500, ""},
    {6, 5, Difficulty::Hard, 800, ""},
    {7, 6, Difficulty::Normal, 700, ""},
    {6, 5, Difficulty::Normal, 500, ""},
    {7, 6, Difficulty::Hard, 900, ""},
}};

constexpr const Challenge& ChallengeOfDay(int dayOfMonth) {
    return kCycle[static_cast<size_t>(dayOfMonth - 1) % kCycle.size()];
}

constexpr int PointsOfWord(int letters) {
    return 8 * letters * (letters - 2);
}

inline constexpr int kFullPercent = 100;

constexpr int PercentOfTarget(int score, int target) {
    return target > 0 ? std::min(score * kFullPercent / target, kFullPercent) : 0;
}

}  // namespace lexivo::DailyRules

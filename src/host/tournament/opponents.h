// The computer opponents of one ranking. They are worked out from a seed and never stored, so they are the same
// whenever they are asked for. Each has scored a little when the period begins, and plays its rounds at times of its
// own until it ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

struct Entry {
    std::string name;
    int avatar = 1;
    int score = 0;
};

inline constexpr int kAvatarCount = 25;

struct Field {
    // At most 99.
    int opponents = 0;
    // About what the best of them ends with. Most end far below it: the middle one has a quarter.
    int bestScore = 0;
    int rounds = 0;
};

// Best first. `progress` runs from 0 to 1 through the period; no score falls as it grows.
std::vector<Entry> Opponents(const Field& field, int64_t seed, double progress);

}  // namespace host

// The tournament server's replies, read and checked. Each Parse gives nothing for a reply that cannot be read, so that
// its caller can drop it before anything is reset or cached.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"

namespace lexivo {

struct EventInfo {
    int64_t id = 0;
    bool running = false;
    // Until the end of a running event, or the start of a scheduled one.
    int64_t secondsLeft = 0;
    // These three only while it runs.
    bool joined = false;
    std::string name;
    Json rewards = Json::array();

    static std::optional<EventInfo> Parse(std::string_view text);
};

struct EventLevels {
    int fileId = 0;
    // Each has its puzzle as the text "config".
    Json rows;

    static std::optional<EventLevels> Parse(std::string_view text);
};

// Where a bundle of artwork is, and the file name to keep it under.
struct EventResConfig {
    std::string resName;
    std::string url;

    static std::optional<EventResConfig> Parse(std::string_view text);
};

struct RankEntry {
    static constexpr int kAvatarCount = 25;

    // Both are single lines of a bounded length.
    std::string name;
    std::string score;
    // From 1 to kAvatarCount.
    int avatar = 1;
};

struct RankInfo {
    RankEntry me;
    // 1 is the first place; 0 when the server names none.
    int rank = 0;
    // The leaders, best first.
    std::vector<RankEntry> users;
    // The player's neighbours, best first.
    std::vector<RankEntry> before;
    std::vector<RankEntry> after;

    static std::optional<RankInfo> Parse(std::string_view text);
};

}  // namespace lexivo

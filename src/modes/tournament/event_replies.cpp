/*
 * Turns the text of server replies into typed values, or into nothing if a required part is
 * missing or of the wrong kind. Each Parse reads the JSON, checks what its callers depend on and
 * then fills its struct. Refusals go through one helper that logs them. Smaller flaws are repaired
 * instead: long names are cut, and an avatar or rank out of range is brought back into it.
 */
#include "modes/tournament/event_replies.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

namespace lexivo {
namespace {

constexpr int64_t kAlreadyStarted = -1;
// More than any row can show.
constexpr size_t kMaxLineLength = 48;
// Leaves room to count the places that follow.
constexpr int kMaxRank = 999'999'999;

// Returns nullopt_t, which converts to an empty optional of whatever type the caller returns, so
// one statement both logs and refuses.
std::nullopt_t Unreadable(std::string_view what) {
    engine::log::Warning("Ignoring {} that cannot be read", what);
    return std::nullopt;
}

std::optional<int64_t> Integer(const Json& object, std::string_view key) {
    // The smallest 64-bit value serves as the default that marks a missing number. This keeps 0
    // and -1 usable as real values, which the start time needs.
    constexpr int64_t kNone = std::numeric_limits<int64_t>::min();
    const int64_t value = JsonLong(object, key, kNone);
    return value == kNone ? std::nullopt : std::optional(value);
}

std::string SingleLine(std::string_view text) {
    // Decoded before it is cut, so the limit counts code points and not bytes, and no multi-byte
    // character is split.
    std::u32string line = engine::DecodeUtf8(text).substr(0, kMaxLineLength);
    const auto isControl = [](char32_t c) { return c < U' '; };
    std::ranges::replace_if(line, isControl, U' ');
    return engine::EncodeUtf8(line);
}

RankEntry ReadEntry(const Json& entry) {
    const int avatar = JsonInt(entry, "avatar");
    // An avatar outside the range, such as 0 or 26, becomes 1.
    return {SingleLine(JsonText(entry, "name")), SingleLine(JsonText(entry, "score")),
            avatar >= 1 && avatar <= RankEntry::kAvatarCount ? avatar : 1};
}

// A missing list is an empty one; anything else in its place is a fault.
bool ReadEntries(const Json& info, std::string_view key, std::vector<RankEntry>& entries) {
    const Json& list = JsonMember(info, key);
    if (!list.is_null() && !list.is_array()) return false;
    for (const Json& entry : list) entries.push_back(ReadEntry(entry));
    return true;
}

}  // namespace

std::optional<EventInfo> EventInfo::Parse(std::string_view text) {
    const auto events = ParseJson(text);
    if (!events || !events->is_array() || events->empty()) return Unreadable("event info");
    // Only the first event of the list is read.
    const Json& event = events->front();
    const auto id = Integer(event, "id");
    const auto start = Integer(event, "start_time_in_seconds");
    if (!id || !start) return Unreadable("event info");

    EventInfo info;
    info.id = *id;
    info.running = *start == kAlreadyStarted;
    // A start of -1 means running, and the time left is then that until the end. With a start of
    // 3600 the event is scheduled, and those 3600 seconds are themselves the time left. A running
    // event must also have its reward list.
    const auto secondsLeft = info.running ? Integer(event, "end_time_in_seconds") : start;
    if (!secondsLeft || (info.running && !JsonMember(event, "reward").is_array())) return Unreadable("event info");
    info.secondsLeft = *secondsLeft;
    info.joined = JsonBool(event, "joined");
    info.name = JsonText(event, "name");
    info.rewards = JsonArray(event, "reward");
    return info;
}

std::optional<EventLevels> EventLevels::Parse(std::string_view text) {
    // Unreadable text becomes a null value here, which the check for a fileId below then refuses.
    const Json levels = ParseJson(text).value_or(Json());
    const Json& rows = JsonArray(levels, "excel");
    const auto hasPuzzle = [](const Json& row) { return ParseJsonObject(JsonText(row, "config")).has_value(); };
    // The test for empty rows is needed because all_of is true for an empty range. One row without
    // a readable puzzle refuses the whole reply.
    if (!Integer(levels, "fileId") || rows.empty() || !std::ranges::all_of(rows, hasPuzzle)) {
        return Unreadable("event levels");
    }
    return EventLevels{JsonInt(levels, "fileId"), rows};
}

std::optional<EventResConfig> EventResConfig::Parse(std::string_view text) {
    const Json json = ParseJson(text).value_or(Json());
    EventResConfig config{JsonText(json, "resName"), JsonText(json, "url")};
    // The name is used to keep the bundle as a file, so one that is not a plain file name refuses
    // the reply.
    if (!engine::IsPlainFileName(config.resName)) return Unreadable("a resource configuration");
    return config;
}

std::optional<RankInfo> RankInfo::Parse(std::string_view text) {
    const auto json = ParseJsonObject(text);
    RankInfo info;
    if (!json || !ReadEntries(*json, "users", info.users) || !ReadEntries(*json, "before", info.before) ||
        !ReadEntries(*json, "after", info.after)) {
        return Unreadable("rank info");
    }
    const Json& me = JsonObject(*json, "me");
    info.me = ReadEntry(me);
    // A negative rank becomes 0, which stands for none.
    info.rank = std::clamp(JsonInt(me, "rank"), 0, kMaxRank);
    return info;
}

}  // namespace lexivo

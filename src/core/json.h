// JSON for sheets, saves and text from outside. Nothing here throws: what is missing, of an unfit type or out of range
// reads as the fallback. Numbers read as text and numeric text reads as a number, since sheets and servers mix the two.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace lexivo {

using Json = nlohmann::json;

// Gives nothing for text that is not JSON or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);
// The same, and nothing for any value but an object.
std::optional<Json> ParseJsonObject(std::string_view text);
// Compact text. Use it in place of Json::dump, which throws on bytes that are not UTF-8.
std::string DumpJson(const Json& value);

// A value itself, such as an element of a list. Integers drop a fraction; any number but 0 is true.
int AsInt(const Json& value, int fallback = 0);
int64_t AsLong(const Json& value, int64_t fallback = 0);
float AsFloat(const Json& value, float fallback = 0);
bool AsBool(const Json& value, bool fallback = false);
std::string AsText(const Json& value, std::string_view fallback = "");

// A member of an object.
int JsonInt(const Json& object, std::string_view key, int fallback = 0);
int64_t JsonLong(const Json& object, std::string_view key, int64_t fallback = 0);
float JsonFloat(const Json& object, std::string_view key, float fallback = 0);
bool JsonBool(const Json& object, std::string_view key, bool fallback = false);
std::string JsonText(const Json& object, std::string_view key, std::string_view fallback = "");

// These fall back on null, an empty list and an empty object. They point into `object`, so it cannot be a temporary.
const Json& JsonMember(const Json& object, std::string_view key);
const Json& JsonArray(const Json& object, std::string_view key);
const Json& JsonObject(const Json& object, std::string_view key);
const Json& JsonMember(Json&&, std::string_view) = delete;
const Json& JsonArray(Json&&, std::string_view) = delete;
const Json& JsonObject(Json&&, std::string_view) = delete;

namespace JsonUtil {

// Replaces `value` with the text of the member, and says whether that changed it.
bool HasNewValue(const Json& json, std::string_view key, std::optional<std::string>& value);
// How often the member's text changes along a list of objects, starting from no text.
int CountIdentity(const Json& array, std::string_view key);

}  // namespace JsonUtil
}  // namespace lexivo

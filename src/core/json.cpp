/*
 * Parses JSON text and reads values from it leniently, so that a missing, unfit or out-of-range
 * value becomes the caller's fallback. The readers that take a key find the member with JsonMember
 * and hand it to the matching As function, which converts it by way of ToInteger, ToFloat or
 * TextOf. ParseJson checks the depth before it parses, and ToInteger comes back to it for numbers
 * spelled as text.
 */
#include "core/json.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/strings.h"

namespace lexivo {
namespace {

// Copying, comparing and dumping a value all recurse, so its depth must not be up to the sender.
constexpr int kMaxDepth = 64;

// Counts open brackets without parsing and stops at the first one too many: 64 nested arrays pass,
// a 65th does not. Brackets inside strings do not count.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        // Skips the escaped character, so that \" does not end the string.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
    }
    return depth > kMaxDepth;
}

// The value must be a string, or get_ref throws. The view points into it and is good only as long
// as it is.
std::string_view TextOf(const Json& string) {
    return string.get_ref<const std::string&>();
}

std::optional<int64_t> ToInteger(const Json& value) {
    constexpr double kLimit = 0x1p63;
    // Must come first: is_number_integer is true for unsigned values as well, and 2^63 would turn
    // negative in the conversion.
    if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
    if (value.is_number_integer()) return value.get<int64_t>();
    // Drops the fraction, so 12.9 gives 12. The limit keeps out values for which the conversion
    // would be undefined.
    if (value.is_number_float() && std::abs(value.get<double>()) < kLimit) return value.get<int64_t>();
    if (!value.is_string()) return std::nullopt;

    if (const auto whole = engine::ParseLong(TextOf(value))) return whole;
    // Second try for spellings that ParseLong refuses: "1.5e3" parses as a JSON number and gives
    // 1500. Only a number is followed further, so the recursion goes one level deep.
    const auto spelled = ParseJson(TextOf(value));
    return spelled && spelled->is_number() ? ToInteger(*spelled) : std::nullopt;
}

std::optional<float> ToFloat(const Json& value) {
    if (value.is_string()) {
        const auto number = engine::ParseFloat(TextOf(value));
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
    // Compared as a double before narrowing, so 1e39 is refused and does not become infinity.
    if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
        return value.get<float>();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return std::make_optional(std::move(value));
}

std::optional<Json> ParseJsonObject(std::string_view text) {
    auto value = ParseJson(text);
    if (value && !value->is_object()) value.reset();
    return value;
}

std::string DumpJson(const Json& value) {
    // An indent of -1 keeps it all on one line. Bytes that are not valid UTF-8 are replaced, where
    // the default handler would throw.
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

int AsInt(const Json& value, int fallback) {
    const auto integer = ToInteger(value);
    // 3000000000 fits the 64-bit integer but not an int, so it gives the fallback and does not
    // wrap.
    return integer && std::in_range<int>(*integer) ? static_cast<int>(*integer) : fallback;
}

int64_t AsLong(const Json& value, int64_t fallback) {
    return ToInteger(value).value_or(fallback);
}

float AsFloat(const Json& value, float fallback) {
    return ToFloat(value).value_or(fallback);
}

// Numbers come first, also those in text: "0" is false and "2" is true. Then the words true and
// false count in any case, and anything else gives the fallback.
bool AsBool(const Json& value, bool fallback) {
    if (const auto number = ToFloat(value)) return *number != 0;
    const std::string word = engine::ToLower(AsText(value));
    return word == "true" || (word != "false" && fallback);
}

std::string AsText(const Json& value, std::string_view fallback) {
    // Gives the JSON spelling, so 5 becomes "5" and true becomes "true". Null, arrays and objects
    // get the fallback.
    if (value.is_number() || value.is_boolean()) return DumpJson(value);
    return std::string(value.is_string() ? TextOf(value) : fallback);
}

int JsonInt(const Json& object, std::string_view key, int fallback) {
    return AsInt(JsonMember(object, key), fallback);
}

int64_t JsonLong(const Json& object, std::string_view key, int64_t fallback) {
    return AsLong(JsonMember(object, key), fallback);
}

float JsonFloat(const Json& object, std::string_view key, float fallback) {
    return AsFloat(JsonMember(object, key), fallback);
}

bool JsonBool(const Json& object, std::string_view key, bool fallback) {
    return AsBool(JsonMember(object, key), fallback);
}

std::string JsonText(const Json& object, std::string_view key, std::string_view fallback) {
    return AsText(JsonMember(object, key), fallback);
}

// The result refers into the object, or to a shared null when the key is missing, so the object
// must outlive it.
const Json& JsonMember(const Json& object, std::string_view key) {
    static const Json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

const Json& JsonArray(const Json& object, std::string_view key) {
    static const Json kEmpty = Json::array();
    const Json& member = JsonMember(object, key);
    return member.is_array() ? member : kEmpty;
}

const Json& JsonObject(const Json& object, std::string_view key) {
    static const Json kEmpty = Json::object();
    const Json& member = JsonMember(object, key);
    return member.is_object() ? member : kEmpty;
}

// Stores the new text even when it reports no change. A missing or null member counts as no value,
// so losing a value is a change too.
bool JsonUtil::HasNewValue(const Json& json, std::string_view key, std::optional<std::string>& value) {
    const Json& member = JsonMember(json, key);
    const auto text = member.is_null() ? std::nullopt : std::optional(AsText(member));
    return std::exchange(value, text) != text;
}

// Counts the runs of equal values, not the distinct ones: a, a, b, a gives 3. Leading elements
// without the key add nothing, because last starts out empty.
int JsonUtil::CountIdentity(const Json& array, std::string_view key) {
    int changes = 0;
    std::optional<std::string> last;
    for (const Json& element : array) changes += HasNewValue(element, key, last);
    return changes;
}

}  // namespace lexivo

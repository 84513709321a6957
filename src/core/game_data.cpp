/*
 * Keeps the game's values in the engine's preference store and lays lists over it as JSON text.
 * List operations reach their list through GetJson, which parses the stored text once and then
 * serves the object cached in m_Json. Element writes compare first and then go through
 * WriteElement, which pads, assigns and saves. Records from GetSubJsonInArray are edited in place,
 * and stay unsaved until the caller runs SaveJson.
 */
#include "core/game_data.h"

#include <algorithm>
#include <limits>

#include "engine/base/strings.h"
#include "engine/services.h"

namespace lexivo {
namespace {

constexpr std::string_view kListMember = "value";

int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits avoids signed overflow: 2147483647 + 1 stays at 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

bool Holds(const Json& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// Whatever else a damaged save has in the place of an object or a list gives way to an empty one.
Json& Ensure(Json& value, Json::value_t type) {
    if (value.type() != type) value = Json(type);
    return value;
}

Json& ListIn(Json& object, std::string_view key) {
    return Ensure(Ensure(object, Json::value_t::object)[key], Json::value_t::array);
}

}  // namespace

GameData& GameData::GetInstance() {
    return engine::Global<GameData>();
}

GameData::GameData() : m_Store(engine::GetPreferences()) {
    // The flag, not the balance, marks a first run, so a player who has spent everything is not
    // given the starting coins again.
    if (GetBool(KeyDef::GD_INITED)) return;
    SetBool(KeyDef::GD_INITED, true);
    SetInt(KeyDef::GD_COINS, KeyDef::GD_INIT_COINS);
}

void GameData::AddInt(std::string_view key, int add) {
    SetInt(key, SaturatingSum(GetInt(key), add));
}

void GameData::MaxInt(std::string_view key, int value) {
    if (GetInt(key) < value) SetInt(key, value);
}

int64_t GameData::GetLong(std::string_view key, int64_t defaultValue) const {
    // The number is stored as text; text that does not parse gives the default.
    return engine::ParseLong(GetString(key)).value_or(defaultValue);
}

std::string GameData::GetString(std::string_view key, std::string_view defaultValue) const {
    return m_Store.GetString(key, defaultValue);
}

int GameData::GetIntInArray(std::string_view key, int index) {
    return AsInt(ReadNumber(key, index));
}

void GameData::SetIntInArray(std::string_view key, int index, int value) {
    // A missing element reads as 0, so writing 0 outside the list saves nothing.
    if (GetIntInArray(key, index) != value) WriteElement(key, index, value, 0);
}

float GameData::GetFloatInArray(std::string_view key, int index) {
    return AsFloat(ReadNumber(key, index));
}

void GameData::SetFloatInArray(std::string_view key, int index, float value) {
    if (GetFloatInArray(key, index) != value) WriteElement(key, index, value, 0);
}

void GameData::SetBoolInArray(std::string_view key, int index, bool value) {
    if (GetBoolInArray(key, index) != value) WriteElement(key, index, value ? 1 : 0, 0);
}

std::optional<std::string> GameData::GetStringInArray(std::string_view key, int index) {
    const Json& list = GetArray(key);
    if (!Holds(list, index) || list[index].is_null()) return std::nullopt;
    return AsText(list[index]);
}

void GameData::SetStringInArray(std::string_view key, int index, std::optional<std::string_view> value) {
    if (GetStringInArray(key, index) != value) WriteElement(key, index, value ? Json(*value) : Json(), nullptr);
}

Json& GameData::GetSubJsonInArray(Json* parent, std::string_view key, int index) {
    Json& list = parent ? ListIn(*parent, key) : GetArray(key);
    // A missing index appends one record, whatever its value: index 7 in a list of two returns the
    // new record 2.
    return Ensure(Holds(list, index) ? list[index] : list.emplace_back(), Json::value_t::object);
}

void GameData::AddToJsonNode(Json& obj, std::string_view key, int add) {
    Json& member = obj[key];
    member = SaturatingSum(AsInt(member), add);
}

Json& GameData::GetArray(std::string_view key) {
    return ListIn(GetJson(key), kListMember);
}

Json& GameData::GetJson(std::string_view key) {
    Json& cached = m_Json[key];
    // Null marks a key not parsed yet. Text that is no JSON object becomes an empty object, so the
    // store is not parsed again.
    if (cached.is_null()) cached = ParseJsonObject(GetString(key)).value_or(Json::object());
    return cached;
}

void GameData::SaveJson(std::string_view key) {
    // Uses find because operator[] would add an empty entry for a key that was never loaded.
    if (const auto cached = m_Json.find(key); cached != m_Json.end()) SetString(key, DumpJson(*cached));
}

const Json& GameData::ReadNumber(std::string_view key, int index) {
    Json& list = GetArray(key);
    return Holds(list, index) ? list[index] : list.emplace_back(0);
}

void GameData::WriteElement(std::string_view key, int index, Json value, const Json& padding) {
    // Holds is false for every negative index, so without this check the padding loop would never
    // end.
    if (index < 0) return;
    Json& list = GetArray(key);
    while (!Holds(list, index)) list.push_back(padding);
    // Writing 7 at index 3 of [5] with padding 0 has made the list [5,0,0,7].
    list[index] = std::move(value);
    SaveJson(key);
}

}  // namespace lexivo

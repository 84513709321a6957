// Everything that must survive a restart, under the keys of KeyDef: a typed layer over the preference store, which adds
// booleans, 64-bit integers, lists and the values of a first run. The engine saves each frame's changes together.
//
// A list is stored as the text {"value":[...]} and cached from its first use on. From then on the cache is the truth:
// change such a key only through the list operations.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"
#include "core/key_def.h"
#include "engine/storage/preference_store.h"

namespace lexivo {

class GameData {
public:
    static GameData& GetInstance();

    // For the engine; everyone else calls GetInstance.
    GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const { return m_Store.GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) { m_Store.SetInt(key, value); }
    // The sum stops at the ends of the integer's range, and nowhere else.
    void AddInt(std::string_view key, int add);
    // Stores the value only when it is greater than the stored one.
    void MaxInt(std::string_view key, int value);

    bool GetBool(std::string_view key, bool defaultValue = false) const { return GetInt(key, defaultValue) != 0; }
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const;
    void SetLong(std::string_view key, int64_t value) { SetString(key, std::to_string(value)); }

    float GetFloat(std::string_view key, float defaultValue = 0) const { return m_Store.GetFloat(key, defaultValue); }
    void SetFloat(std::string_view key, float value) { m_Store.SetFloat(key, value); }

    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetString(std::string_view key, std::string_view value) { m_Store.SetString(key, value); }

    bool HasKey(std::string_view key) const { return m_Store.Has(key); }
    // Leaves a cached list as it is.
    void DeleteKey(std::string_view key) { m_Store.Delete(key); }

    // Lists of numbers. A read outside the list gives 0 and appends one 0 to the cached list. A write that changes the
    // element pads with 0 up to its index and saves the list.
    int GetIntInArray(std::string_view key, int index);
    void SetIntInArray(std::string_view key, int index, int value);
    float GetFloatInArray(std::string_view key, int index);
    void SetFloatInArray(std::string_view key, int index, float value);
    bool GetBoolInArray(std::string_view key, int index) { return GetIntInArray(key, index) != 0; }
    void SetBoolInArray(std::string_view key, int index, bool value);

    // Lists of texts, padded with null. A read gives nothing for null and outside the list.
    std::optional<std::string> GetStringInArray(std::string_view key, int index);
    void SetStringInArray(std::string_view key, int index, std::optional<std::string_view> value);

    // Record `index` of the list `key` in `parent`, or of the saved list `key` when `parent` is null. A missing record
    // is appended, so a walk in order builds a tree. Nothing is stored until SaveJson.
    //
    // The reference lasts until the list that holds the record grows. Use it at once, and keep indexes instead.
    Json& GetSubJsonInArray(Json* parent, std::string_view key, int index);
    static void AddToJsonNode(Json& obj, std::string_view key, int add);

    // The cached list, and the cached object around it. These references last for the run.
    Json& GetArray(std::string_view key);
    Json& GetJson(std::string_view key);
    // Stores what is cached under the key, if anything is.
    void SaveJson(std::string_view key);

private:
    const Json& ReadNumber(std::string_view key, int index);
    void WriteElement(std::string_view key, int index, Json value, const Json& padding);

    engine::PreferenceStore& m_Store;
    Json m_Json = Json::object();
};

}  // namespace lexivo

// The base of a reply record that is read from and written as a JSON object. The record names its fields once:
//
//     struct Score : JsonEntity<Score> {
//         int points = 0;
//         static void MapFields(auto& self, auto field) { field("points", self.points); }
//     };
#pragma once

#include "core/json.h"

namespace lexivo::HttpRequest {

template <class T>
class JsonEntity {
public:
    // Nothing for text that is not a JSON object. A field keeps its default when its member is missing or unfit.
    static std::optional<T> FromJson(std::string_view text) {
        const auto object = ParseJsonObject(text);
        if (!object) return std::nullopt;
        T record;
        T::MapFields(record, [&object](const char* key, auto& field) { Read(JsonMember(*object, key), field); });
        return record;
    }

    std::string ToString() const {
        Json object = Json::object();
        T::MapFields(static_cast<const T&>(*this),
                     [&object](const char* key, const auto& field) { object[key] = field; });
        return DumpJson(object);
    }

private:
    static void Read(const Json& value, int& field) { field = AsInt(value, field); }
    static void Read(const Json& value, int64_t& field) { field = AsLong(value, field); }
    static void Read(const Json& value, float& field) { field = AsFloat(value, field); }
    static void Read(const Json& value, bool& field) { field = AsBool(value, field); }
    static void Read(const Json& value, std::string& field) { field = AsText(value, field); }
};

}  // namespace lexivo::HttpRequest

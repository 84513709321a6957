// How a component tells the engine about its template fields. One list serves both reading a template and copying
// an object:
//
//     void Chest::Bind(Fields& fields) {
//         fields("m_Reward", m_Reward);  // m_Reward="25"
//         fields("m_Lid", m_Lid);        // m_Lid="body/lid", a Ref to an object or to a component on it
//     }
//
// A field may be of any type that has a ParseField overload, a vector of such (separated by commas, where
// "key_{0..7}" and "{a..z}" stand for runs), or an enumeration for which EnumNames gives the names in order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace engine {

class Resources;

// What the text of a field is read against.
struct BindContext {
    Object& object;
    Object& root;
    Resources& resources;

    // "a/b" is a path from the component's object. "#name" is the nearest object of that name: first below the
    // component's object, then below each ancestor in turn; a path may follow it. "/a/b" starts at the template's
    // root. Throws when there is none.
    Object& Resolve(std::string_view path) const;
};

// Each of these throws an exception that says what is wrong with the text.
void ParseField(bool& field, std::string_view text, const BindContext& context);
void ParseField(int& field, std::string_view text, const BindContext& context);
void ParseField(float& field, std::string_view text, const BindContext& context);
void ParseField(std::string& field, std::string_view text, const BindContext& context);
// "x y", or one number for both.
void ParseField(Vec2& field, std::string_view text, const BindContext& context);
void ParseField(Insets& field, std::string_view text, const BindContext& context);
// A colour of the theme, "#RRGGBB" or "#RRGGBBAA", optionally followed by an opacity: "ink/0.6".
void ParseField(Color& field, std::string_view text, const BindContext& context);
void ParseField(Color32& field, std::string_view text, const BindContext& context);
// Resource paths; an empty text gives none.
void ParseField(SpritePtr& field, std::string_view text, const BindContext& context);
void ParseField(TemplatePtr& field, std::string_view text, const BindContext& context);
void ParseField(TextAssetPtr& field, std::string_view text, const BindContext& context);

std::vector<float> ParseNumbers(std::string_view text);
std::vector<std::string> ParseList(std::string_view text);
size_t ParseChoice(std::string_view text, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
void ParseField(Enum& field, std::string_view text, const BindContext&) {
    field = static_cast<Enum>(ParseChoice(text, EnumNames(Enum{})));
}

template <class T>
void ParseField(Ref<T>& field, std::string_view path, const BindContext& context) {
    if (path.empty()) {
        field = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        field = context.Resolve(path);
    } else {
        field = context.Resolve(path).Get<T>();
    }
}

template <class T>
void ParseField(std::optional<T>& field, std::string_view text, const BindContext& context) {
    ParseField(field.emplace(), text, context);
}

template <class T>
void ParseField(std::vector<T>& field, std::string_view text, const BindContext& context) {
    field.clear();
    for (const std::string& item : ParseList(text)) ParseField(field.emplace_back(), item, context);
}

// From the objects and components of a tree to those of its copy.
using CopyMap = std::unordered_map<const Referable*, Referable*>;

template <class T>
void RemapField(T&, const CopyMap&) {}

template <class T>
void RemapField(Ref<T>& field, const CopyMap& copies) {
    if (const auto copy = copies.find(field.Get()); copy != copies.end()) field = static_cast<T*>(copy->second);
}

template <class T>
void RemapField(std::vector<Ref<T>>& field, const CopyMap& copies) {
    for (Ref<T>& item : field) RemapField(item, copies);
}

class Fields {
public:
    template <class T>
    void operator()(std::string name, T& field) {
        const auto parse = [](void* target, std::string_view text, const BindContext& context) {
            ParseField(*static_cast<T*>(target), text, context);
        };
        m_Entries.push_back({std::move(name), &field, parse, &CopyField<T>});
    }

    // State that copies take over but that no attribute sets.
    template <class T>
    void Copied(T& field) {
        m_Entries.push_back({{}, &field, nullptr, &CopyField<T>});
    }

    // False when there is no field of that name.
    bool Set(std::string_view name, std::string_view text, const BindContext& context) const;
    // `source` lists the fields of another component of the same class.
    void CopyFrom(const Fields& source, const CopyMap& copies) const;

private:
    struct Entry {
        std::string name;
        void* field;
        void (*parse)(void* field, std::string_view text, const BindContext& context);
        void (*copy)(void* to, const void* from, const CopyMap& copies);
    };

    template <class T>
    static void CopyField(void* to, const void* from, const CopyMap& copies) {
        RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    }

    std::vector<Entry> m_Entries;
};

}  // namespace engine

// The component classes that templates may name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

// Makes components either by name or after the class of an existing one. Add puts one factory into
// both maps, where a later entry under the same key replaces the former, and the caller owns what
// the factory returns.
class ComponentRegistry {
public:
    template <class T>
    void Add(std::string name) {
        // Converts to a plain function pointer because it captures nothing. T needs a default
        // constructor.
        const Factory make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        m_ByName[std::move(name)] = make;
        m_ByType[typeid(T)] = make;
    }

    // Both give null for a class that was not added.
    std::unique_ptr<Component> Make(const std::string& name) const { return MakeFrom(m_ByName, name); }
    // Component is polymorphic, so typeid gives the class of the object itself: a Button passed as
    // a Component makes a Button.
    std::unique_ptr<Component> MakeLike(const Component& model) const { return MakeFrom(m_ByType, typeid(model)); }

private:
    using Factory = std::unique_ptr<Component> (*)();

    template <class Map>
    static std::unique_ptr<Component> MakeFrom(const Map& factories, const typename Map::key_type& key) {
        const auto found = factories.find(key);
        return found == factories.end() ? nullptr : found->second();
    }

    std::unordered_map<std::string, Factory> m_ByName;
    std::unordered_map<std::type_index, Factory> m_ByType;
};

// The engine's own widgets.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine

// One property of one object, moved through keyed values over a state's time. An Animator plays its tracks.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/base/color.h"
#include "engine/base/easing.h"
#include "engine/base/geometry.h"

namespace engine {

class Object;

struct AnimationTrack {
    enum class Property { Offset, Position, Size, Scale, Rotation, Opacity, Active, Color, Fill };
    using Value = glm::vec4;

    struct Key {
        float time;
        Value value;
        // Of the stretch that ends at this key.
        Ease ease;
    };

    Property property;
    // From the animator's object.
    std::string path;
    std::vector<Key> keys;

    static Value Of(Vec2 pair) { return {pair.x, pair.y, 0, 0}; }
    static Value Of(Color color) { return {color.r, color.g, color.b, color.a}; }

    Value Sample(float time) const;
    // An offset has no value of its own to read; writing one moves the object by that much.
    Value Read(const Object& target) const;
    void Write(Object& target, Value value) const;
};

constexpr auto EnumNames(AnimationTrack::Property) {
    return std::to_array<std::string_view>(
        {"offset", "pos", "size", "scale", "rotation", "opacity", "active", "color", "fill"});
}

}  // namespace engine

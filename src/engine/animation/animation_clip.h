// An animator's states as data: what each one moves, which events it raises, and what leads to it.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/base/easing.h"

namespace engine {

class Object;
struct BindContext;
struct Markup;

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

    Value Sample(float time) const;
    // An offset has no value of its own to read; writing one moves the object by that much.
    Value Read(const Object& target) const;
    void Write(Object& target, Value value) const;
};

constexpr auto EnumNames(AnimationTrack::Property) {
    return std::to_array<std::string_view>(
        {"offset", "pos", "size", "scale", "rotation", "opacity", "active", "color", "fill"});
}

struct AnimationEvent {
    float time = 0;
    std::string method;
};

// A way into a state.
struct AnimationTransition {
    // Empty for one that is taken as soon as its condition holds.
    std::string trigger;
    // The condition, if any: this parameter has this value.
    std::string parameter;
    int value = 0;
    // Empty allows every state.
    std::vector<std::string> from;
};

// One state of an animator.
struct AnimationClip {
    std::string name;
    // Seconds.
    float length = 0;
    bool loops = false;
    // The state that follows at the end; without one the last pose is held.
    std::string next;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::vector<AnimationTransition> transitions;

    static AnimationClip Parse(const Markup& state, const BindContext& context);
};

}  // namespace engine

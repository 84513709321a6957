// An animator's states as data: what each one moves, which events it raises, and what leads to it.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_track.h"

namespace engine {

struct BindContext;
struct Markup;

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

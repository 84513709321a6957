// What a player can see of the running scene. An object is visible when it is active, not fully transparent, and at
// least partly on the screen and inside its clips. Being covered by another does not hide it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace playtest {

struct Seen {
    engine::Ref<engine::Object> object;
    std::string path;
    // In window pixels from the top left.
    engine::Rect rect;
    // The middle of the part that is not clipped away.
    engine::Vec2 center{0};
    std::optional<std::string> text;
    // Of a text: its smallest letter in its own units, once shrunk to fit, and whether it had to be cut short.
    float fontSize = 0;
    bool cut = false;
    bool button = false;
    int sortingOrder = 0;
};

// Every visible object, in tree order.
std::vector<Seen> LookAtScene();

// The visible objects with that name, or whose path ends that way ("Shop/close"), topmost first. The "(Clone)" of a
// copy's name may be left out.
std::vector<Seen> LookFor(std::string_view name);

// Whether a press at its centre lands on the object or inside it, or on the button that it is a part of.
bool TakesPress(const Seen& seen);

// Between window pixels from the top left and the engine's screen points, either way.
engine::Vec2 Flipped(engine::Vec2 point);

}  // namespace playtest

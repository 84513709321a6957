// Turns a template file into plain objects and components, by working out its includes, slots, parameters,
// conditions, repeats and styles. src/engine/README.md describes the format.
#pragma once

#include <string_view>

#include "engine/assets/markup.h"

namespace engine {

class Resources;

Markup ExpandTemplate(Resources& resources, std::string_view path);

// <Animator> is a component of the enclosing object; <image> is an object of its own.
inline bool IsComponentElement(const Markup& element) {
    return element.name[0] >= 'A' && element.name[0] <= 'Z';
}

}  // namespace engine

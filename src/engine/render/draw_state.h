// What a graphic inherits from the objects above it. Components such as Canvas and Clip change it for their subtree.
#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

struct DrawState {
    Affine toScreen;
    // In screen points.
    Rect clip;
    Color tint;
    int sortingOrder = 0;
    bool takesInput = true;
};

enum class Material {
    Normal,
    Gray,      // the sprite without its colours
    Additive,  // adds light to what lies behind
};

constexpr auto EnumNames(Material) {
    return std::to_array<std::string_view>({"normal", "gray", "additive"});
}

}  // namespace engine

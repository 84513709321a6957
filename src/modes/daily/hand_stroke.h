// The pointing hand that shows a player which tiles to drag across.
#pragma once

#include <span>

#include "core/common.h"

namespace lexivo {

// In seconds: before the stroke, from one tile to the next, and after it.
struct StrokeTiming {
    float delay;
    float step;
    float pause;
};

// Moves the hand through the centres of two or more tiles, again and again until it is destroyed.
void RepeatHandStroke(Object& hand, std::span<const Object* const> tiles, const StrokeTiming& timing);

}  // namespace lexivo

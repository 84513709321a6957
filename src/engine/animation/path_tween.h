// Moves an object along a smooth curve through given points.
#pragma once

#include <span>
#include <vector>

#include "engine/base/easing.h"
#include "engine/scene/object.h"

namespace engine {

// The point at t in [0, 1] of the Catmull-Rom curve through the points, of which there is at least one.
Vec2 PointOnCurve(std::span<const Vec2> points, float t);

// Jumps to the first world point and reaches the last after `seconds`. Ends early when the object is destroyed.
Routine MoveAlongPath(Ref<Object> object, std::vector<Vec2> worldPoints, float seconds, Ease ease);

}  // namespace engine

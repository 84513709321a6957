/*
 * Evaluates a smooth curve through points and, frame by frame, sets an object to the eased
 * position on it. Time is measured from the start, so slow frames do not lengthen the move.
 */
#include "engine/animation/path_tween.h"

#include "engine/services.h"

namespace engine {

Vec2 PointOnCurve(std::span<const Vec2> points, float t) {
    // Each span gets an equal share of t, however long it is: with three points, 0.75 lies halfway
    // between the second and the third. Beyond the ends the end points are repeated.
    const int last = static_cast<int>(points.size()) - 1;
    const float along = Clamp01(t) * static_cast<float>(last);
    const int span = static_cast<int>(along);
    const float u = along - static_cast<float>(span);
    const auto at = [&](int offset) { return points[std::clamp(span + offset, 0, last)]; };
    const Vec2 a = at(-1), b = at(0), c = at(1), d = at(2);
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

Routine MoveAlongPath(Ref<Object> object, std::vector<Vec2> worldPoints, float seconds, Ease ease) {
    const double start = GameTime();
    while (object && !worldPoints.empty()) {
        // The clamp makes the last value exactly 1, which the test below relies on. Without a
        // duration the object goes straight to the end.
        const float progress = seconds > 0 ? Clamp01(static_cast<float>(GameTime() - start) / seconds) : 1;
        object->SetWorldPosition(PointOnCurve(worldPoints, ApplyEase(ease, progress)));
        if (progress == 1) break;
        co_await NextFrame();
    }
}

}  // namespace engine

// Plain geometry that the tests measure the tessellator against.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "vg/path_builder.h"
#include "vg/sh_geometry.h"
#include "vg/sh_pipeline.h"

namespace VG {

using Polyline = std::vector<SHVector2>;

// GoogleTest finds this by the argument's namespace, so it has to stay in VG.
inline void PrintTo(SHVector2 v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}

// Matches within a distance of 0.001, since computed points are seldom exact. The casts let tests
// write whole numbers.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - SHVector2{static_cast<float>(x), static_cast<float>(y)}).normal() < 0.001f;
}

inline void Append(SHPath& path, const std::vector<uint8_t>& commands, const std::vector<float>& coordinates) {
    path.vgAppendPathData(static_cast<int>(commands.size()), commands, coordinates);
}

inline Polyline VerticesOf(const SHPath& path) {
    Polyline points;
    for (int i = 0; i < path.vertices.size(); ++i) points.push_back(path.vertices.get(i).point);
    return points;
}

// Flattens into the path's own vertices and returns a copy, which later changes to the path don't
// touch.
inline Polyline Flattened(SHPath& path) {
    SHGeometry::shFlattenPath(VGContext::GetInstance(), path, 0);
    return VerticesOf(path);
}

// The result refers to the stroke inside the path, so it must not be used after the path is gone.
inline const VGSmoothShape& Stroked(PathBuilder& path, const PathStyle& style = {}) {
    SHPipeline::vgDrawPath(VGContext::GetInstance(), path.Data(), style);
    return path.Data().stroke;
}

// A curve given for 0 <= t <= 1, in steps much finer than the flattener's.
inline Polyline Sampled(const std::function<SHVector2(float)>& curve) {
    constexpr int kSteps = 200;
    Polyline points;
    // Both ends are included, which makes 201 points, the last at exactly t = 1.
    for (int i = 0; i <= kSteps; ++i) points.push_back(curve(static_cast<float>(i) / kSteps));
    return points;
}

// De Casteljau's method, for a curve of any degree with at least one control point. Each pass
// blends neighbours and drops the last: 0, 4, 8 at t = 0.5 become 2, 6 and then 4.
inline Polyline Bezier(const Polyline& controls) {
    return Sampled([&](float t) {
        Polyline points = controls;
        for (; points.size() > 1; points.pop_back()) {
            // Working upwards in place is fine, as points[i + 1] still holds its value from the
            // pass before.
            for (size_t i = 0; i + 1 < points.size(); ++i) points[i] = points[i] * (1 - t) + points[i + 1] * t;
        }
        return points[0];
    });
}

// Angles are in degrees.
inline Polyline Ellipse(SHVector2 centre, SHVector2 radii, float start, float sweep, float tilt = 0) {
    // The tilt turns the ellipse's axes, while start and sweep are measured from the tilted axis.
    const SHVector2 axis{std::cos(Radians(tilt)), std::sin(Radians(tilt))};
    return Sampled([&](float t) {
        const float angle = Radians(start + sweep * t);
        return centre + axis * (radii.x * std::cos(angle)) + LeftOf(axis) * (radii.y * std::sin(angle));
    });
}

// Gives the largest float for a line of fewer than two points, as it has no segment to measure.
inline float DistanceTo(const Polyline& line, SHVector2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const SHVector2 step = line[i + 1] - line[i];
        // The share of the segment at which the point's foot falls; a segment without length would
        // divide by zero. From (0, 0) to (10, 0), the point (13, 4) gives 1.3, which is clamped to
        // 1, so the distance is 5.
        const float along = step == SHVector2{} ? 0 : (point - line[i]).dot(step) / step.dot(step);
        nearest = std::min(nearest, (line[i] + step * std::clamp(along, 0.0f, 1.0f) - point).normal());
    }
    return nearest;
}

// The farthest that either line strays from the other.
inline float Gap(const Polyline& a, const Polyline& b) {
    float gap = 0;
    // Both directions are needed: a short line that lies on a long one strays nowhere, but the
    // long one leaves it.
    for (SHVector2 point : a) gap = std::max(gap, DistanceTo(b, point));
    for (SHVector2 point : b) gap = std::max(gap, DistanceTo(a, point));
    return gap;
}

inline bool Covers(const VGSmoothShape& shape, SHVector2 point) {
    const auto corners = shape.Vertices();
    for (size_t i = 0; i < corners.size(); i += 3) {
        const SHVector2 a = corners[i] - point, b = corners[i + 1] - point, c = corners[i + 2] - point;
        const auto [least, most] = std::minmax({a.cross(b), b.cross(c), c.cross(a)});
        // The point is inside when the three cross products agree in sign, whichever way the
        // triangle winds; zero means on an edge. Nearly flat triangles are skipped, as points in
        // line with them would give three zeros.
        if ((least >= 0 || most <= 0) && std::abs((b - a).cross(c - a)) > 0.01f) return true;
    }
    return false;
}

}  // namespace VG

// Points, rectangles and 2-D transforms. y points up everywhere except in window pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

// One world unit is this many canvas units.
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Does not clamp t.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Equal within the rounding error of a few float operations.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

// Distances from the four edges, written in templates as "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // The point at a fraction of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect Including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    Rect Shrunk(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }

    bool operator==(const Rect&) const = default;
};

// Maps p to x * p.x + y * p.y + origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 MapVector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Map(Vec2 p) const { return MapVector(p) + origin; }
    // The upright box around the mapped rectangle.
    Rect MapBounds(const Rect& r) const {
        const Vec2 first = Map(r.min);
        return Rect{first, first}
            .Including(Map(r.max))
            .Including(Map({r.min.x, r.max.y}))
            .Including(Map({r.max.x, r.min.y}));
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    float LargestScale() const { return std::max(Length(x), Length(y)); }

    // A transform that flattens everything has no inverse; the result then maps every point to zero.
    Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / det, Vec2(-y.x, x.x) / det};
        inverse.origin = -inverse.MapVector(origin);
        return inverse;
    }

    // The right-hand transform applies first.
    Affine operator*(const Affine& first) const { return {MapVector(first.x), MapVector(first.y), Map(first.origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine

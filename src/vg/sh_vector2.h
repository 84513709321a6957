// A point or a direction in the plane, with y pointing up. The named operations change the vector and return it, so
// that they chain; the operators make new values.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/geometry.h"

namespace VG {

inline constexpr float kPi = std::numbers::pi_v<float>;

using engine::Radians;

struct SHVector2 {
    float x = 0;
    float y = 0;

    SHVector2& set(float newX, float newY) { return *this = {newX, newY}; }
    SHVector2& set(SHVector2 v) { return *this = v; }
    SHVector2& add(SHVector2 v) { return set(x + v.x, y + v.y); }
    SHVector2& sub(SHVector2 v) { return set(x - v.x, y - v.y); }
    SHVector2& mul(float m) { return set(x * m, y * m); }
    SHVector2& divide(float d) { return set(x / d, y / d); }
    SHVector2& setToMidPoint(SHVector2 v1, SHVector2 v2) { return set((v1.x + v2.x) / 2, (v1.y + v2.y) / 2); }
    // The absolute differences.
    SHVector2& setToDif(SHVector2 v1, SHVector2 v2) { return set(std::abs(v1.x - v2.x), std::abs(v1.y - v2.y)); }

    // The length. It is squared in double precision, where no float underflows or overflows.
    float normal() const { return static_cast<float>(std::sqrt(PreciseDot(*this, *this))); }
    float dot(SHVector2 v) const { return x * v.x + y * v.y; }
    float cross(SHVector2 v) const { return x * v.y - v.x * y; }

    // The angle between two directions, from 0 to pi; 0 when either has no length.
    static float ANGLE2(SHVector2 v1, SHVector2 v2) {
        const double lengths = std::sqrt(PreciseDot(v1, v1) * PreciseDot(v2, v2));
        if (lengths == 0) return 0;
        // Rounding can take the cosine of parallel directions past 1.
        return static_cast<float>(std::acos(std::clamp(PreciseDot(v1, v2) / lengths, -1.0, 1.0)));
    }

    static float DISTANCE_SQUARE(SHVector2 v1, SHVector2 v2) { return (v1 - v2).dot(v1 - v2); }

    friend SHVector2 operator+(SHVector2 a, SHVector2 b) { return a.add(b); }
    friend SHVector2 operator-(SHVector2 a, SHVector2 b) { return a.sub(b); }
    friend SHVector2 operator-(SHVector2 v) { return v.mul(-1); }
    friend SHVector2 operator*(SHVector2 v, float m) { return v.mul(m); }
    friend SHVector2 operator/(SHVector2 v, float d) { return v.divide(d); }
    friend bool operator==(SHVector2, SHVector2) = default;

private:
    static double PreciseDot(SHVector2 a, SHVector2 b) { return double{a.x} * b.x + double{a.y} * b.y; }
};

inline SHVector2 MidPoint(SHVector2 a, SHVector2 b) {
    return SHVector2{}.setToMidPoint(a, b);
}

// The vector turned a quarter turn counter-clockwise.
inline SHVector2 LeftOf(SHVector2 v) {
    return {-v.y, v.x};
}

inline bool IsFinite(SHVector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace VG

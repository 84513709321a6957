// A vertex of a flattened path, and the three kinds of curve piece that the flattener cuts into straight lines.
#pragma once

#include "vg/sh_vector2.h"

namespace VG {

struct SHVertex {
    SHVector2 point;
    SHVector2 tangent;
    float length = 0;
    // SHPath::SH_VERTEX_FLAG_*, except in the first vertex of a contour, which holds the contour's vertex count.
    int flags = 0;

    void set(const SHVertex& other) { *this = other; }
};

// A quadratic Bezier piece: start, control, end.
struct SHQuad {
    SHVector2 p1, p2, p3;

    void set(const SHQuad& other) { *this = other; }
};

// A cubic Bezier piece: start, two controls, end.
struct SHCubic {
    SHVector2 p1, p2, p3, p4;

    void set(const SHCubic& other) { *this = other; }
};

// A piece of an ellipse: its start and end, and their angles in radians on the circle that the ellipse is made from.
struct SHArc {
    SHVector2 p1, p2;
    float a1 = 0;
    float a2 = 0;

    void set(const SHArc& other) { *this = other; }
};

}  // namespace VG

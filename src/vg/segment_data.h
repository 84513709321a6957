// The floats that describe one processed segment: the pen before it, then its coordinates, all absolute.
#pragma once

#include <array>

#include "vg/sh_vector2.h"

namespace VG {

struct SegmentData : std::array<float, 12> {
    // Where the points of a line or a Bezier curve start.
    enum Points { kPen = 0, kFirst = 2, kSecond = 4, kThird = 6 };
    // An arc as it is stored. The rotation is in degrees.
    enum StoredArc { kRadiusH = 2, kRadiusV = 3, kRotation = 4, kStoredEnd = 5 };
    // An arc after SHPath::shCentralizeArc: the points centre + ux cos(a) + uy sin(a), with a in radians.
    enum CentralArc { kCentre = 2, kAxisX = 4, kAxisY = 6, kStartAngle = 8, kEndAngle = 9, kCentralEnd = 10 };

    SHVector2 Point(int index) const { return {(*this)[index], (*this)[index + 1]}; }

    void SetPoint(int index, SHVector2 point) {
        (*this)[index] = point.x;
        (*this)[index + 1] = point.y;
    }
};

}  // namespace VG

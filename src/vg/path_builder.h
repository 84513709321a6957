// The drawing operations of a path graphic, which append commands to its path. They need no engine.
// Those that start with r measure their coordinates from the pen.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "vg/sh_path.h"

namespace VG {

class PathBuilder {
public:
    static constexpr float FULL_CIRCLE_DEGREES = 360;
    static constexpr float HALF_CIRCLE_DEGREES = 180;
    static constexpr float kDefaultTension = -0.25f;

    bool IsEmpty() const { return mShPath.isEmptyPath(); }
    SHPath& Data() { return mShPath; }

    void MoveTo(float x, float y) { Append(VG_MOVE_TO_ABS, {x, y}); }
    void rMoveTo(float dx, float dy) { Append(VG_MOVE_TO_REL, {dx, dy}); }
    void LineTo(float x, float y) { Append(VG_LINE_TO_ABS, {x, y}); }
    void rLineTo(float dx, float dy) { Append(VG_LINE_TO_REL, {dx, dy}); }
    void QuadTo(float x1, float y1, float x2, float y2) { Append(VG_QUAD_TO_ABS, {x1, y1, x2, y2}); }
    void rQuadTo(float dx1, float dy1, float dx2, float dy2) { Append(VG_QUAD_TO_REL, {dx1, dy1, dx2, dy2}); }
    void CubicTo(float x1, float y1, float x2, float y2, float x3, float y3) {
        Append(VG_CUBIC_TO_ABS, {x1, y1, x2, y2, x3, y3});
    }
    void rCubicTo(float dx1, float dy1, float dx2, float dy2, float dx3, float dy3) {
        Append(VG_CUBIC_TO_REL, {dx1, dy1, dx2, dy2, dx3, dy3});
    }
    void Close() { Append(VG_CLOSE_PATH, {}); }

    // An arc of the ellipse that fills `oval`, in degrees counter-clockwise. A line leads to its start, unless the
    // path is empty or a move is forced.
    void ArcTo(const Box& oval, float startAngle, float sweepAngle, bool forceMoveTo = false);

    // A smooth curve through the x, y pairs in the first `count` floats of `points`. A tension of 1 gives straight
    // lines, and lower ones rounder turns. Without `duplicateEnds` the first and last points only steer the curve.
    void CatmullRomCurve(std::span<const float> points, int count, float tension = kDefaultTension,
                         bool duplicateEnds = true);

private:
    void Append(uint8_t command, std::initializer_list<float> coordinates) {
        mShPath.vgAppendPathData(1, {&command, 1}, coordinates);
    }

    void AppendArc(const Box& oval, float sweepAngle, SHVector2 end);

    SHPath mShPath{VG_PATH_CAPABILITY_ALL};
};

}  // namespace VG

/*
 * Turns arcs and smooth curves into OpenVG path commands, appended to the path that the builder
 * owns. ArcTo works out the ends of an arc from its angles, then hands the oval, sweep and end to
 * AppendArc, which picks the arc command. CatmullRomCurve breaks a run of points into cubics that
 * join without corners.
 */
#include "vg/path_builder.h"

#include <algorithm>
#include <cmath>

namespace VG {
namespace {

// Between arc ends as close as this, the direction from one to the other is mostly rounding.
constexpr float kTouchingDistance = 0.001f;

SHVector2 CentreOf(const Box& oval) {
    return {oval.x + oval.width / 2, oval.y + oval.height / 2};
}

SHVector2 PointOn(const Box& oval, float degrees) {
    const float angle = Radians(degrees);
    return CentreOf(oval) + SHVector2{oval.width / 2 * std::cos(angle), oval.height / 2 * std::sin(angle)};
}

float WithinOneTurn(float sweepAngle) {
    constexpr float kTurn = PathBuilder::FULL_CIRCLE_DEGREES;
    if (std::abs(sweepAngle) <= kTurn) return sweepAngle;
    // fmod keeps the sign, so 450 becomes 90 and -450 becomes -90. 720 leaves 0, which would lose
    // the turn, and so becomes 360.
    const float rest = std::fmod(sweepAngle, kTurn);
    return rest == 0 ? kTurn : rest;
}

}  // namespace

void PathBuilder::ArcTo(const Box& oval, float startAngle, float sweepAngle, bool forceMoveTo) {
    const float sweep = WithinOneTurn(sweepAngle);
    const SHVector2 start = PointOn(oval, startAngle);
    Append(forceMoveTo || IsEmpty() ? VG_MOVE_TO : VG_LINE_TO, {start.x, start.y});

    SHVector2 end = PointOn(oval, startAngle + sweep);
    if (SHVector2::DISTANCE_SQUARE(start, end) > kTouchingDistance * kTouchingDistance) {
        AppendArc(oval, sweep, end);
    } else if (std::abs(sweep) < HALF_CIRCLE_DEGREES) {
        // Rounding may have put the end behind the start.
        const bool centreOnLeft = (end - start).cross(CentreOf(oval) - start) >= 0;
        // An arc command carries no centre, so a misplaced end would put the centre on the wrong
        // side. Mirroring the end through the start keeps their distance and restores the side.
        if (centreOnLeft != (sweep >= 0)) end = start * 2 - end;
        AppendArc(oval, sweep, end);
    } else {
        // Two ends that touch cannot say where the centre of a whole turn lies; its two halves can.
        AppendArc(oval, sweep / 2, PointOn(oval, startAngle + sweep / 2));
        AppendArc(oval, sweep / 2, end);
    }
}

void PathBuilder::AppendArc(const Box& oval, float sweepAngle, SHVector2 end) {
    // A sweep of -270 is not small and is negative, so it gives VG_LCWARC_TO.
    const bool small = std::abs(sweepAngle) < HALF_CIRCLE_DEGREES;
    const VGPathSegment counterClockwise = small ? VG_SCCWARC_TO : VG_LCCWARC_TO;
    const VGPathSegment clockwise = small ? VG_SCWARC_TO : VG_LCWARC_TO;
    Append(sweepAngle >= 0 ? counterClockwise : clockwise, {oval.width / 2, oval.height / 2, 0, end.x, end.y});
}

void PathBuilder::CatmullRomCurve(std::span<const float> points, int count, float tension, bool duplicateEnds) {
    const int pointCount = std::min(count, static_cast<int>(points.size())) / 2;
    const int first = duplicateEnds ? 0 : 1;
    const int last = pointCount - 1 - first;
    // Four points give three cubics with `duplicateEnds` and one without. Fewer than two points,
    // or four without it, append nothing.
    if (first >= last) return;

    const auto point = [&](int index) {
        // At the ends of the list, a point stands in for its own missing neighbour.
        const int at = 2 * std::clamp(index, 0, pointCount - 1);
        return SHVector2{points[at], points[at + 1]};
    };
    // The curve passes each point parallel to the line between its neighbours.
    const auto handle = [&](int index) { return (point(index + 1) - point(index - 1)) * ((1 - tension) / 6); };

    StackPool<SHVector2>::Scope vectors(VGContext::GetInstance().vectorPool);
    SHVector2& leaving = vectors.require();
    SHVector2& arriving = vectors.require();

    MoveTo(point(first).x, point(first).y);
    for (int i = first; i < last; ++i) {
        const SHVector2 end = point(i + 1);
        leaving.set(point(i)).add(handle(i));
        // The next cubic adds this same handle, so the two meet at the point in one straight line.
        arriving.set(end).sub(handle(i + 1));
        CubicTo(leaving.x, leaving.y, arriving.x, arriving.y, end.x, end.y);
    }
}

}  // namespace VG

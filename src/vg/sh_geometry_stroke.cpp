// SHGeometry: from contours to the triangles of their stroke.
#include <algorithm>
#include <cmath>

#include "vg/sh_geometry.h"

namespace VG::SHGeometry {
namespace {

// t across the stroke.
constexpr float kLeftEdge = 1;
constexpr float kCentreLine = 0.5f;
constexpr float kRightEdge = 0;

// Round caps and joins are fans of equal steps.
constexpr int kStepsPerHalfTurn = 12;
constexpr float kFanStep = kPi / kStepsPerHalfTurn;

// A curve that turns by more than about 45 degrees at one vertex has a hairpin there.
constexpr float kHairpinCosine = 0.7f;

// A butt cap reaches this far past the end, whatever the width.
constexpr float kButtExtension = 2;

struct MeshPoint {
    SHVector2 position;
    float s;
    float t;
};

// Coordinates or a width near the limit of a float overflow on the way here. Such a triangle cannot be drawn.
void PushTriangle(SHPath& p, const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
    const auto isFinite = [](const MeshPoint& point) {
        return IsFinite(point.position) && IsFinite({point.s, point.t});
    };
    if (!isFinite(a) || !isFinite(b) || !isFinite(c)) return;
    for (const MeshPoint& point : {a, b, c}) p.stroke.add(point.position, point.s, point.t);
}

SHVector2 TurnedClockwise(SHVector2 v, int steps) {
    const float angle = static_cast<float>(steps) * kFanStep;
    return v * std::cos(angle) - LeftOf(v) * std::sin(angle);
}

// Seen from its far end, a corner that turns left turns right; so the joins only need to fill a gap on the left.
Corner WithGapOnLeft(const Corner& corner) {
    return corner.Turn() >= 0 ? corner : Corner{corner.out.Reversed(), corner.in.Reversed()};
}

float OuterEdge(const Corner& corner) {
    return corner.Turn() >= 0 ? kLeftEdge : kRightEdge;
}

// Walks the contours of one path, keeping the distance covered.
class Stroker {
public:
    Stroker(const VGContext& context, SHPath& path) : m_Context(context), m_Path(path) {}

    float Distance() const { return m_Distance; }

    // `first` and `last` are indices of vertices.
    void StrokeContour(int first, int last) {
        const CrossSection start = SectionAt(PointAt(first), OpeningDirection(first, last));
        CrossSection previous = start;
        for (int i = first; i < last; ++i) {
            const SHVector2 to = PointAt(i + 1);
            const SHVector2 step = to - previous.centre;
            const float length = step.normal();
            const CrossSection from = SectionAt(previous.centre, length > 0 ? step / length : previous.direction);

            if (i != first && HasFlag(i, SHPath::SH_VERTEX_FLAG_SEGEND)) {
                Join({previous, from});
            } else if (i != first) {
                Bend({previous, from});
            }

            previous = SectionAt(to, from.direction);
            shPushStrokeQuadUV(m_Path, previous.Left(), from.Left(), from.Right(), previous.Right(), m_Distance,
                               m_Distance + length);
            m_Distance += length;
        }

        if (HasFlag(last, SHPath::SH_VERTEX_FLAG_CLOSE)) {
            Join({previous, start});
        } else {
            Cap(previous);
            Cap(start.Reversed());
        }
    }

private:
    SHVector2 PointAt(int index) const { return m_Path.vertices.get(index).point; }
    bool HasFlag(int index, int flag) const { return m_Path.vertices.get(index).flags & flag; }
    float HalfWidth() const { return m_Context.strokeLineWidth / 2; }

    CrossSection SectionAt(SHVector2 centre, SHVector2 direction) const {
        return {centre, direction, LeftOf(direction) * HalfWidth()};
    }

    // A contour may begin with pieces of no length, as under a finger that rests on a key. They face the way that it
    // first moves. One that never moves faces along x, so that its caps make a dot.
    SHVector2 OpeningDirection(int first, int last) const {
        for (int i = first; i < last; ++i) {
            const SHVector2 step = PointAt(i + 1) - PointAt(i);
            if (const float length = step.normal(); length > 0) return step / length;
        }
        return {1, 0};
    }

    bool MiterFits(const Corner& corner) const {
        return m_Context.strokeMiterLimit >= std::abs(1 / std::cos(corner.Angle() / 2));
    }

    void Join(const Corner& corner) {
        if (m_Context.strokeJoinStyle == VG_JOIN_ROUND) {
            shStrokeJoinRoundUV(m_Path, corner, m_Distance);
        } else if (m_Context.strokeJoinStyle == VG_JOIN_MITER && MiterFits(corner)) {
            shStrokeJoinMiter(m_Path, corner);
        } else {
            shStrokeJoinBevel(m_Path, corner);
        }
    }

    // Inside a curve one wedge fills the gap. At a hairpin, as when a finger turns back, it would leave a square end.
    void Bend(const Corner& corner) {
        const bool hairpin = corner.in.direction.dot(corner.out.direction) < kHairpinCosine;
        if (hairpin && m_Context.strokeJoinStyle == VG_JOIN_ROUND) {
            shStrokeJoinRoundUV(m_Path, corner, m_Distance);
        } else {
            shStrokeCurveWedge(m_Path, corner, m_Distance);
        }
    }

    void Cap(const CrossSection& end) {
        switch (m_Context.strokeCapStyle) {
            case VG_CAP_ROUND: shStrokeCapRound(m_Path, end); break;
            case VG_CAP_SQUARE: shStrokeCapSquare(m_Path, end, HalfWidth()); break;
            case VG_CAP_BUTT: shStrokeCapSquare(m_Path, end, kButtExtension); break;
        }
    }

    const VGContext& m_Context;
    SHPath& m_Path;
    float m_Distance = 0;
};

}  // namespace

void shStrokePath(VGContext& c, SHPath& p) {
    Stroker stroker(c, p);
    for (int first = 0; first < p.vertices.size();) {
        const int count = p.vertices.get(first).flags;
        if (count >= 2) stroker.StrokeContour(first, first + count - 1);
        first += std::max(count, 1);
    }
    p.strokeLength = stroker.Distance();
}

void shStrokeJoinMiter(SHPath& p, const Corner& corner) {
    if (corner.Turn() == 0) return;
    const auto [in, out] = WithGapOnLeft(corner);
    // The edges of a slight bend are nearly parallel. Measured from the corner, their crossing keeps its precision.
    SHVector2 toTip = in.offset;
    shLineLineXsection(in.offset, in.direction, out.offset, out.direction, toTip);

    const SHVector2 tip = in.centre + toTip;
    const SHVector2 inside = corner.Turn() > 0 ? corner.out.Right() : corner.out.Left();
    shPushStrokeTri(p, tip, in.Left(), inside);
    shPushStrokeTri(p, out.Left(), tip, inside);
}

void shStrokeJoinBevel(SHPath& p, const Corner& corner) {
    const auto& [in, out] = corner;
    if (corner.Turn() > 0) shPushStrokeTri(p, out.Left(), in.Left(), out.Right());
    if (corner.Turn() < 0) shPushStrokeTri(p, in.Right(), out.Right(), out.Left());
}

void shStrokeJoinRoundUV(SHPath& p, const Corner& corner, float s) {
    const auto [in, out] = WithGapOnLeft(corner);
    const float angle = corner.Angle();
    const float t = OuterEdge(corner);

    SHVector2 previous = in.Left();
    for (int step = 0; static_cast<float>(step) * kFanStep < angle; ++step) {
        const SHVector2 next = in.centre + TurnedClockwise(in.offset, step);
        shPushStrokeTriUV(p, next, previous, in.centre, s, kCentreLine, s, t);
        previous = next;
    }
    shPushStrokeTriUV(p, out.Left(), previous, in.centre, s, kCentreLine, s, t);
}

void shStrokeCurveWedge(SHPath& p, const Corner& corner, float s) {
    if (corner.Turn() == 0) return;
    const auto [in, out] = WithGapOnLeft(corner);
    shPushStrokeTriUV(p, out.Left(), in.Left(), in.centre, s, kCentreLine, s, OuterEdge(corner));
}

void shStrokeCapRound(SHPath& p, const CrossSection& end) {
    SHVector2 previous = end.Left();
    for (int step = 1; step <= kStepsPerHalfTurn; ++step) {
        const SHVector2 next = end.centre + TurnedClockwise(end.offset, step);
        shPushStrokeTri(p, next, previous, end.Right());
        previous = next;
    }
}

void shStrokeCapSquare(SHPath& p, const CrossSection& end, float extension) {
    const SHVector2 right = end.Right();
    const SHVector2 left = end.Left();
    const SHVector2 farRight = right + end.direction * extension;
    const SHVector2 farLeft = left + end.direction * extension;
    const SHVector2 middle = MidPoint(right, farLeft);
    const float radius = end.offset.normal();
    const float half = extension / 2;

    PushTriangle(p, {right, 0, extension}, {farRight, 0, 0}, {middle, radius, half});
    PushTriangle(p, {farRight, 0, 0}, {farLeft, 0, 0}, {middle, half, half});
    PushTriangle(p, {farLeft, 0, 0}, {left, 0, extension}, {middle, radius, half});
    PushTriangle(p, {left, half, half}, {right, half, half}, {middle, half, half});
}

void shPushStrokeQuadUV(SHPath& p, SHVector2 p1, SHVector2 p2, SHVector2 p3, SHVector2 p4, float l1, float l2) {
    PushTriangle(p, {p1, l2, kLeftEdge}, {p2, l1, kLeftEdge}, {p3, l1, kRightEdge});
    PushTriangle(p, {p3, l1, kRightEdge}, {p4, l2, kRightEdge}, {p1, l2, kLeftEdge});
}

void shPushStrokeTriUV(SHPath& p, SHVector2 p1, SHVector2 p2, SHVector2 p3, float u1, float v1, float u2, float v2) {
    PushTriangle(p, {p1, u2, v2}, {p2, u2, v2}, {p3, u1, v1});
}

void shPushStrokeTri(SHPath& p, SHVector2 p1, SHVector2 p2, SHVector2 p3) {
    const float height = VGSmoothShape::distance(p3.x, p3.y, p1.x, p1.y, p2.x, p2.y);
    shPushStrokeTriUV(p, p1, p2, p3, height, 0, 0, height);
}

void shPushStrokeQuad(SHPath& p, SHVector2 p1, SHVector2 p2, SHVector2 p3, SHVector2 p4, float w) {
    shPushStrokeTriUV(p, p1, p2, p3, w, 0, 0, w);
    shPushStrokeTriUV(p, p3, p4, p1, w, 0, 0, w);
}

bool shLineLineXsection(SHVector2 o1, SHVector2 v1, SHVector2 o2, SHVector2 v2, SHVector2& xsection) {
    const float determinant = v2.cross(v1);
    if (determinant == 0) return false;
    xsection = o1 + v1 * (v2.cross(o2 - o1) / determinant);
    return true;
}

}  // namespace VG::SHGeometry

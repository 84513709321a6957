// SHPath: from stored commands to absolute, simplified segments.
#include <algorithm>
#include <cmath>

#include "vg/sh_path.h"

namespace VG {
namespace {

using enum SegmentData::Points;
using enum SegmentData::StoredArc;
using enum SegmentData::CentralArc;

// Drops the relative bit, so that both forms of a command compare equal.
int SegmentOf(int command) {
    return command & ~VG_RELATIVE;
}

// Follows the pen along a path, and writes each command out as absolute segment data.
class Pen {
public:
    // The data belongs to the context and is shared by all segments, so each one has to be handed
    // on before the next Follow overwrites it.
    Pen(VGContext& context, int flags) : m_Context(context), m_Data(context.shProcessPathData_data), m_Flags(flags) {}

    bool IsContourOpen() const { return m_ContourOpen; }

    // Returns the segment that the data now describes.
    int Follow(int command, std::span<const float> coordinates) {
        // An absolute command gets a zero origin, so the code below can add the origin in both
        // cases.
        m_Origin = (command & VG_RELATIVE) ? m_Position : SHVector2{};
        m_Data.SetPoint(kPen, m_Position);
        std::ranges::copy(coordinates, m_Data.begin() + kFirst);

        switch (const int segment = SegmentOf(command)) {
            case VG_CLOSE_PATH: return Close();
            case VG_MOVE_TO: return Move();
            case VG_LINE_TO: return Line(MakeAbsolute(kFirst));
            // The missing coordinate comes from the pen. At (3, 4), a relative horizontal step of
            // 5 ends at (8, 4).
            case VG_HLINE_TO: return AxisLine(segment, {m_Origin.x + m_Data[kFirst], m_Position.y});
            case VG_VLINE_TO: return AxisLine(segment, {m_Position.x, m_Origin.y + m_Data[kFirst]});
            case VG_QUAD_TO: return Quad();
            case VG_CUBIC_TO: return Cubic();
            case VG_SQUAD_TO: return SmoothQuad();
            case VG_SCUBIC_TO: return SmoothCubic();
            // Appending refuses unknown commands, so the four arcs are all that is left here.
            default: return Arc(segment);
        }
    }

private:
    SHVector2 MakeAbsolute(int index) {
        m_Data.SetPoint(index, m_Origin + m_Data.Point(index));
        return m_Data.Point(index);
    }

    // The control point that carries on the previous curve without a corner.
    SHVector2 MirroredControl() const { return m_Position * 2 - m_Tangent; }

    int Close() {
        // Stores the contour's start as the end point, so the callback knows where the closing
        // line goes. The pen waits there too, for whatever follows without a move.
        Line(m_ContourStart);
        m_ContourOpen = false;
        return VG_CLOSE_PATH;
    }

    int Move() {
        m_ContourStart = m_Position = m_Tangent = MakeAbsolute(kFirst);
        m_ContourOpen = true;
        return VG_MOVE_TO;
    }

    int Line(SHVector2 end) {
        m_Data.SetPoint(kFirst, end);
        m_Position = m_Tangent = end;
        return VG_LINE_TO;
    }

    int AxisLine(int segment, SHVector2 end) {
        if (m_Flags & SHPath::SH_PROCESS_SIMPLIFY_LINES) return Line(end);
        // The unsimplified form keeps its single coordinate, now absolute.
        m_Data[kFirst] = segment == VG_HLINE_TO ? end.x : end.y;
        m_Position = m_Tangent = end;
        return segment;
    }

    int Quad() {
        m_Tangent = MakeAbsolute(kFirst);
        m_Position = MakeAbsolute(kSecond);
        return VG_QUAD_TO;
    }

    int Cubic() {
        // All three points are measured from m_Origin, which stays at the segment's start while
        // m_Position moves on.
        MakeAbsolute(kFirst);
        m_Tangent = MakeAbsolute(kSecond);
        m_Position = MakeAbsolute(kThird);
        return VG_CUBIC_TO;
    }

    int SmoothQuad() {
        // Has to be read before m_Position moves. With the pen at (4, 0) and the last control at
        // (3, 1), the mirrored one is (5, -1); after a line it is the pen's own position. It is
        // kept even when the curve is not simplified, because the next smooth curve mirrors it in
        // turn.
        m_Tangent = MirroredControl();
        m_Position = MakeAbsolute(kFirst);
        if (!(m_Flags & SHPath::SH_PROCESS_SIMPLIFY_CURVES)) return VG_SQUAD_TO;
        m_Data.SetPoint(kFirst, m_Tangent);
        m_Data.SetPoint(kSecond, m_Position);
        return VG_QUAD_TO;
    }

    int SmoothCubic() {
        // Taken first, since the next two lines overwrite both values that it is made from.
        const SHVector2 firstControl = MirroredControl();
        m_Tangent = MakeAbsolute(kFirst);
        m_Position = MakeAbsolute(kSecond);
        if (!(m_Flags & SHPath::SH_PROCESS_SIMPLIFY_CURVES)) return VG_SCUBIC_TO;
        m_Data.SetPoint(kFirst, firstControl);
        m_Data.SetPoint(kSecond, m_Tangent);
        m_Data.SetPoint(kThird, m_Position);
        return VG_CUBIC_TO;
    }

    int Arc(int segment) {
        m_Data[kRadiusH] = std::abs(m_Data[kRadiusH]);
        m_Data[kRadiusV] = std::abs(m_Data[kRadiusV]);
        // Only the end point is relative; radii and rotation are used as stored. The pen moves
        // before shCentralizeArc rewrites the data.
        m_Position = m_Tangent = MakeAbsolute(kStoredEnd);
        if (!(m_Flags & SHPath::SH_PROCESS_CENTRALIZE_ARCS)) return segment;
        return SHPath::shCentralizeArc(m_Context, segment, m_Data) ? segment : int{VG_LINE_TO};
    }

    VGContext& m_Context;
    SegmentData& m_Data;
    int m_Flags;

    SHVector2 m_Position;
    SHVector2 m_Tangent;  // The last control point, or the position when the last segment had none.
    SHVector2 m_ContourStart;
    SHVector2 m_Origin;  // What the current command's coordinates are measured from.
    bool m_ContourOpen = false;
};

// The end angle is below the start angle for a clockwise arc, and either way it may lie outside 0
// to 2 pi.
struct CircularArc {
    SHVector2 centre;
    float radius;
    float startAngle;
    float endAngle;
};

// The arc that `segment` asks for between two different points. A radius too small to span them is grown.
CircularArc FitCircle(int segment, SHVector2 start, SHVector2 end, float wantedRadius) {
    const bool large = segment == VG_LCCWARC_TO || segment == VG_LCWARC_TO;
    const bool clockwise = segment == VG_SCWARC_TO || segment == VG_LCWARC_TO;

    const SHVector2 chord = end - start;
    const float halfChord = chord.normal() / 2;
    const float radius = std::max(wantedRadius, halfChord);
    // Pythagoras in factored form: radius 5 and half chord 3 give 2 * 8 = 16, so the centre lies 4
    // from the chord. The radius is at least half the chord, so the root never sees a negative
    // number. A grown radius gives 0, which puts the centre on the chord's midpoint.
    const float height = std::sqrt((radius - halfChord) * (radius + halfChord));
    // A small counter-clockwise arc has its centre on the left of the chord. Changing either the
    // size or the direction moves it to the other side, and changing both moves it back.
    const bool centreOnLeft = large == clockwise;
    const SHVector2 centre = MidPoint(start, end) + LeftOf(chord / chord.normal()) * (centreOnLeft ? height : -height);

    const float startAngle = SHPath::shVectorOrientation(start - centre);
    const float smallSweep = SHVector2::ANGLE2(start - centre, end - centre);
    const float sweep = large ? 2 * kPi - smallSweep : smallSweep;
    return {centre, radius, startAngle, clockwise ? startAngle - sweep : startAngle + sweep};
}

}  // namespace

void SHPath::shProcessPathData(VGContext& context, int flags, const SegmentFunc& func,
                               std::span<MutableInteger> userData) {
    constexpr std::array<float, 2> kNoOffset{};
    const bool repair = flags & SH_PROCESS_REPAIR_ENDS;
    const auto emit = [&](int segment, int command) {
        func.callback(context, *this, segment, command, context.shProcessPathData_data, userData);
    };

    Pen pen(context, flags);
    // The span covers spare capacity as well; segCount is what ends the walk.
    std::span<const float> unread = data;
    for (int i = 0; i < segCount; ++i) {
        const int command = segs[i];
        const auto coordinates = unread.first(shCoordsPerCommand[command >> 1]);
        unread = unread.subspan(coordinates.size());

        const bool isMove = SegmentOf(command) == VG_MOVE_TO;
        // After a close, a line has no move of its own, so a relative move by zero starts a
        // contour where the pen stands. It is emitted before the pen follows the real command,
        // because both use the same data. A close with nothing open is skipped.
        if (repair && !isMove && !pen.IsContourOpen()) {
            if (SegmentOf(command) == VG_CLOSE_PATH) continue;
            emit(pen.Follow(VG_MOVE_TO_REL, kNoOffset), command);
        }

        // The pen follows even a move that is dropped, since the next one may be relative to it.
        const int segment = pen.Follow(command, coordinates);
        // Of several moves in a row only the last is passed on, and none at the path's end.
        const bool leadsNowhere = isMove && (i + 1 == segCount || SegmentOf(segs[i + 1]) == VG_MOVE_TO);
        if (!(repair && leadsNowhere)) emit(segment, command);
    }
}

// Unrotates the ellipse and stretches it along y into a circle of radius rh, fits the circle
// there, and maps centre and axes back. With radii 4 and 2, y is doubled on the way in and halved
// on the way out.
bool SHPath::shCentralizeArc(VGContext& context, int command, SegmentData& arc) {
    const float rh = arc[kRadiusH];
    const float rv = arc[kRadiusV];
    const float rotation = Radians(arc[kRotation]);
    const SHVector2 end = arc.Point(kStoredEnd);
    const auto becomeLine = [&] {
        arc.SetPoint(kFirst, end);
        return false;
    };
    // Both radii are used as divisors below.
    if (SH_NEARZERO(rh) || SH_NEARZERO(rv)) return becomeLine();

    StackPool<SHMatrix3x3>::Scope matrices(context.matrixPool);
    SHMatrix3x3& tmp = matrices.require();

    SHMatrix3x3& toCircle = matrices.require();
    // A pooled matrix still holds its last user's values. tmp needs no reset, since each step
    // overwrites it before reading.
    toCircle.identity();
    toCircle.rotateL(tmp, -rotation);
    toCircle.scaleL(tmp, 1, rh / rv);
    SHVector2 from = arc.Point(kPen);
    SHVector2 to = end;
    // Moves both points into circle space for FitCircle, and compares them there. Equal points
    // leave no chord to give a direction, and its length of 0 would be a divisor.
    if (toCircle.transform(from) == toCircle.transform(to)) return becomeLine();

    CircularArc circle = FitCircle(SegmentOf(command), from, to, rh);
    SHVector2 ux{circle.radius, 0};
    SHVector2 uy{0, circle.radius};

    SHMatrix3x3& toEllipse = matrices.require();
    toEllipse.identity();
    // Undoes the two steps above in reverse order, so the scaling comes before the rotation.
    toEllipse.scaleL(tmp, 1, rv / rh);
    toEllipse.rotateL(tmp, rotation);
    arc.SetPoint(kCentre, toEllipse.transform(circle.centre));
    // The axes are directions and must not pick up a translation. A point at angle t is the centre
    // plus cos t times the first axis plus sin t times the second.
    arc.SetPoint(kAxisX, toEllipse.transformDir(ux));
    arc.SetPoint(kAxisY, toEllipse.transformDir(uy));
    arc[kStartAngle] = circle.startAngle;
    arc[kEndAngle] = circle.endAngle;
    // Uses the end as it was given, free of the rounding of the trip through circle space.
    arc.SetPoint(kCentralEnd, end);
    return true;
}

}  // namespace VG

// SHGeometry: from segments to contours of straight pieces.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "vg/sh_geometry.h"

namespace VG::SHGeometry {
namespace {

using enum SegmentData::Points;
using enum SegmentData::CentralArc;

// Slots of the user data that travel with each segment callback.
enum UserData { kContourStart, kSurfaceSpace };

// How far a straight piece may stray from its curve.
constexpr float kTolerance = 1;

bool IsNearChord(SHVector2 point, SHVector2 start, SHVector2 end) {
    const SHVector2 gap = SHVector2{}.setToDif(point, MidPoint(start, end));
    return gap.x + gap.y <= kTolerance;
}

// d1 and d2 are three times the offsets of the inner control points from the thirds of the chord.
// The curve strays from the chord by at most a quarter of the larger offsets, so a piece that
// passes is well within kTolerance. Inner points 1 above the thirds of a level chord give 3 in y,
// and 9 exceeds 1, so that piece is halved.
bool IsFlat(const SHCubic& c) {
    const SHVector2 d1 = c.p2 * 3 - c.p1 * 2 - c.p4;
    const SHVector2 d2 = c.p3 * 3 - c.p4 * 2 - c.p1;
    return std::max(d1.x * d1.x, d2.x * d2.x) + std::max(d1.y * d1.y, d2.y * d2.y) <= kTolerance * kTolerance;
}

std::pair<SHQuad, SHQuad> Halve(const SHQuad& q) {
    const SHVector2 before = MidPoint(q.p1, q.p2);
    const SHVector2 after = MidPoint(q.p2, q.p3);
    // This point lies on the curve and ends one half and starts the other, so the halves meet
    // without a gap.
    const SHVector2 middle = MidPoint(before, after);
    return {{q.p1, before, middle}, {middle, after, q.p3}};
}

std::pair<SHCubic, SHCubic> Halve(const SHCubic& c) {
    const SHVector2 first = MidPoint(c.p1, c.p2);
    const SHVector2 last = MidPoint(c.p3, c.p4);
    const auto [before, after] = Halve(SHQuad{first, MidPoint(c.p2, c.p3), last});
    // Halving the quad of the three midpoints yields the inner control points next to the split
    // and the split point itself, which is before.p3 and after.p1.
    return {{c.p1, first, before.p2, before.p3}, {after.p1, after.p2, last, c.p4}};
}

// Halves a curve until its pieces are flat or at the deepest level, and emits them from start to end. The first half
// of a piece goes on top of the second, so the piece at the bottom is always the one that ends the curve.
// `emit(piece, isLast)` returns false to stop.
template <class Piece>
void Subdivide(VGContext::PieceStack<Piece>& stack, const Piece& whole, auto isFlat, auto halve, auto emit) {
    // A second half keeps its place, so the height of the stack would not stop a piece that rounding never flattens.
    VGContext::PieceStack<int> depth{};
    stack[0].set(whole);
    for (int top = 0; top >= 0;) {
        // A piece's index never exceeds its depth, because a split raises the depth of both halves
        // but the index of just one. The depth limit therefore bounds the height of the stack too.
        if (depth[top] == VGContext::SH_MAX_RECURSE_DEPTH - 1 || isFlat(stack[top])) {
            if (!emit(stack[top], top == 0)) return;
            --top;
        } else {
            const auto [first, second] = halve(stack[top]);
            // The halves are copies, so overwriting the piece they came from does not disturb
            // them.
            stack[top].set(second);
            stack[top + 1].set(first);
            depth[top + 1] = ++depth[top];
            ++top;
        }
    }
}

// Reads segment data in the space that the path is flattened in.
struct SegmentReader {
    const SegmentData& data;
    const SHMatrix3x3* toSurface;  // Null in path space.

    SHVector2 Point(int index) const {
        SHVector2 point = data.Point(index);
        return toSurface ? toSurface->transform(point) : point;
    }

    // The axes of an arc are offsets from its centre, not places, so a translation must not reach
    // them.
    SHVector2 Direction(int index) const {
        SHVector2 direction = data.Point(index);
        return toSurface ? toSurface->transformDir(direction) : direction;
    }
};

// Each adds the inner vertices of a curve and returns its end.

SHVector2 FlattenQuad(VGContext& context, SHPath& p, const SegmentReader& in, int contourStart) {
    StackPool<SHQuad>::Scope quads(context.quadPool);
    SHQuad& quad = quads.require();
    // The control points are transformed before the curve is divided, so the tolerance applies in
    // the space of the resulting vertices.
    quad.set({in.Point(kPen), in.Point(kFirst), in.Point(kSecond)});
    shSubrecurseQuad(context, p, quad, contourStart);
    return quad.p3;
}

SHVector2 FlattenCubic(VGContext& context, SHPath& p, const SegmentReader& in, int contourStart) {
    StackPool<SHCubic>::Scope cubics(context.cubicPool);
    SHCubic& cubic = cubics.require();
    cubic.set({in.Point(kPen), in.Point(kFirst), in.Point(kSecond), in.Point(kThird)});
    shSubrecurseCubic(context, p, cubic, contourStart);
    return cubic.p4;
}

SHVector2 FlattenArc(VGContext& context, SHPath& p, const SegmentReader& in, int contourStart) {
    StackPool<SHArc>::Scope arcs(context.arcPool);
    SHArc& arc = arcs.require();
    // The ends come from the segment, not from the angles, so rounding in the cosines cannot pull
    // the arc away from its neighbours.
    arc.set({in.Point(kPen), in.Point(kCentralEnd), in.data[kStartAngle], in.data[kEndAngle]});
    shSubrecurseArc(context, p, arc, in.Point(kCentre), in.Direction(kAxisX), in.Direction(kAxisY), contourStart);
    return arc.p2;
}

}  // namespace

void shFlattenPath(VGContext& context, SHPath& p, int surfaceSpace) {
    // shSubdivideSegment handles moves, lines, closes, quads, cubics and centralized arcs, so
    // other forms must be rewritten before they reach it. An arc still in its stored form would
    // have its radii read as its centre.
    constexpr int kSimplifyAll = SHPath::SH_PROCESS_SIMPLIFY_LINES | SHPath::SH_PROCESS_SIMPLIFY_CURVES |
                                 SHPath::SH_PROCESS_CENTRALIZE_ARCS | SHPath::SH_PROCESS_REPAIR_ENDS;
    p.vertices.clear();
    // Until a move sets a real index, -1 makes shAddVertex throw.
    context.shFlattenPath_userData[kContourStart].set(-1);
    context.shFlattenPath_userData[kSurfaceSpace].set(surfaceSpace);
    p.shProcessPathData(context, kSimplifyAll, sSubdivideSegment, context.shFlattenPath_userData);
}

void shSubdivideSegment(VGContext& context, SHPath& p, int segment, int /*originalCommand*/, const SegmentData& data,
                        std::span<MutableInteger> userData) {
    // The size before the move's own vertex is added is the index which that vertex will get. This
    // has to precede the read below.
    if (segment == VG_MOVE_TO) userData[kContourStart].set(p.vertices.size());
    const int contourStart = userData[kContourStart].get();
    const SegmentReader in{data, userData[kSurfaceSpace].get() ? &context.pathTransform : nullptr};

    StackPool<SHVertex>::Scope vertices(context.vertexPool);
    SHVertex& end = vertices.require();
    // SEGEND marks where the stroker places a join in the chosen style; the inner vertices of a
    // curve lack it and are treated as bends.
    end.set({.point = in.Point(kFirst), .flags = SHPath::SH_VERTEX_FLAG_SEGEND});
    switch (segment) {
        // The flags of a contour's first vertex serve as its vertex count, so they must start at
        // 0. A move followed by one line leaves 2 there.
        case VG_MOVE_TO: end.flags = 0; break;
        case VG_LINE_TO: break;
        // On the last vertex of a contour this flag makes the stroker join the end to the start
        // instead of capping both.
        case VG_CLOSE_PATH: end.flags |= SHPath::SH_VERTEX_FLAG_CLOSE; break;
        case VG_QUAD_TO: end.point = FlattenQuad(context, p, in, contourStart); break;
        case VG_CUBIC_TO: end.point = FlattenCubic(context, p, in, contourStart); break;
        default:
            if (!SHPath::shIsArcSegment(segment)) {
                throw std::invalid_argument(fmt::format("segment should be arc: {}", segment));
            }
            end.point = FlattenArc(context, p, in, contourStart);
    }
    shAddVertex(p, end, contourStart);
}

void shSubrecurseQuad(VGContext& context, SHPath& p, const SHQuad& quad, int contourStart) {
    const auto isFlat = [](const SHQuad& piece) { return IsNearChord(piece.p2, piece.p1, piece.p3); };
    const auto halve = [](const SHQuad& piece) { return Halve(piece); };
    // The last piece adds nothing, because shSubdivideSegment appends the end itself, with its
    // flags. The stack belongs to the context and is overwritten by each call.
    Subdivide(context.shSubrecurseQuad_quads, quad, isFlat, halve,
              [&](const SHQuad& piece, bool isLast) { return isLast || shAddVertex(p, {piece.p3}, contourStart); });
}

void shSubrecurseCubic(VGContext& context, SHPath& p, const SHCubic& cubic, int contourStart) {
    const auto halve = [](const SHCubic& piece) { return Halve(piece); };
    Subdivide(context.shSubrecurseCubic_cubics, cubic, IsFlat, halve,
              [&](const SHCubic& piece, bool isLast) { return isLast || shAddVertex(p, {piece.p4}, contourStart); });
}

void shSubrecurseArc(VGContext& context, SHPath& p, const SHArc& arc, SHVector2 c, SHVector2 ux, SHVector2 uy,
                     int contourStart) {
    const auto halve = [&](const SHArc& piece) {
        // Halving the angle rather than the chord keeps the new point on the ellipse, however long
        // the arc.
        const float angle = (piece.a1 + piece.a2) / 2;
        const SHVector2 middle = c + ux * std::cos(angle) + uy * std::sin(angle);
        return std::pair<SHArc, SHArc>{{piece.p1, middle, piece.a1, angle}, {middle, piece.p2, angle, piece.a2}};
    };
    const auto middleOf = [&](const SHArc& piece) { return halve(piece).first.p2; };
    const auto isFlat = [&](const SHArc& piece) { return IsNearChord(middleOf(piece), piece.p1, piece.p2); };
    Subdivide(context.shSubrecurseArc_arcs, arc, isFlat, halve, [&](const SHArc& piece, bool isLast) {
        // The middle of a flat piece is added as well, so even an arc that is never split gets one
        // inner vertex, and one split once gets three. The middle goes first to keep the vertices
        // in path order.
        return shAddVertex(p, {middleOf(piece)}, contourStart) && (isLast || shAddVertex(p, {piece.p2}, contourStart));
    });
}

bool shAddVertex(SHPath& p, const SHVertex& v, int contourStart) {
    if (contourStart < 0) throw std::out_of_range("contourStart should >= 0");
    // Refusing before anything changes keeps the contour's count equal to the vertices it has. The
    // false result also stops the subdivision of a curve.
    if (p.vertices.size() >= SH_MAX_VERTICES) return false;
    p.vertices.add(v);
    // This must follow the add: for a move, `contourStart` is the index of the vertex just
    // appended, which counts itself.
    VertexSerializer::addFlag(p.vertices, contourStart);
    return true;
}

// Vertices flattened with `surfaceSpace` set already include the context's path transform, so
// passing that matrix here would apply it twice.
void shTransformVertices(const SHMatrix3x3& m, SHPath& p) {
    for (int i = p.vertices.size() - 1; i >= 0; --i) {
        SHVector2 point = p.vertices.get(i).point;
        VertexSerializer::setPoint(p.vertices, i, m.transform(point));
    }
}

void shFindBoundbox(SHPath& p) {
    // Starting from the first vertex keeps the origin out of the box: (5, 5) and (8, 9) give a
    // minimum of (5, 5). Without vertices, both corners are zero. The width of the stroke is not
    // included.
    p.min = p.max = p.vertices.size() > 0 ? p.vertices.get(0).point : SHVector2{};
    for (int i = 1; i < p.vertices.size(); ++i) {
        const SHVector2 point = p.vertices.get(i).point;
        p.min.set(std::min(p.min.x, point.x), std::min(p.min.y, point.y));
        p.max.set(std::max(p.max.x, point.x), std::max(p.max.y, point.y));
    }
}

}  // namespace VG::SHGeometry

// The geometry of a path, in two steps. Flattening turns its commands into contours of straight pieces that stay
// within one unit of the true curves. Stroking covers those contours with triangles.
#pragma once

#include <span>

#include "vg/sh_path.h"

namespace VG::SHGeometry {

// Flattening

inline constexpr int SH_MAX_VERTICES = 999'999'999;

// Replaces the path's vertices. If `surfaceSpace` is 1 they come out transformed by the context's path transform.
void shFlattenPath(VGContext& context, SHPath& p, int surfaceSpace);

// Adds the vertices of one simplified segment. The user data are the index of the contour's first vertex, which a
// move sets, and `surfaceSpace`.
void shSubdivideSegment(VGContext& context, SHPath& p, int segment, int originalCommand, const SegmentData& data,
                        std::span<MutableInteger> userData);

class SubdivideSegment final : public SHPath::SegmentFunc {
public:
    void callback(VGContext& c, SHPath& p, int segment, int originalCommand, const SegmentData& data,
                  std::span<MutableInteger> userData) const override {
        shSubdivideSegment(c, p, segment, originalCommand, data, userData);
    }
};

inline const SubdivideSegment sSubdivideSegment;

// Each adds the inner vertices of a curve, in order; its two ends are the caller's.
void shSubrecurseQuad(VGContext& context, SHPath& p, const SHQuad& quad, int contourStart);
void shSubrecurseCubic(VGContext& context, SHPath& p, const SHCubic& cubic, int contourStart);
void shSubrecurseArc(VGContext& context, SHPath& p, const SHArc& arc, SHVector2 c, SHVector2 ux, SHVector2 uy,
                     int contourStart);

// Appends a vertex and counts it in its contour's first one. False when the list is full.
bool shAddVertex(SHPath& p, const SHVertex& v, int contourStart);

void shTransformVertices(const SHMatrix3x3& m, SHPath& p);
void shFindBoundbox(SHPath& p);

// Stroking

// Appends the stroke of the path's vertices to its mesh, in the context's style, and sets its strokeLength.
//
// Every corner of a triangle gets a pair (s, t). In the body and in round joins, s is the distance along the path
// and t runs from 1 on the left edge to 0 on the right. Caps and the other joins carry distances within their own
// triangles instead.
void shStrokePath(VGContext& c, SHPath& p);

// Where the stroke is cut across: a point on its centre line, the unit direction there, and the offset from the
// centre to the left edge.
struct CrossSection {
    SHVector2 centre;
    SHVector2 direction;
    SHVector2 offset;

    SHVector2 Left() const { return centre + offset; }
    SHVector2 Right() const { return centre - offset; }
    CrossSection Reversed() const { return {centre, -direction, -offset}; }
};

// The two cross sections that meet at a vertex.
struct Corner {
    CrossSection in;
    CrossSection out;

    // Positive when the path turns clockwise, which opens a gap on its left; negative for a gap on its right.
    float Turn() const { return out.offset.cross(in.offset); }
    float Angle() const { return SHVector2::ANGLE2(out.offset, in.offset); }
};

// Each fills the gap on the outside of a corner; `s` is the distance along the path.
void shStrokeJoinMiter(SHPath& p, const Corner& corner);
void shStrokeJoinBevel(SHPath& p, const Corner& corner);
void shStrokeJoinRoundUV(SHPath& p, const Corner& corner, float s);
void shStrokeCurveWedge(SHPath& p, const Corner& corner, float s);

// Each caps the stroke beyond `end`, whose direction points out of the stroke.
void shStrokeCapRound(SHPath& p, const CrossSection& end);
void shStrokeCapSquare(SHPath& p, const CrossSection& end, float extension);

// A piece of the body. s is l2 at p1 and p4, and l1 at p2 and p3; t is 1 at p1 and p2, and 0 at p3 and p4.
void shPushStrokeQuadUV(SHPath& p, SHVector2 p1, SHVector2 p2, SHVector2 p3, SHVector2 p4, float l1, float l2);
// (u2, v2) at p1 and p2, and (u1, v1) at p3.
void shPushStrokeTriUV(SHPath& p, SHVector2 p1, SHVector2 p2, SHVector2 p3, float u1, float v1, float u2, float v2);
// (0, h) at p1 and p2, and (h, 0) at p3, where h is the height of p3 over the other two.
void shPushStrokeTri(SHPath& p, SHVector2 p1, SHVector2 p2, SHVector2 p3);
// Two such triangles whose height w is known.
void shPushStrokeQuad(SHPath& p, SHVector2 p1, SHVector2 p2, SHVector2 p3, SHVector2 p4, float w);

// Finds where the lines o1 + a v1 and o2 + b v2 cross. When they are parallel, `xsection` is left as it was.
bool shLineLineXsection(SHVector2 o1, SHVector2 v1, SHVector2 o2, SHVector2 v2, SHVector2& xsection);

}  // namespace VG::SHGeometry

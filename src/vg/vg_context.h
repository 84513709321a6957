// The stroke settings of the draw in progress, and the scratch objects that all paths share. Nothing in it matters
// from one draw to the next. It is for the main thread only, and drawing is not re-entrant.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "vg/mutable_integer.h"
#include "vg/pool_managers.h"
#include "vg/segment_data.h"
#include "vg/vg_enums.h"

namespace VG {

struct VGContext {
    static constexpr int SH_PATH_MAX_COORDS_PROCESSED = SegmentData{}.size();
    static constexpr int SH_MAX_RECURSE_DEPTH = 16;

    template <class Piece>
    using PieceStack = std::array<Piece, SH_MAX_RECURSE_DEPTH>;

    static VGContext& GetInstance() {
        static VGContext instance;
        return instance;
    }

    float strokeLineWidth = 1;
    VGCapStyle strokeCapStyle = VG_CAP_BUTT;
    VGJoinStyle strokeJoinStyle = VG_JOIN_MITER;
    float strokeMiterLimit = 4;
    // Every stroke is solid; a pattern only keeps it from being cached.
    std::vector<float> strokeDashPattern;
    float strokeDashPhase = 0;
    bool strokeDashPhaseReset = false;

    // From path space to the surface, where curves are flattened to within one unit.
    SHMatrix3x3 pathTransform;

    StackPool<SHVector2> vectorPool{std::make_unique<VectorManager>()};
    StackPool<SHQuad> quadPool{std::make_unique<QuadManager>()};
    StackPool<SHCubic> cubicPool{std::make_unique<CubicManager>()};
    StackPool<SHArc> arcPool{std::make_unique<ArcManager>()};
    StackPool<SHMatrix3x3> matrixPool{std::make_unique<MatrixManager>()};
    StackPool<SHVertex> vertexPool{std::make_unique<VertexManager>()};

    PieceStack<SHArc> shSubrecurseArc_arcs;
    PieceStack<SHQuad> shSubrecurseQuad_quads;
    PieceStack<SHCubic> shSubrecurseCubic_cubics;
    SegmentData shProcessPathData_data{};
    std::array<MutableInteger, 2> shFlattenPath_userData;
};

}  // namespace VG

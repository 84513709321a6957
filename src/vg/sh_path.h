// A path: its commands and their coordinates, the vertices and the stroke made from them, and the keys that say when
// those have to be made again. SHGeometry and SHPipeline do the making.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "vg/vertex_serializer.h"
#include "vg/vg_context.h"
#include "vg/vg_smooth_shape.h"

namespace VG {

struct SHPath {
    static constexpr int MIN_CAPACITY_INCREMENT = 12;

    static constexpr int SH_VERTEX_FLAG_CLOSE = 1;   // The vertex closes its contour.
    static constexpr int SH_VERTEX_FLAG_SEGEND = 2;  // The vertex ends a segment, so a join belongs there.

    static constexpr int SH_SEGMENT_TYPE_COUNT = 13;
    static constexpr int SH_PATH_MAX_COORDS = 6;
    static constexpr int SH_PATH_MAX_COORDS_PROCESSED = VGContext::SH_PATH_MAX_COORDS_PROCESSED;

    static constexpr int SH_PROCESS_SIMPLIFY_LINES = 1;   // Horizontal and vertical lines become plain lines.
    static constexpr int SH_PROCESS_SIMPLIFY_CURVES = 2;  // Smooth curves get their implied control point.
    static constexpr int SH_PROCESS_CENTRALIZE_ARCS = 4;  // Arcs go through shCentralizeArc.
    static constexpr int SH_PROCESS_REPAIR_ENDS = 8;      // Every contour starts with exactly one move.

    // Indexed by segment type, which is a command shifted right by one.
    static constexpr std::array<int, SH_SEGMENT_TYPE_COUNT> shCoordsPerCommand{0, 2, 2, 1, 1, 4, 6, 2, 4, 5, 5, 5, 5};
    // Storage units for one coordinate, indexed by VGPathDatatype. The unit is a float.
    static constexpr std::array<int, 4> shBytesPerDatatype{1, 1, 1, 1};

    // Receives the segments of shProcessPathData. `segment` says what `data` holds; `originalCommand` is as stored.
    class SegmentFunc {
    public:
        virtual ~SegmentFunc() = default;
        virtual void callback(VGContext& c, SHPath& p, int segment, int originalCommand, const SegmentData& data,
                              std::span<MutableInteger> userData) const = 0;
    };

    explicit SHPath(int capabilities);

    // Appends all of the commands or none. Refused are an unknown command, coordinates that are too few or not
    // finite, and anything at all on a path without VG_PATH_CAPABILITY_APPEND_TO.
    void vgAppendPathData(int newSegCount, std::span<const uint8_t> newSegs, std::span<const float> newData);

    // All three empty the path, its vertices and its stroke. Only rewindPath keeps the room for commands.
    void vgClearPath();
    void vgDestroyPath() { vgClearPath(); }
    void rewindPath();

    bool isEmptyPath() const { return segCount == 0 || dataCount == 0; }

    int vgGetPathCapabilities() const { return caps; }
    void vgRemovePathCapabilities(int capabilities) { caps &= ~capabilities; }

    // Makes room for that many more commands and coordinates.
    void shResizePathData(int newSegCount, int newDataCount);

    // Hands every segment to `func` in absolute coordinates. `flags` is a sum of SH_PROCESS_*.
    void shProcessPathData(VGContext& context, int flags, const SegmentFunc& func, std::span<MutableInteger> userData);

    // Rewrites a stored arc in its central form. If it is too flat or too short to have a centre, rewrites it as a
    // line to its end and returns false.
    static bool shCentralizeArc(VGContext& context, int command, SegmentData& arc);

    // How many coordinates the first `segcount` commands take, or -1 if one of them is unknown or missing.
    static int shCoordCountForData(int segcount, std::span<const uint8_t> commands);

    // Takes a segment type.
    static bool shIsValidCommand(int c) { return c >= 0 && c < SH_SEGMENT_TYPE_COUNT; }
    // Takes an absolute command.
    static bool shIsArcSegment(int s) { return s >= VG_SCCWARC_TO && s <= VG_LCWARC_TO && s % 2 == 0; }
    static bool SH_NEARZERO(float a) { return a >= -0.0001f && a < 0.0001f; }
    // The direction of v, counter-clockwise from the x axis, from 0 to 2 pi; 0 when it has no length.
    static float shVectorOrientation(SHVector2 v);

    int caps;
    VGPathDatatype datatype = VG_PATH_DATATYPE_F;

    // The vectors' sizes are the capacities; the counts say how much is in use.
    std::vector<uint8_t> segs;
    std::vector<float> data;
    int segCount = 0;
    int dataCount = 0;

    VertexList vertices;
    SHVector2 min, max;  // The box around the vertices.

    VGSmoothShape stroke;
    float strokeLength = 0;

    // What the vertices were made from.
    bool cacheDataValid = true;
    bool cacheTransformInit = false;
    SHMatrix3x3 cacheTransform;

    // What the stroke was made from.
    bool cacheStrokeInit = false;
    bool cacheStrokeTessValid = false;
    float cacheStrokeLineWidth = 0;
    VGCapStyle cacheStrokeCapStyle = VG_CAP_BUTT;
    VGJoinStyle cacheStrokeJoinStyle = VG_JOIN_MITER;
    float cacheStrokeMiterLimit = 0;
    float cacheStrokeDashPhase = 0;
    bool cacheStrokeDashPhaseReset = false;
};

}  // namespace VG

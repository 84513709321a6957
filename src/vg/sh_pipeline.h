// Brings a path's stroke up to date, flattening and stroking only when what they were made from has changed.
#pragma once

#include <array>

#include "vg/path_style.h"
#include "vg/sh_path.h"

namespace VG::SHPipeline {

// Indexed by PaintMode, StrokeJoin and StrokeCap.
inline constexpr std::array<int, 3> STYLES{VG_FILL_PATH, VG_STROKE_PATH, VG_FILL_PATH | VG_STROKE_PATH};
inline constexpr std::array STROKE_JOINS{VG_JOIN_MITER, VG_JOIN_ROUND, VG_JOIN_BEVEL};
inline constexpr std::array STROKE_CAPS{VG_CAP_BUTT, VG_CAP_ROUND, VG_CAP_SQUARE};

void vgDrawPath(VGContext& context, SHPath& p, const PathStyle& style);

// Whether the vertices, or the stroke, can be used as they are. On false the keys have been renewed, and the caller
// has to rebuild.
bool shIsTessCacheValid(VGContext& c, SHPath& p);
bool shIsStrokeCacheValid(VGContext& c, SHPath& p);

// Painting is the UI system's work, so these two steps are empty.
inline void shDrawBoundBox() {}
inline void shDrawPaintMesh() {}

}  // namespace VG::SHPipeline

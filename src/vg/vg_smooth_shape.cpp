/*
 * Gathers a stroke's box and triangles, turns the triangles into a coloured, textured mesh, and
 * measures how far a point lies from a line.
 */
#include "vg/vg_smooth_shape.h"

#include <cmath>
#include <numeric>

namespace VG {
namespace {

constexpr float kShortestLine = 0.01f;
constexpr float kShortestStroke = 0.000001f;

}  // namespace

void VGSmoothShape::beginShape() {
    mVertices.clear();
    mUVs.clear();
}

void VGSmoothShape::setBoundingBox(float left, float top, float right, float bottom) {
    mBox = {left, top, right - left, bottom - top};
}

void VGSmoothShape::OnPopulateMesh(engine::Mesh& mesh, engine::Color color, const engine::Rect& uv,
                                   float strokeLength) const {
    const engine::Color32 bytes = color.ToBytes();

    mesh.Clear();
    mesh.vertices.resize(mVertices.size());
    for (size_t i = 0; i < mVertices.size(); ++i) {
        const auto [s, t] = mUVs[i];
        // Turns s into a share of the stroke: 30 of 120 gives 0.25. A stroke of almost no length
        // would divide by zero, so its vertices get 0.
        const float along = strokeLength > kShortestStroke ? s / strokeLength : 0;
        mesh.vertices[i] = {{mVertices[i].x, mVertices[i].y}, bytes, uv.At({along, t})};
    }
    // No vertex is shared, so the indices just count up.
    mesh.indices.resize(mVertices.size());
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
}

float VGSmoothShape::distance(float x, float y, float x1, float y1, float x2, float y2) {
    const SHVector2 line{x2 - x1, y2 - y1};
    const float length = line.normal();
    // The cross product is the length times the height over the line. For (3, 4) and the line from
    // (0, 0) to (10, 0), it is 40, and 40 / 10 gives 4.
    return length < kShortestLine ? MAX_DIST : std::abs(line.cross({x - x1, y - y1})) / length;
}

}  // namespace VG

#include "vg/vg_smooth_shape.h"

#include <cmath>

namespace VG {
namespace {

constexpr float kShortestLine = 0.01f;
constexpr float kShortestStroke = 0.000001f;

}  // namespace

void VGSmoothShape::beginShape() {
    mVertices.clear();
    mUVs.clear();
}

void VGSmoothShape::add(SHVector2 p, float s, float t) {
    mVertices.push_back(p);
    mUVs.push_back({s, t});
}

void VGSmoothShape::setBoundingBox(float left, float top, float right, float bottom) {
    mBox = {left, top, right - left, bottom - top};
}

void VGSmoothShape::OnPopulateMesh(engine::Mesh& mesh, engine::Color color, const engine::Rect& uv, float strokeLength) const {
    const engine::Color32 bytes = color.ToBytes();
    const int count = static_cast<int>(mVertices.size());

    mesh.Clear();
    for (int i = 0; i < count; ++i) {
        const auto [s, t] = mUVs[i];
        const float along = strokeLength > kShortestStroke ? s / strokeLength : 0;
        mesh.AddVertex({mVertices[i].x, mVertices[i].y}, bytes, uv.At({along, t}));
    }
    for (int i = 0; i + 2 < count; i += 3) mesh.AddTriangle(i, i + 1, i + 2);
}

float VGSmoothShape::distance(float x, float y, float x1, float y1, float x2, float y2) {
    const SHVector2 line{x2 - x1, y2 - y1};
    const float length = line.normal();
    return length < kShortestLine ? MAX_DIST : std::abs(line.cross({x - x1, y - y1})) / length;
}

}  // namespace VG

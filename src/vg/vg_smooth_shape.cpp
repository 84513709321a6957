#include "vg/vg_smooth_shape.h"

#include <algorithm>
#include <cmath>

namespace VG {
namespace {

constexpr float kShortestLine = 0.01f;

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

float VGSmoothShape::distance(float x, float y, float x1, float y1, float x2, float y2) {
    const SHVector2 line{x2 - x1, y2 - y1};
    const float length = line.normal();
    return length < kShortestLine ? MAX_DIST : std::abs(line.cross({x - x1, y - y1})) / length;
}

}  // namespace VG

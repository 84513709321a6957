// The triangles of one path's stroke: three vertices each, every vertex a position and a pair (s, t) that places it
// along and across the stroke.
#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "vg/sh_vector2.h"

namespace VG {

// An upright rectangle, from its lowest x and y.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class VGSmoothShape {
public:
    static constexpr float MAX_DIST = 10000;
    static constexpr float INV_MAX_DIST = 1 / MAX_DIST;

    // Empties the shape and keeps its storage.
    void beginShape();
    void add(SHVector2 p, float s, float t) {
        mVertices.push_back(p);
        mUVs.emplace_back(s, t);
    }
    // A shape is ready to draw after every triangle, so there is nothing to finish.
    void endShape() {}

    void setBoundingBox(float left, float top, float right, float bottom);
    const Box& BoundingBox() const { return mBox; }

    std::span<const SHVector2> Vertices() const { return mVertices; }
    // s in x and t in y, for each vertex.
    std::span<const SHVector2> UVs() const { return mUVs; }

    // Replaces the mesh with the shape, stretching `uv` once along the stroke and once across it.
    void OnPopulateMesh(engine::Mesh& mesh, engine::Color color, const engine::Rect& uv, float strokeLength) const;

    // The distance of (x, y) from the line through two points, or MAX_DIST when they are too close to make a line.
    static float distance(float x, float y, float x1, float y1, float x2, float y2);

private:
    std::vector<SHVector2> mVertices;
    std::vector<SHVector2> mUVs;
    Box mBox;
};

}  // namespace VG

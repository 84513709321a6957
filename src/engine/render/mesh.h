// Triangles in a graphic's local space. Clearing keeps the memory, so refilling a mesh allocates nothing.
#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

struct Vertex {
    Vec2 position{0};
    Color32 color;
    // Over the whole texture, from (0, 0) at its bottom left to (1, 1).
    Vec2 uv{0};
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // How large one pixel of the texture is drawn, in local units; it chooses the resolution that is used.
    float unitsPerTexel = 1;

    void Clear() {
        vertices.clear();
        indices.clear();
        unitsPerTexel = 1;
    }
    void AddVertex(Vec2 position, Color32 color, Vec2 uv) { vertices.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

    void AddQuad(const Rect& rect, Color32 color, const Rect& uv, const Affine& transform = {}) {
        const int first = static_cast<int>(vertices.size());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            AddVertex(transform.Map(rect.At(corner)), color, uv.At(corner));
        }
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
};

}  // namespace engine

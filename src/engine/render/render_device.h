// What the engine needs of a graphics library: textures, and one list of triangles a frame.
#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/mesh.h"

namespace engine {

using TextureId = int;

// One frame. Positions and clips are window pixels from the top left, texture coordinates start at the top left,
// and colours are premultiplied.
struct DrawList {
    struct Batch {
        TextureId texture;
        Rect clip;
        // Nothing shows through, so blending can be skipped.
        bool opaque;
        int firstIndex;
        int indexCount;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual TextureId CreateTexture(Vec2i size) = 0;
    virtual void UpdateTexture(TextureId texture, Vec2i corner, const Bitmap& bitmap) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual void Draw(const DrawList& list) = 0;
};

}  // namespace engine

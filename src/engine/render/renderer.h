// Draws the running scene on a device.
#pragma once

#include "engine/render/texture_cache.h"
#include "engine/render/visible_graphics.h"

namespace engine {

class Renderer {
public:
    // With the pictures of its first frame, or some of them, already decoded.
    explicit Renderer(RenderDevice& device, PictureLoading loading = PictureLoading::Blocking,
                      TextureCache::Decodings decoded = {});

    // Decodes on this thread the pictures that the scene's next frame will wait for, as a renderer with this loading
    // would, so that one on another thread can begin with them.
    static TextureCache::Decodings DecodeNextFrame(PictureLoading loading);

    // False while the last picture still shows the scene as it is.
    bool IsStale() const;
    void Draw();

    const DrawList& LastFrame() const { return m_List; }

private:
    void BuildList();

    RenderDevice& m_Device;
    TextureCache m_Textures;
    VisibleGraphics m_Graphics;
    DrawList m_List;
    uint64_t m_DrawnRevision = 0;
};

}  // namespace engine

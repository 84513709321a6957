// Draws the running scene on a device.
#pragma once

#include "engine/render/texture_cache.h"
#include "engine/render/visible_graphics.h"

namespace engine {

class Renderer {
public:
    explicit Renderer(RenderDevice& device, PictureLoading loading = PictureLoading::Blocking)
        : m_Device(device), m_Textures(device, loading) {}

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

// A render device that draws and keeps nothing: for a renderer that only finds out what a frame needs, and for
// measuring and checking the engine's own share of a frame.
#pragma once

#include "engine/render/render_device.h"

namespace engine {

class NullDevice final : public RenderDevice {
public:
    TextureId CreateTexture(Vec2i) override { return ++m_LastTexture; }
    void UpdateTexture(TextureId, Vec2i, const Bitmap&) override {}
    void DestroyTexture(TextureId) override {}
    void Draw(const DrawList&) override {}

private:
    TextureId m_LastTexture = 0;
};

}  // namespace engine

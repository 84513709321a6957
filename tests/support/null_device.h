// A render device that draws nothing, for measuring and checking the engine's own share of a frame.
#pragma once

#include "engine/render/render_device.h"

namespace support {

class NullDevice final : public engine::RenderDevice {
public:
    engine::TextureId CreateTexture(engine::Vec2i) override { return ++m_LastTexture; }
    void UpdateTexture(engine::TextureId, engine::Vec2i, const engine::Bitmap&) override {}
    void DestroyTexture(engine::TextureId) override {}
    void Draw(const engine::DrawList&) override {}

private:
    engine::TextureId m_LastTexture = 0;
};

}  // namespace support

// A render device that draws nothing, and keeps account of the textures that the engine makes and fills.
#pragma once

#include <set>
#include <vector>

#include "engine/render/render_device.h"

namespace support {

class RecordingDevice final : public engine::RenderDevice {
public:
    engine::TextureId CreateTexture(engine::Vec2i) override { return *live.insert(++m_LastTexture).first; }
    void UpdateTexture(engine::TextureId, engine::Vec2i, const engine::Bitmap& bitmap) override {
        uploads.push_back(bitmap);
    }
    void DestroyTexture(engine::TextureId texture) override { live.erase(texture); }
    void Draw(const engine::DrawList&) override {}

    std::set<engine::TextureId> live;
    std::vector<engine::Bitmap> uploads;

private:
    engine::TextureId m_LastTexture = 0;
};

}  // namespace support

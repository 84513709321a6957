/*
 * Builds the draw list over until no picture it has to wait for is missing, then hands it to the
 * device once. Only building shows which pictures are needed, so the texture cache notes them as
 * graphics draw and stores them between passes. DecodeNextFrame makes one such pass against a
 * device that draws nothing, and returns the decodings in place of storing them.
 */
#include "engine/render/renderer.h"

#include "engine/base/errors.h"
#include "engine/engine.h"
#include "engine/render/null_device.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/services.h"
#include "engine/ui/graphic.h"

namespace engine {

Renderer::Renderer(RenderDevice& device, PictureLoading loading, TextureCache::Decodings decoded)
    : m_Device(device), m_Textures(device, loading) {
    m_Textures.Adopt(std::move(decoded));
}

TextureCache::Decodings Renderer::DecodeNextFrame(PictureLoading loading) {
    NullDevice device;
    Renderer renderer(device, loading);
    renderer.m_Textures.DecodeOnWaitingThread();
    renderer.m_Textures.BeginFrame(GetScreen().Size());
    renderer.BuildList();
    return renderer.m_Textures.TakeMissed();
}

bool Renderer::IsStale() const {
    return m_DrawnRevision != GetScene().Revision() || m_Textures.HasNewPicture();
}

void Renderer::Draw() {
    // Once per drawn frame, not per pass: it ages the atlas pages and, from the second call on,
    // drops adopted pictures.
    m_Textures.BeginFrame(GetScreen().Size());
    bool waited = false;
    for (BuildList(); m_Textures.AwaitMissed(); BuildList()) waited = true;
    // A picture that sharpens in the background is handed over in a frame that had nothing to wait for, so that it
    // never slows down one that opens a screen.
    if (!waited && m_Textures.StoreDecoded()) {
        do {
            BuildList();
        } while (m_Textures.AwaitMissed());
    }
    m_Device.Draw(m_List);
    m_DrawnRevision = GetScene().Revision();
}

void Renderer::BuildList() {
    m_List.Clear();
    Painter painter(m_List, m_Textures, Engine::Current().GetFont(), GetScreen());
    for (const VisibleGraphics::Entry& entry : m_Graphics.Collect()) {
        if (entry.state.tint.a <= 0 || entry.state.clip.IsEmpty()) continue;
        painter.SetState(entry.state);
        Guard(entry.graphic, [&] { entry.graphic->Draw(painter); });
    }
}

}  // namespace engine

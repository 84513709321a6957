/*
 * Counts updates against real time and rewrites the label of an overlay, which lives from enabling
 * to disabling, once per interval.
 */
#include "core/ui/fps_show.h"

#include "core/resource_manager.h"

namespace lexivo {

void FPSShow::OnEnable() {
    m_Overlay =
        Instantiate(ResourceManager::LoadUITemplate("UIRes/Common/FpsOverlay", false), engine::GetScene().Root());
    ShowRate();
}

void FPSShow::OnStart() {
    f_LastInterval = engine::RealTime();
    i_Frames = 0;
}

void FPSShow::OnUpdate() {
    ++i_Frames;
    const double now = engine::RealTime();
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // Divides by the time really passed, not the nominal interval: 31 frames in 0.62 s give 50.
    f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
    i_Frames = 0;
    f_LastInterval = now;
    ShowRate();
}

void FPSShow::OnDisable() {
    if (m_Overlay) m_Overlay->Destroy();
}

void FPSShow::ShowRate() {
    m_Overlay->Find("label").Get<Text>().SetText(fmt::format(" FPS:{:.2f}", f_Fps));
}

}  // namespace lexivo

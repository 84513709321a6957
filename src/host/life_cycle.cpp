/*
 * Works out in each frame, and at once when the focus changes, whether the game should be paused,
 * and sends a message just when that differs from the last state.
 */
#include "host/life_cycle.h"

#include "engine/base/clock.h"
#include "engine/services.h"

namespace host {

LifeCycle::LifeCycle(Context& context) : m_Context(context) {
    context.board.OnCall("readyToHideSplashScreen", [](auto&) {});
    context.board.OnCall("hideSplashScreen", [](auto&) {});
    context.board.EachFrame([this] { Sync(); });
}

void LifeCycle::SetFocused(bool focused) {
    m_Focused = focused;
    Sync();
}

void LifeCycle::Sync() {
    // With both causes present, the game resumes only after both are gone.
    const bool paused = !m_Focused || m_Context.panels.IsAnyOpen();
    if (std::exchange(m_Paused, paused) == paused) return;
    Send(kGameMain, {.what = paused ? MsgCode::MSG_ON_PAUSE : MsgCode::MSG_ON_RESUME,
                     .extra = std::to_string(engine::GetClock().WallMillis())});
}

}  // namespace host

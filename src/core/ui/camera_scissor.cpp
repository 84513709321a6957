/*
 * Each late update sets the camera's viewport to scissorRect and adjusts its projection to match.
 * Once a space is set, scissorRect is first worked out again from it.
 */
#include "core/ui/camera_scissor.h"

namespace lexivo {

void CameraScissor::SetScissorRect(const Object& space, const Rect& localRect) {
    m_Space = space;
    m_LocalRect = localRect;
    FollowSpace();
}

void CameraScissor::FollowSpace() {
    const engine::Screen& screen = engine::GetScreen();
    const auto toFraction = [&](Vec2 corner) { return screen.ToScreen(m_Space->ToWorld(corner)) / screen.Size(); };
    scissorRect = {toFraction(m_LocalRect.min), toFraction(m_LocalRect.max)};
}

void CameraScissor::OnLateUpdate() {
    if (m_Space) FollowSpace();
    SetScissorRect(GetObject().Get<engine::Camera>(), scissorRect);
}

void CameraScissor::SetScissorRect(engine::Camera& camera, const Rect& rect) {
    const Rect viewport = rect.Intersection({Vec2(0), Vec2(1)});
    camera.SetViewport(viewport);
    // An empty rectangle has no size to divide by below.
    if (viewport.IsEmpty()) return;

    // The viewport squeezes the whole picture into itself; this enlarges and shifts it by just as much.
    const Vec2 zoom = 1.0f / viewport.Size();
    // A viewport from 0.5 to 1 gives a zoom of 2 and a shift of 2 - 1 - 2 = -1, which spreads the
    // picture's 0 to 1 over -1 to 1.
    const Vec2 shift = zoom - 1.0f - 2.0f * viewport.min * zoom;
    camera.SetProjection(engine::Affine::From(shift, 0, zoom) * engine::Camera::DefaultProjection());
}

}  // namespace lexivo

/*
 * Turns a graphic's draw state from the main view to that of a camera's viewport, and narrows its
 * clip to match.
 */
#include "engine/render/camera.h"

#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/services.h"

namespace engine {

Affine Camera::DefaultProjection() {
    return Affine::From(Vec2(0), 0, 2 * kCanvasUnitsPerWorldUnit / GetScreen().CanvasSize());
}

void Camera::Redirect(DrawState& state) const {
    const Screen& screen = GetScreen();
    const Rect viewport{m_Viewport.min * screen.Size(), m_Viewport.max * screen.Size()};
    const Affine toViewport = Affine::From(viewport.Center(), 0, viewport.Size() / 2.0f);
    // Read from the right: to the main screen, back to world space, through this projection to
    // -1..1, and onto the viewport.
    state.toScreen = toViewport * Projection() * screen.WorldToScreen().Inverse() * state.toScreen;
    state.clip = state.clip.Intersection(viewport);
}

void Camera::Bind(Fields& fields) {
    fields("drawnLayer", m_DrawnLayer);
}

}  // namespace engine

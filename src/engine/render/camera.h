// A second camera: it takes over the objects of one drawing layer and draws them through its own projection, and
// only inside its viewport. They keep their place in the drawing order.
#pragma once

#include "engine/render/draw_state.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
public:
    int DrawnLayer() const { return m_DrawnLayer; }

    // In fractions of the screen, from its bottom left.
    const Rect& Viewport() const { return m_Viewport; }
    void SetViewport(const Rect& viewport) { Change(m_Viewport, viewport); }

    // Maps world space to the viewport, whose edges are at -1 and 1. By default it shows what the main camera shows.
    static Affine DefaultProjection();
    Affine Projection() const { return m_Projection.value_or(DefaultProjection()); }
    void SetProjection(const Affine& projection) { Change(m_Projection, projection); }
    void ResetProjection() { Change(m_Projection, std::nullopt); }

    // Moves a graphic's state from the main camera's view into this one's.
    void Redirect(DrawState& state) const;

    void Bind(Fields& fields) override;
    const Camera* AsCamera() const override { return this; }

private:
    int m_DrawnLayer = 1;
    Rect m_Viewport{Vec2(0), Vec2(1)};
    std::optional<Affine> m_Projection;
};

}  // namespace engine

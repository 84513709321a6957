// Clips what the Camera on its object draws to a rectangle of the screen, while everything stays in its place.
#pragma once

#include "core/common.h"
#include "engine/render/camera.h"

namespace lexivo {

class CameraScissor : public Component {
public:
    // In fractions of the screen, from its bottom left.
    Rect scissorRect{Vec2(0), Vec2(1)};

    // Keeps scissorRect on a rectangle in an object's local space, also when the window is resized or the layer zooms.
    void SetScissorRect(const Object& space, const Rect& localRect);
    static void SetScissorRect(engine::Camera& camera, const Rect& rect);

protected:
    void OnLateUpdate() override;

private:
    void FollowSpace();

    Ref<const Object> m_Space;
    Rect m_LocalRect;
};

}  // namespace lexivo

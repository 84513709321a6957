// The window as the game sees it, and the main camera: how canvas and world units map to its pixels. Screen points
// are pixels from the bottom left.
#pragma once

#include "engine/base/geometry.h"

namespace engine {

class Object;

class Screen {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    explicit Screen(Vec2i size);

    Vec2 Size() const { return m_Size; }
    float Width() const { return m_Size.x; }
    float Height() const { return m_Size.y; }
    void Resize(Vec2i size);

    // 0 keeps the canvas at the reference width, 1 at the reference height. With every new size it becomes
    // whichever shows the whole reference area.
    float Match() const { return m_Match; }
    void SetMatch(float widthOrHeight);

    // Pixels per canvas unit.
    float Scale() const { return m_Scale; }
    Vec2 CanvasSize() const { return m_Size / m_Scale; }

    Affine WorldToScreen() const { return Affine::From(m_Size * 0.5f, 0, Vec2(m_Scale * kCanvasUnitsPerWorldUnit)); }
    Vec2 ToScreen(Vec2 worldPoint) const { return WorldToScreen().Map(worldPoint); }
    Vec2 ToWorld(Vec2 screenPoint) const { return WorldToScreen().Inverse().Map(screenPoint); }
    // A screen point in an object's local space.
    Vec2 ToLocal(const Object& object, Vec2 screenPoint) const;

private:
    Vec2 m_Size{0};
    float m_Match = 1;
    float m_Scale = 1;
};

}  // namespace engine

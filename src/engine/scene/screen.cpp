/*
 * Keeps the pixels per canvas unit in step with the window size and the match, for the conversions
 * between screen and world.
 */
#include "engine/scene/screen.h"

#include "engine/scene/object.h"

namespace engine {

Screen::Screen(Vec2i size) {
    Resize(size);
}

void Screen::Resize(Vec2i size) {
    const Vec2 wanted(std::max(size.x, 1), std::max(size.y, 1));
    if (std::exchange(m_Size, wanted) == wanted) return;
    // 1080 by 2400 gives 0.45, below 0.5625, so the match is 0.
    SetMatch(m_Size.x / m_Size.y < kReferenceSize.x / kReferenceSize.y ? 0 : 1);
}

void Screen::SetMatch(float widthOrHeight) {
    m_Match = widthOrHeight;
    const Vec2 ratio = m_Size / kReferenceSize;
    m_Scale = std::pow(ratio.x, 1 - m_Match) * std::pow(ratio.y, m_Match);
}

Vec2 Screen::ToLocal(const Object& object, Vec2 screenPoint) const {
    return object.FromWorld(ToWorld(screenPoint));
}

}  // namespace engine

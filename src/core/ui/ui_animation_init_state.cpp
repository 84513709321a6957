/*
 * Stores the object's resting position, moves the object relative to it and turns pivot fractions
 * into local points. Place and FollowLayout share m_Placed, the position last set.
 */
#include "core/ui/ui_animation_init_state.h"

namespace lexivo {

void UIAnimationInitState::Init(const AnimationPivots& pivots, bool layoutDirty) {
    const Object& object = GetObject();
    position0 = m_Placed = object.AnchoredPosition();
    if (!layoutDirty) {
        scale0 = object.Scale();
        r0 = object.Rotation();
        a0 = object.Opacity();
        if (const Image* image = object.TryGet<Image>()) imageA0 = image->GetColor().a;
        m_HasPose = true;
    }
    TakePivots(pivots);
}

void UIAnimationInitState::TakePivots(const AnimationPivots& pivots) {
    const Object& object = GetObject();
    const auto take = [&object](Vec2 fraction, Vec2& center) {
        const Vec2 local = (fraction - object.Pivot()) * object.SizeDelta();
        // A NaN fraction makes `local` NaN too, so that axis keeps the centre it had.
        if (!std::isnan(fraction.x)) center.x = local.x;
        if (!std::isnan(fraction.y)) center.y = local.y;
    };
    take(pivots.rotate, rotateCenter);
    take(pivots.scale, scaleCenter);
    dirty = false;
}

void UIAnimationInitState::Place(Vec2 offset) {
    m_Placed = position0 + offset;
    GetObject().SetAnchoredPosition(m_Placed);
}

void UIAnimationInitState::FollowLayout(const AnimationPivots& pivots) {
    // With position0 at 100 and Place(20), an object found at 150 gives 100 + (150 - 120) = 130.
    // m_Placed is not updated here, so Place must come before the next call, or the same move is
    // added twice.
    position0 += GetObject().AnchoredPosition() - m_Placed;
    if (dirty) TakePivots(pivots);
}

}  // namespace lexivo

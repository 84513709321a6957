/*
 * Offers point transforms for animations and passes their start, steps and end to listeners,
 * including a component on the target.
 */
#include "core/ui/ui_animation.h"

namespace lexivo {

void UIAnimation::Rotate(float degrees, Vec2& point, bool center) {
    const Vec2 rotated = engine::Affine::From(Vec2(0), degrees, Vec2(1)).MapVector(point);
    point = center ? point - rotated : rotated;
}

void UIAnimation::Scale(Vec2 factor, Vec2& point, bool center) {
    // Scaling (10, 0) by 2 about itself gives -10, which brings the scaled 20 back to 10.
    point *= center ? Vec2(1) - factor : factor;
}

void UIAnimation::BeginOnTarget() {
    uiAnimationListener = go->TryGet<UIAnimationListener>();
    if (uiAnimationListener) uiAnimationListener->OnAnimationStart(*this);
    // Checked again because the listener may have destroyed the object.
    if (go) go->SetActive(true);
}

void UIAnimation::NotifyStep() {
    animationListenr.Notify(*this);
    if (uiAnimationListener) uiAnimationListener->OnAnimation(*this);
}

void UIAnimation::NotifyEnd() {
    endListener.Notify(*this);
    if (uiAnimationListener) uiAnimationListener->OnAnimationEnd(*this);
}

}  // namespace lexivo

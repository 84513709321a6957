// Binding and playing. Reading the files is in key_frame_animation_parser.cpp.
#include "core/ui/key_frame_animation.h"

#include "core/ui/ui_animation_manager.h"

namespace lexivo {

// Works from the root down. A node without a rate takes its parent's, and the root's end time
// replaces each node's own. When a name is not found, the nodes below it get no parent and stay
// unbound too.
void KeyFrameAnimation::Init(float parentFps, Object* parent, int timeLimit) {
    if (fps <= 0) fps = parentFps;
    endTime = timeLimit;
    if (Object* target = parent ? parent->TryFind(name) : nullptr) BindTarget(*target);
    for (const auto& child : children) child->Init(fps, go.Get(), timeLimit);
}

void KeyFrameAnimation::BindTarget(Object& target) {
    go = target;
    m_FoundTarget = true;
    if (alphaFrame.HasKeys() && target.ChildCount() == 0) image = target.TryGet<Image>();
    initState = target.GetOrAdd<UIAnimationInitState>();
    // A pose already remembered is kept here; the first step renews it if it is dirty.
    if (!initState->HasPose()) initState->Init(m_Pivots, false);
    initState->animating = true;
    BeginOnTarget();
}

void KeyFrameAnimation::Reset() {
    // Time starts below zero by the delay: 12 frames at 24 per second put frame 0 half a second
    // away.
    frameTime = -startDelay;
    m_HasStepped = false;
    for (const auto& child : children) child->Reset();
}

// Returns true once the node is over, because its target is gone or its end time has passed. A
// node that never found its target returns false.
bool KeyFrameAnimation::Animate(float dt) {
    if (!m_FoundTarget) return false;
    if (!go) return true;

    if (std::exchange(m_HasStepped, true)) {
        initState->FollowLayout(m_Pivots);
    } else if (initState->dirty) {
        initState->Init(m_Pivots, true);
    }
    initState->isClickAnimation = isClickAnimation;
    frameTime += fps * dt;
    ApplyTransform();
    ApplyAlpha();
    // The children's results are ignored; each ends by its own frame time.
    for (const auto& child : children) child->Animate(dt);
    NotifyStep();

    if (endTime <= 0 || frameTime <= static_cast<float>(endTime)) return false;
    if (go) End();  // A listener may just have destroyed it.
    return true;
}

void KeyFrameAnimation::ApplyTransform() {
    // The channels' displacements are summed and placed once, relative to the remembered pose.
    // Rotation goes first because the scale's displacement has to be turned by the angle it
    // reaches.
    Vec2 offset = translateFrame.Interpolate(frameTime).value_or(Vec2(0));
    float rotation = initState->r0;
    if (const auto degrees = rotateFrame.Interpolate(frameTime)) {
        rotation += degrees->x;
        offset += ApplyRotation(degrees->x);
    }
    if (const auto factor = scaleFrame.Interpolate(frameTime)) offset += ApplyScale(*factor, rotation);
    if (const auto factor = scaleXYFrame.Interpolate(frameTime)) offset += ApplyScale(*factor, rotation);
    initState->Place(offset);
}

Vec2 KeyFrameAnimation::ApplyRotation(float degrees) {
    go->SetRotation(initState->r0 + degrees);
    Vec2 offset = initState->rotateCenter;
    Rotate(degrees, offset, true);
    // Remembered scale before remembered rotation, the order in which an object's transform
    // carries a local vector outwards.
    Scale(initState->scale0, offset, false);
    Rotate(initState->r0, offset, false);
    return offset;
}

Vec2 KeyFrameAnimation::ApplyScale(Vec2 factor, float rotation) {
    go->SetScale(initState->scale0 * factor);
    Vec2 offset = initState->scaleCenter;
    Scale(factor, offset, true);
    Scale(initState->scale0, offset, false);
    Rotate(rotation, offset, false);
    return offset;
}

void KeyFrameAnimation::ApplyAlpha() {
    const auto factor = alphaFrame.Interpolate(frameTime);
    // Without a value the opacity is left alone.
    if (!factor) return;
    if (image) {
        image->SetAlpha(initState->imageA0 * factor->x);
    } else {
        go->SetOpacity(initState->a0 * factor->x);
    }
}

void KeyFrameAnimation::End() {
    // Both flags are settled before the listeners run. Unless restore_on_end is set, the dirty
    // pose makes the next animation's first step initialise it again.
    initState->animating = false;
    initState->dirty = !restore_on_end;
    NotifyEnd();
    // Checked again because a listener may have destroyed the object.
    if (nextAnimation && go) UIAnimationManager::StartAnimation(nextAnimation, *go);
}

}  // namespace lexivo

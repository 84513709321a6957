/*
 * Runs a list of animations: starting one appends it and takes a step of zero time, and each
 * update then advances the entries by the frame's time. An entry that finishes or is abandoned
 * becomes null, and the list shrinks at the end of an update, so indices stay valid while steps
 * start further animations.
 */
#include "core/ui/ui_animation_manager.h"

#include "core/ui/ui_animation_init_state.h"

namespace lexivo {

UIAnimationManager::~UIAnimationManager() {
    for (const auto& anim : mAnimations) {
        if (anim) anim->OnAbandoned();
    }
}

UIAnimationManager& UIAnimationManager::FindOrCreate() {
    Object& root = engine::GetScene().Root();
    for (Object* object : root.Children()) {
        // An inactive "Main" is passed over, and a new one is added if no active one turns up.
        if (object->IsActive() && object->Name() == MAIN) return object->GetOrAdd<UIAnimationManager>();
    }
    return root.AddChild(std::string(MAIN)).Add<UIAnimationManager>();
}

void UIAnimationManager::RestartAnimation(std::shared_ptr<UIAnimation> anim) {
    UIAnimationManager& manager = FindOrCreate();
    const size_t index = manager.mAnimations.size();
    manager.mAnimations.push_back(anim);
    anim->Reset();
    manager.Advance(index, 0);
}

std::shared_ptr<KeyFrameAnimation> UIAnimationManager::StartAnimation(std::string_view resPath, Object& root) {
    auto anim = KeyFrameAnimation::Load(resPath, root);
    RestartAnimation(anim);
    return anim;
}

std::shared_ptr<KeyFrameAnimation> UIAnimationManager::StartAnimation(const TextAssetPtr& asset, Object& root) {
    auto anim = KeyFrameAnimation::Load(asset, root);
    RestartAnimation(anim);
    return anim;
}

bool UIAnimationManager::IsAnimating(const Object& root) {
    const auto* state = root.TryGet<UIAnimationInitState>();
    return state && state->animating;
}

bool UIAnimationManager::IsAnimatingClick(const Object& root) {
    return IsAnimating(root) && root.Get<UIAnimationInitState>().isClickAnimation;
}

void UIAnimationManager::OnUpdate() {
    // Animations started by these steps lie beyond `count`, and take their first timed step in the next frame.
    for (size_t i = 0, count = mAnimations.size(); i < count; ++i) {
        if (mAnimations[i]) Advance(i, engine::kDeltaTime);
    }
    std::erase(mAnimations, nullptr);
}

void UIAnimationManager::Advance(size_t index, float dt) {
    // A copy, because a step may start another animation, whose push_back can move the list's
    // storage. The index still fits afterwards.
    const std::shared_ptr<UIAnimation> anim = mAnimations[index];
    std::optional<bool> finished;  // Stays empty when the target is gone or the step throws.
    if (anim->go) engine::Guard(anim->go.Get(), [&] { finished = anim->Animate(dt); });
    // A step without a result is abandoned and then counts as finished; only a returned false
    // keeps the slot.
    if (!finished.has_value()) anim->OnAbandoned();
    if (finished.value_or(true)) mAnimations[index] = nullptr;
}

}  // namespace lexivo

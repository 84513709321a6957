/*
 * Start prepares a tween once and hands it to the manager, whose calls to Animate advance the
 * clock, apply the progress and tell the listeners. The last run ends by starting the successor,
 * if there is one.
 */
#include "core/ui/tween_animation.h"

#include "core/ui/ui_animation_manager.h"

namespace lexivo {

void TweenAnimation::Sequence(const std::vector<std::shared_ptr<TweenAnimation>>& anims) {
    for (size_t i = 1; i < anims.size(); ++i) anims[i - 1]->nextAnimation = anims[i];
}

void TweenAnimation::Start(Object& target) {
    go = target;
    name = target.Name();
    if (!std::exchange(inited, true)) Init();
    UIAnimationManager::RestartAnimation(shared_from_this());
}

void TweenAnimation::Init() {
    if (go) BeginOnTarget();
    if (!interpolator) interpolator = InterpolatorFactory::Get("ease-in-out 2");
    Reset();
}

void TweenAnimation::Reset() {
    curRepeatCount = 0;
    reverse = false;
    // Until the delay has passed, the negative time clamps to progress 0, so the target is held at
    // its start.
    time = -startDelay;
}

bool TweenAnimation::Animate(float dt) {
    if (!go) return true;
    // A duration of zero jumps straight to full progress and completes the run in this step.
    time = duration > 0 ? time + dt : 1;
    DoTransform(Progress(), *go);
    NotifyStep();
    if (time < duration) return false;

    // A count of 3 ends on the third run, while 0 and 1 both end on the first.
    if (repeatCount >= 0 && ++curRepeatCount >= repeatCount) {
        // Listeners run first, so they can still change the successor.
        NotifyEnd();
        if (nextAnimation) StartSuccessor();
        return true;
    }
    time = 0;
    if (reverseRepeat) reverse = !reverse;
    return false;
}

float TweenAnimation::Progress() const {
    const float elapsed = duration > 0 ? engine::Clamp01(time / duration) : 1;
    const float progress = reverse ? 1 - elapsed : elapsed;
    return interpolator ? interpolator->Interpolate(progress) : progress;
}

void TweenAnimation::StartSuccessor() {
    // A successor without a live target borrows this one. Start is bypassed, so Init does not run
    // here.
    if (!nextAnimation->go) {
        nextAnimation->go = go;
        nextAnimation->name = name;
    }
    UIAnimationManager::RestartAnimation(nextAnimation);
}

// The members of a cycle own each other, so the links have to be cut for them to be freed.
void TweenAnimation::OnAbandoned() {
    std::shared_ptr<TweenAnimation> link = std::exchange(nextAnimation, nullptr);
    while (link) link = std::exchange(link->nextAnimation, nullptr);
}

void TranslateAnimation::DoTransform(float t, Object& target) {
    target.SetLocalPosition(engine::Lerp(mStart, mEnd, engine::Clamp01(t)));
}

}  // namespace lexivo

/*
 * Slides an object to a world point and freezes an animator for a given time.
 */
#include "crossword/effects.h"

#include "core/ui/tween_animation.h"

namespace lexivo {

UIAnimation& FlyTo(Object& flier, Vec2 worldPoint, float seconds) {
    // The target is turned into the parent's space to match LocalPosition.
    const auto move =
        std::make_shared<TranslateAnimation>(flier.LocalPosition(), flier.Parent()->FromWorld(worldPoint));
    move->duration = seconds;
    move->Start(flier);
    return *move;
}

void HoldPose(Animator& animator, float seconds) {
    if (seconds <= 0) return;
    animator.SetSpeed(0);
    animator.CallLater(seconds, [&animator] { animator.SetSpeed(1); });
}

}  // namespace lexivo

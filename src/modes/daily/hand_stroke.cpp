/*
 * Builds one tween for each move between neighbouring tiles and one for the pause, then links them
 * into a ring.
 */
#include "modes/daily/hand_stroke.h"

#include "core/ui/tween_animation.h"

namespace lexivo {

void RepeatHandStroke(Object& hand, std::span<const Object* const> tiles, const StrokeTiming& timing) {
    const auto centre = [&](size_t i) { return tiles[i]->RectIn(*hand.Parent()).Center(); };
    std::vector<std::shared_ptr<TweenAnimation>> anims;
    for (size_t i = 1; i < tiles.size(); ++i)
        anims.emplace_back(std::make_shared<TranslateAnimation>(centre(i - 1), centre(i)))->duration = timing.step;
    anims.emplace_back(std::make_shared<TweenAnimation>())->duration = timing.pause;

    const std::shared_ptr<TweenAnimation> first = anims.front();
    // Naming the first again after the pause closes the ring: three tiles give two moves, the
    // pause, then the first move.
    anims.push_back(first);
    TweenAnimation::Sequence(anims);
    first->startDelay = timing.delay;
    first->Start(hand);
}

}  // namespace lexivo

// Timed animations built in code. A tween runs for a duration after an optional delay and hands its shaped progress
// to DoTransform; a plain TweenAnimation is a wait. Make them with std::make_shared.
#pragma once

#include <vector>

#include "core/ui/interpolators.h"
#include "core/ui/ui_animation.h"

namespace lexivo {

class TweenAnimation : public UIAnimation {
public:
    // The first Start replaces none by "ease-in-out 2". A tween that only ever runs as a successor stays linear.
    InterpolatorPtr interpolator;
    // Both in seconds.
    float duration = 0;
    float startDelay = 0;
    // 0 and 1 both mean one run; a negative count never ends.
    int repeatCount = 0;
    // Each run goes the opposite way from the one before.
    bool reverseRepeat = false;
    // Restarted when this one ends, on this one's object unless it has its own.
    std::shared_ptr<TweenAnimation> nextAnimation;

    // Makes each the successor of the one before. A list that ends with its own first member is an endless cycle;
    // once started, it is taken apart when its object is destroyed or the game ends.
    static void Sequence(const std::vector<std::shared_ptr<TweenAnimation>>& anims);

    // Applies the first step at once.
    void Start(Object& target);

    bool Animate(float dt) override;
    void Reset() override;
    void OnAbandoned() override;
    virtual void DoTransform(float /*t*/, Object& /*target*/) {}

private:
    void Init();
    float Progress() const;
    void StartSuccessor();

    // Since the start of the present run; negative during the delay.
    float time = 0;
    int curRepeatCount = 0;
    bool inited = false;
    bool reverse = false;
};

// Moves its object's local position in a straight line, never past either end.
class TranslateAnimation : public TweenAnimation {
public:
    TranslateAnimation(Vec2 start, Vec2 end) : mStart(start), mEnd(end) {}
    TranslateAnimation(float startX, float startY, float endX, float endY)
        : TranslateAnimation({startX, startY}, {endX, endY}) {}

    void DoTransform(float t, Object& target) override;

private:
    Vec2 mStart;
    Vec2 mEnd;
};

}  // namespace lexivo

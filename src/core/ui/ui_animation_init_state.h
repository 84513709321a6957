// Remembers the pose that an object had before its first key-frame animation; all keys are relative to that pose.
// Scale, rotation and opacity are taken once, the position again whenever the state is dirty.
#pragma once

#include <limits>

#include "core/common.h"

namespace lexivo {

// Where an animation turns and scales its object, as fractions of the rectangle. NaN leaves an axis at the object's
// own pivot.
struct AnimationPivots {
    Vec2 rotate{std::numeric_limits<float>::quiet_NaN()};
    Vec2 scale{std::numeric_limits<float>::quiet_NaN()};
};

class UIAnimationInitState : public Component {
public:
    // Anchored rather than local, so that it stays right when the window or the banner resizes the parent.
    Vec2 position0{0};
    Vec2 scale0{1};
    float r0 = 0;
    // The object's opacity, and the alpha of its image.
    float a0 = 1;
    float imageA0 = 1;
    // The animation's pivots in the object's local space.
    Vec2 rotateCenter{0};
    Vec2 scaleCenter{0};

    bool animating = false;
    bool isClickAnimation = false;
    bool dirty = false;

    // Takes the pose; with `layoutDirty`, only the position and the pivots.
    void Init(const AnimationPivots& pivots, bool layoutDirty);
    // False until the first Init, also on a copy of an animated object.
    bool HasPose() const { return m_HasPose; }

    // Puts the object at an offset from its remembered position.
    void Place(Vec2 offset);
    // Between two steps of an animation: takes over a move that other code has made since Place, and new pivots if
    // the size has changed, without mistaking the animation's own offset for the resting place.
    void FollowLayout(const AnimationPivots& pivots);

protected:
    void OnRectChanged() override { dirty = true; }

private:
    void TakePivots(const AnimationPivots& pivots);

    bool m_HasPose = false;
    Vec2 m_Placed{0};
};

}  // namespace lexivo

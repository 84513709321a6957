// Base of the code-driven animations, which UIAnimationManager advances once per frame. Animations are held by
// shared_ptr, and never own the object they move.
#pragma once

#include <memory>
#include <string>

#include "core/common.h"

namespace lexivo {

class UIAnimation;

using OnAnimationEndDelegate = Listeners<UIAnimation&>;
using OnAnimationDelegate = Listeners<UIAnimation&>;

// Carried by an object that wants to hear about its own animations.
class UIAnimationListener : public Component {
public:
    virtual void OnAnimationStart(UIAnimation&) {}
    virtual void OnAnimation(UIAnimation&) {}
    virtual void OnAnimationEnd(UIAnimation&) {}
};

class UIAnimation : public std::enable_shared_from_this<UIAnimation> {
public:
    static constexpr float DEFAULT_FPS = 24;

    // Not called for an animation whose object is destroyed under it.
    OnAnimationEndDelegate endListener;
    // After every step.
    OnAnimationDelegate animationListenr;
    // A button's press; see UIAnimationManager::IsAnimatingClick.
    bool isClickAnimation = false;
    // The target and its name.
    std::string name;
    Ref<Object> go;

    UIAnimation() = default;
    UIAnimation(const UIAnimation&) = delete;
    UIAnimation& operator=(const UIAnimation&) = delete;
    virtual ~UIAnimation() = default;

    // Advances by so many seconds; true when finished.
    virtual bool Animate(float /*dt*/) { return true; }
    // Returns to the start.
    virtual void Reset() {}
    // The manager has dropped it before its end: its object is gone, it has failed, or the game is over.
    virtual void OnAbandoned() {}

    // Both transform the point about the origin. With `center` it becomes instead the displacement that makes the
    // same transform look as if it were about the point.
    static void Rotate(float degrees, Vec2& point, bool center);
    static void Scale(Vec2 factor, Vec2& point, bool center);

protected:
    // Finds the target's listener, tells it of the start and activates the target.
    void BeginOnTarget();
    void NotifyStep();
    void NotifyEnd();

private:
    Ref<UIAnimationListener> uiAnimationListener;
};

}  // namespace lexivo

// One node of a key-frame animation file: it moves, turns, scales and fades one object relative to that object's
// remembered pose, and plays its child nodes along with it. assets/Animation/README.md describes the files.
#pragma once

#include <string_view>
#include <vector>

#include "core/ui/ui_animation.h"
#include "core/ui/ui_animation_frame.h"
#include "core/ui/ui_animation_init_state.h"

namespace lexivo {

class KeyFrameAnimation : public UIAnimation {
public:
    // A file that is started on this node's object when this node ends.
    TextAssetPtr nextAnimation;
    std::string animationName;
    // The place on the time line, in frames.
    float frameTime = 0;
    // Empty unless it was loaded by name.
    std::string resPath;

    // Read a file and bind it to the tree under `root`. They throw when it is missing or malformed.
    static std::shared_ptr<KeyFrameAnimation> Load(std::string_view path, Object& root);
    static std::shared_ptr<KeyFrameAnimation> Load(const TextAssetPtr& asset, Object& root);

    bool Animate(float dt) override;
    void Reset() override;

private:
    class Parser;

    void Init(float parentFps, Object* parent, int timeLimit);
    void BindTarget(Object& target);
    void ApplyTransform();
    // Both give the displacement that keeps the animation's pivot in its place.
    Vec2 ApplyRotation(float degrees);
    Vec2 ApplyScale(Vec2 factor, float rotation);
    void ApplyAlpha();
    void End();

    float fps = 0;
    // Both in frames. An end time of 0 or less never comes.
    float startDelay = 0;
    int endTime = 0;
    bool restore_on_end = false;
    AnimationPivots m_Pivots;
    UIAnimationFrame translateFrame, rotateFrame, scaleFrame, scaleXYFrame, alphaFrame;
    std::vector<std::shared_ptr<KeyFrameAnimation>> children;

    Ref<UIAnimationInitState> initState;
    // What the alpha channel fades; without one it fades the whole subtree.
    Ref<Image> image;
    bool m_FoundTarget = false;
    bool m_HasStepped = false;
};

}  // namespace lexivo

// Holds every running animation and advances them all once per frame, whether or not their objects are active. It
// lives on the top-level object "Main", and its functions make both if need be.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/ui/key_frame_animation.h"

namespace lexivo {

class UIAnimationManager : public Component {
public:
    static constexpr std::string_view MAIN = "Main";

    ~UIAnimationManager() override;

    // Applies the first pose at once. An animation that is still running is listed a second time, and then advances
    // twice per frame.
    static void RestartAnimation(std::shared_ptr<UIAnimation> anim);
    // Play a key-frame file on the tree under `root`; a name is that of a file in "Animation/". They throw when the
    // file is missing or malformed.
    static std::shared_ptr<KeyFrameAnimation> StartAnimation(std::string_view resPath, Object& root);
    static std::shared_ptr<KeyFrameAnimation> StartAnimation(const TextAssetPtr& asset, Object& root);

    // Both know of key-frame animations only.
    static bool IsAnimating(const Object& root);
    static bool IsAnimatingClick(const Object& root);

protected:
    void OnUpdate() override;

private:
    static UIAnimationManager& FindOrCreate();
    void Advance(size_t index, float dt);

    // A finished animation leaves an empty slot until the end of the next update.
    std::vector<std::shared_ptr<UIAnimation>> mAnimations;
};

}  // namespace lexivo

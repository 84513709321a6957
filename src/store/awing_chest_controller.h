// The chest that drifts over a play screen and offers a reward for a video. Its screen pauses it while the offer is
// open. Both play screens copy a template of it under their root, and wire the copy itself,
// "AwingChest(Clone)", as the button. It drifts to and fro until it is removed.
#pragma once

#include "core/common.h"

namespace lexivo {

class AwingChestController : public Component {
public:
    void stopAnim();
    void playAnim();
    // Removes the chest.
    void OnAnimFinish() { GetObject().Destroy(); }

    void Bind(Fields& fields) override;

private:
    void SetSpeed(float speed);

    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_ParticleSystem;
};

}  // namespace lexivo

// Sits on the label that carries a combo's points to the score, and tells the play screen when it has arrived.
#pragma once

#include "core/common.h"

namespace lexivo {

class CrosswordMain;

class ComboAniEvent : public Component {
public:
    Ref<CrosswordMain> crosswordMain;

    void AnimationEnd();
    void Expose(Methods& methods) override { methods.Add("AnimationEnd", this, &ComboAniEvent::AnimationEnd); }

protected:
    void OnStart() override;
};

}  // namespace lexivo

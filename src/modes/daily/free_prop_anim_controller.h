// The badge that takes the place of a prop's price while its next use is free.
#pragma once

#include "core/common.h"

namespace lexivo {

class FreePropAnimController : public Component {
public:
    // Runs once.
    Callback<> onDismiss;

    bool IsFree() const { return m_IsFree; }
    void PlayTurnToFreeAnim();
    void Dismiss();

    void Bind(Fields& fields) override;

private:
    void DoPlayTurnToFreeAnim();
    void PlayFreeBlingAnim();
    // One of the two effects, or the price.
    void ShowOnly(const Ref<Object>& part);

    Ref<Animator> m_Animator;
    Ref<Object> m_FreeBling;
    Ref<Object> m_TurnToFree;
    Ref<Object> m_TextBg;
    Ref<Object> m_ItemTp;
    bool m_IsFree = false;
};

}  // namespace lexivo

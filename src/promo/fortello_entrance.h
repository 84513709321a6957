// The home screen's button for the prize slot, with the player's balance. The screen includes the template
// UIRes/Fortello/FortelloEntrance, whose root is the button "Fortello".
#pragma once

#include "core/common.h"

namespace lexivo {

class FortelloEntrance : public Component {
public:
    void ResetCashText();
    void SetHint(bool visible);
    void CheckLockState();

    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Ref<Object> m_Hint;
    Ref<Text> m_CashText;
    Ref<Object> m_LockTip;
    Ref<Object> m_UnlockPrice;
};

}  // namespace lexivo

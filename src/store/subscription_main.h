// The subscription offer that the scene uses. The host picks one of its two styles, a product button buys at once, and
// no banner is shown for as long as it is open.
#pragma once

#include "store/subscription_offer.h"

namespace lexivo {

class SubscriptionMain : public SubscriptionOffer {
public:
    void OnShow() override;
    void OnExitAnimationStart() override;
    void OnHide() override;
    void OnBackPressed() override;
    void Bind(Fields& fields) override;

private:
    void setUI();
    void OnProductClick(int skuIndex) override;

    Ref<Object> m_ButtonNormal;
    Ref<Object> m_ButtonNew;
    Ref<Object> m_PatternNormal;
    Ref<Object> m_PatternNew;
    Ref<Object> m_CloseNormal;
    Ref<Object> m_CloseNew;
};

}  // namespace lexivo

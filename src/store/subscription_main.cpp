/*
 * Shows one of two sets of button, pattern and close parts, and turns a product click straight
 * into a purchase. Showing the offer clears the shared canShowBanner flag, and the exit animation,
 * hiding and the back action each set it again. Opening, reporting and buying come from
 * SubscriptionOffer.
 */
#include "store/subscription_main.h"

#include "core/prelude.h"
#include "store/ad_manager.h"

namespace lexivo {

void SubscriptionMain::Bind(Fields& fields) {
    SubscriptionOffer::Bind(fields);
    fields("m_ButtonNormal", m_ButtonNormal);
    fields("m_ButtonNew", m_ButtonNew);
    fields("m_PatternNormal", m_PatternNormal);
    fields("m_PatternNew", m_PatternNew);
    fields("m_CloseNormal", m_CloseNormal);
    fields("m_CloseNew", m_CloseNew);
}

void SubscriptionMain::OnShow() {
    SubscriptionOffer::OnShow();
    AdManager::Shared().canShowBanner = false;
    setUI();
}

void SubscriptionMain::OnExitAnimationStart() {
    AdManager::Shared().canShowBanner = true;
}

// A screen that is pushed over the offer hides it without an exit.
void SubscriptionMain::OnHide() {
    AdManager::Shared().canShowBanner = true;
}

void SubscriptionMain::setUI() {
    const bool newStyle = AppUtils::ShowNewSubscriptionStyle();
    for (const Ref<Object>& part : {m_ButtonNew, m_PatternNew, m_CloseNew}) part->SetActive(newStyle);
    for (const Ref<Object>& part : {m_ButtonNormal, m_PatternNormal, m_CloseNormal}) part->SetActive(!newStyle);
}

void SubscriptionMain::OnProductClick(int skuIndex) {
    // Set first, because ReportPayClick and Buy both read it.
    m_SkuIndex = skuIndex;
    ReportClick(skuIndex - kPlanNumberOffset, EntranceText());
    ReportPayClick();
    Buy();
}

void SubscriptionMain::OnBackPressed() {
    // The flag goes up before the base call, which ends by asking for the banner.
    AdManager::Shared().canShowBanner = true;
    SubscriptionOffer::OnBackPressed();
    if (entrance != ENTRANCE_LOGIN || !AppUtils::showSubscriptionEveryTime()) return;
    m_GameMain->DispatchMessage(LayerDef::LAYER_HOME,
                                Message::Obtain(MsgCode::MSG_TO_SUBSCRIPTION_BACK_EXECUTE_START_ACTION));
}

}  // namespace lexivo

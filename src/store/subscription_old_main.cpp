#include "store/subscription_old_main.h"

#include "core/color_util.h"
#include "core/prelude.h"

namespace lexivo {

void SubscriptionOldMain::OnCreate() {
    SubscriptionPlans::OnCreate();
    const std::vector<int64_t> numbers = AppUtils::GetSubscriptionFakeCountAbtest();
    if (numbers.size() < 3) return;
    _configTime = numbers[0];
    _subBaseNum = numbers[1];
    _subRate = numbers[2];
}

void SubscriptionOldMain::OnStart() {
    Child<Image>("top").SetNativeSize();
}

void SubscriptionOldMain::OnStartClick() {
    ReportClick(m_SkuIndex - kPlanNumberOffset, EntranceText());
    ReportPayClick();
    Buy();
}

void SubscriptionOldMain::Select(int skuIndex) {
    SubscriptionPlans::Select(skuIndex);
    for (const Ref<Object>& plan : m_Subs) UpdateButtonState(*plan, SceneUtil::GetTagData(*plan) == skuIndex);
}

void SubscriptionOldMain::UpdateButtonState(Object& go, bool choose) {
    const std::string sprite = choose ? "button_choose_ios" : "button_normal_ios";
    SceneUtil::SetImage(go, ResourceManager::LoadSprite(ResourceDef::SUBSCRIPTION_DIALOG + sprite));
    for (const char* label : {"t_time1", "t_time2"})
        SceneUtil::SetColor(go.Descendant(label), ColorUtil::HexToColor(choose ? "FFFFFF" : "7C7C7C"));
    SceneUtil::SetColor(go.Descendant("t_price"), ColorUtil::HexToColor(choose ? "FFFFFF" : "D0D0D0"));
}

}  // namespace lexivo

#include "store/subscription_old_main.h"

#include "core/color_util.h"
#include "core/prelude.h"
#include "core/time_util.h"

namespace lexivo {
namespace {

bool IsOnTheCalendar(int64_t timestamp) {
    try {
        TimeUtil::ConvertToDateTime(timestamp);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

}  // namespace

// The numbers come from the host. A time off the calendar makes them unusable, and the others are kept to what the
// counter can show, so that no number of days can make the counter overflow.
void SubscriptionOldMain::OnCreate() {
    SubscriptionPlans::OnCreate();
    const std::vector<int64_t> numbers = AppUtils::GetSubscriptionFakeCountAbtest();
    if (numbers.size() < 3 || !IsOnTheCalendar(numbers[0])) return;
    _configTime = numbers[0];
    _subBaseNum = std::clamp<int64_t>(numbers[1], 0, MAX_SUBNUM);
    _subRate = std::clamp<int64_t>(numbers[2], 0, MAX_SUBNUM);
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

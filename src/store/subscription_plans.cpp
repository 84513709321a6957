/*
 * Adds a selected plan, a one-day discount with a countdown and a running people number to the
 * subscription offer. OnShow selects the one-month plan, and ShowDiscount may replace it with the
 * discounted one, so that choice lasts only if it comes after OnShow. The countdown and the number
 * each have a routine of their own, whose job is cancelled before a new one starts, so that two
 * never write the same text.
 */
#include "store/subscription_plans.h"

#include "core/prelude.h"
#include "core/time_util.h"

namespace lexivo {
namespace {

// The number's pace, in seconds: brisk at first, and then at its daily rate or, without one, slow.
constexpr double kBriskTime = 600;
constexpr float kShortestStep = 3;
constexpr float kLongestStep = 5;
constexpr double kSlowStep = 500;

}  // namespace

void SubscriptionPlans::Bind(Fields& fields) {
    SubscriptionOffer::Bind(fields);
    fields("m_Subs", m_Subs);
    fields("m_SubsParent", m_SubsParent);
    fields("m_SubsDisCountParent", m_SubsDisCountParent);
    fields("discountTimer", discountTimer);
    fields("m_Num", m_Num);
}

void SubscriptionPlans::Expose(Methods& methods) {
    SubscriptionOffer::Expose(methods);
    methods.Add("ShowDiscount", this, &SubscriptionPlans::ShowDiscount);
    methods.Add("ShowPeopleNum", this, &SubscriptionPlans::ShowPeopleNum);
}

void SubscriptionPlans::OnShow() {
    SubscriptionOffer::OnShow();
    Select(BillingManager::SUBSCRIPTION_SKU_1_MONTH_INDEX);
}

void SubscriptionPlans::ShowDiscount() {
    const int64_t ended = GameData::GetInstance().GetLong(KeyDef::GD_CANCEL_SUBSCRIPTION);
    // The stored time is in milliseconds, and 0 means that no end was recorded. An end two hours
    // ago gives 7200 elapsed seconds, so the countdown starts with 79200 left, shown as 22:00:00.
    const int64_t elapsedSeconds = (TimeUtil::GetCurrentTimeStamp() - ended) / 1000;
    const bool discounted = ended != 0 && elapsedSeconds < ONE_DAY_SECONDS;
    m_SubsParent->SetActive(!discounted);
    m_SubsDisCountParent->SetActive(discounted);
    AppUtils::Upload103(discounted ? StatCode::WORD_SPECIAL_SHOW : StatCode::WORD_SUBSCRIPTION_SHOW, "", "2", 1);
    if (!discounted) return;
    // The start button must not ask the full price beside the discounted one.
    Select(BillingManager::SUBSCRIPTION_SKU_1_MONTH_DISCOUNT);
    m_CountDown.Cancel();
    m_CountDown = StartRoutine(CountDownDiscount(ONE_DAY_SECONDS - elapsedSeconds));
}

Routine SubscriptionPlans::CountDownDiscount(int64_t secondsLeft) {
    // Zero is included, so the last text is 00:00:00.
    for (; secondsLeft >= 0; --secondsLeft) {
        discountTimer->SetText(
            fmt::format("{:02}:{:02}:{:02}", secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60));
        co_await engine::RealSeconds(1);
    }
}

void SubscriptionPlans::ShowPeopleNum() {
    baseNum = GameData::GetInstance().GetLong(KeyDef::GD_SAVED_SUBSCRIPTER_NUM);
    const int days = TimeUtil::GetCalendarDaysOffset(TimeUtil::ConvertToDateTime(TimeUtil::GetServiceTimestamp()),
                                                     TimeUtil::ConvertToDateTime(_configTime));
    // The larger number wins, so the saved one never falls. A base of 1000 growing by 50 a day
    // gives 1150 after 3 days, but a saved 1200 would stay.
    if (days >= 0) baseNum = std::max(baseNum, _subBaseNum + _subRate * days);
    m_PeopleCount.Cancel();
    m_PeopleCount = StartRoutine(RaisePeopleNum());
}

Routine SubscriptionPlans::RaisePeopleNum() {
    // Has no end of its own. Each step saves the full number, and only the text is capped.
    for (;; ++baseNum) {
        GameData::GetInstance().SetLong(KeyDef::GD_SAVED_SUBSCRIPTER_NUM, baseNum);
        m_Num->SetText(fmt::format("{:07}", std::min(baseNum, MAX_SUBNUM)));
        co_await Seconds(SecondsToNextPerson());
    }
}

double SubscriptionPlans::SecondsToNextPerson() const {
    if (timeStay < kBriskTime) return engine::GetRandom().Range(kShortestStep, kLongestStep);
    // A rate of 864 a day means a step every 100 seconds.
    return _subRate > 0 ? ONE_DAY_SECONDS / static_cast<double>(_subRate) : kSlowStep;
}

}  // namespace lexivo

// Base of the two subscription offers that have a start button, which buys the selected plan. Their templates may call
// ShowDiscount and ShowPeopleNum by name.
#pragma once

#include "store/subscription_offer.h"

namespace lexivo {

class SubscriptionPlans : public SubscriptionOffer {
public:
    static constexpr int ONE_DAY_SECONDS = 86400;
    static constexpr int64_t MAX_SUBNUM = 9'999'999;

    // Shows the discounted plans during the day after a subscription has ended, and otherwise the normal ones.
    void ShowDiscount();
    // Runs a number that looks like a count of subscribers. It counts nothing, so no shipped template shows it.
    void ShowPeopleNum();

    void OnShow() override;
    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnUpdate() override { timeStay += engine::kDeltaTime; }
    virtual void Select(int skuIndex) { m_SkuIndex = skuIndex; }

    // The product buttons.
    std::vector<Ref<Object>> m_Subs;
    // The number stood at _subBaseNum at the timestamp _configTime, and grows by _subRate a day.
    int64_t _configTime = 0;
    int64_t _subBaseNum = 0;
    int64_t _subRate = 0;

private:
    Routine CountDownDiscount(int64_t secondsLeft);
    Routine RaisePeopleNum();
    double SecondsToNextPerson() const;

    Ref<Object> m_SubsParent;
    Ref<Object> m_SubsDisCountParent;
    Ref<Text> discountTimer;
    Ref<Text> m_Num;
    // Seconds for which the offer has been open, all showings together.
    double timeStay = 0;
    int64_t baseNum = 0;
    Job m_CountDown;
    Job m_PeopleCount;
};

}  // namespace lexivo

// The subscription offer on which the product buttons only select a plan, and the start button buys it.
#pragma once

#include "store/subscription_plans.h"

namespace lexivo {

class SubscriptionOldMain : public SubscriptionPlans {
protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnProductClick(int skuIndex) override { Select(skuIndex); }
    void OnStartClick() override;
    void Select(int skuIndex) override;
    static void UpdateButtonState(Object& go, bool choose);
};

}  // namespace lexivo

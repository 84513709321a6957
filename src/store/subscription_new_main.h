// The subscription offer on which a product button buys at once and the start button buys the default plan.
#pragma once

#include "store/subscription_plans.h"

namespace lexivo {

class SubscriptionNewMain : public SubscriptionPlans {
private:
    // This layout's showing is reported by ShowDiscount.
    void OnEntered() override {}
    void OnProductClick(int skuIndex) override;
    void OnStartClick() override;
};

}  // namespace lexivo

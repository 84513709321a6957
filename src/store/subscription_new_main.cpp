#include "store/subscription_new_main.h"

namespace lexivo {
namespace {

// The statistics count the products from here on as discounted, with numbers and a tab of their own.
constexpr int kFirstDiscountedProduct = 15;
constexpr int kDiscountedNumberOffset = 12;
constexpr int kDiscountedTab = 3;

}  // namespace

void SubscriptionNewMain::OnProductClick(int skuIndex) {
    Select(skuIndex);
    if (skuIndex < kFirstDiscountedProduct) {
        ReportClick(skuIndex - kPlanNumberOffset, "2");
    } else {
        ReportClick(skuIndex - kDiscountedNumberOffset, "2", kDiscountedTab);
    }
    ReportPayClick();
    Buy();
}

void SubscriptionNewMain::OnStartClick() {
    ReportClick(m_SkuIndex - kPlanNumberOffset, "");
    Buy();
}

}  // namespace lexivo

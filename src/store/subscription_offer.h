// What the three layouts of the subscription offer share. The offer is opened with a message that says from where, and
// any purchase notice closes it. A product button's name begins with "sub_" and its tag number is the sku index.
#pragma once

#include "core/dialog.h"
#include "store/billing_manager.h"

namespace lexivo {

class SubscriptionOffer : public Dialog {
public:
    static constexpr int ENTRANCE_MAIN = 1;
    static constexpr int ENTRANCE_SHOP = 2;
    static constexpr int ENTRANCE_FIX = 3;
    static constexpr int ENTRANCE_UNLOCK = 4;
    static constexpr int ENTRANCE_FAIL = 5;
    static constexpr int ENTRANCE_LOGIN = 6;

    static void Open(int entrance);

    void ShowReward();

    void OnShow() override;
    void OnClick(Object& button) final;
    void OnBackPressed() override;
    bool HandleMessage(const Message& msg) override;
    void Expose(Methods& methods) override;

protected:
    // The statistics number the plans from the one-month subscription, which is 1.
    static constexpr int kPlanNumberOffset = BillingManager::SUBSCRIPTION_SKU_1_MONTH_INDEX - 1;

    void OnCreate() override;

    virtual void OnEntered();
    virtual void OnProductClick(int skuIndex) = 0;
    virtual void OnStartClick() {}

    std::string EntranceText() const { return std::to_string(entrance); }
    static void ReportClick(int planNumber, const std::string& entranceText, int tab = 1);
    // These two are about m_SkuIndex.
    void ReportPayClick() const;
    void Buy() const;

    int m_SkuIndex = BillingManager::SUBSCRIPTION_SKU_1_MONTH_INDEX;
    int entrance = 0;

private:
    void OnPurchaseUpdate(bool removeAd, int addCoin, int skuIndex, bool userBuy);
};

}  // namespace lexivo

// The game's side of purchases and subscriptions. The store is the host's: this class asks it to sell, grants what it
// reports as owned, keeps the subscription's state and pays the subscriber's daily reward.
#pragma once

#include "core/common.h"
#include "store/product_table.h"

namespace lexivo {

class GameMain;
struct Message;

class BillingManager : public Component {
public:
    // Sku indexes. The promotional gift pack is configured remotely and has no row of the product table.
    static constexpr int PROMOTIONAL_GIFT_INDEX = -1;
    static constexpr int STARTER_PACK_SKU_INDEX = 0;
    static constexpr int REMOVE_ADS_SKU_INDEX = 1;
    static constexpr int FIRST_COIN_PACK_SKU_INDEX = 2;
    static constexpr int LAST_COIN_PACK_SKU_INDEX = 6;
    static constexpr int PROMOTIONAL_GIFT_BUTTON_INDEX = 7;
    static constexpr int GROWTH_GIFT_LV1_SKU_INDEX = 8;
    static constexpr int GROWTH_GIFT_LV2_SKU_INDEX = 9;
    static constexpr int GROWTH_GIFT_LV3_SKU_INDEX = 10;
    static constexpr int SUBSCRIPTION_SKU_1_MONTH_INDEX = 11;
    static constexpr int SUBSCRIPTION_SKU_6_MONTHS_INDEX = 12;
    static constexpr int SUBSCRIPTION_SKU_12_MONTHS_INDEX = 13;
    static constexpr int PIGGY_BANK_SKU_INDEX_8 = 14;
    static constexpr int PIGGY_BANK_SKU_INDEX_30 = 15;
    static constexpr int SUBSCRIPTION_SKU_1_MONTH_DISCOUNT = 16;
    static constexpr int SUBSCRIPTION_SKU_6_MONTH_DISCOUNT = 17;
    static constexpr int SUBSCRIPTION_SKU_12_MONTH_DISCOUNT = 18;
    static constexpr int PIGGY_BANK_SKU_INDEX_45 = 19;
    static constexpr int PIGGY_BANK_SKU_INDEX_50 = 20;
    static constexpr int PIGGY_BANK_SKU_INDEX_150 = 21;
    static constexpr int SUBSCRIPTION_SKU_1_WEEK_INDEX = 22;

    static constexpr int ITEM_TYPE_INAPP = 0;
    static constexpr int ITEM_TPE_SUBS = 1;

    static constexpr int ENTRANCE_GIFT_DIALOG = 2;

    // Whether a purchase has removed the adverts, the coins just credited, the sku index, and `userBuy`: true for
    // exactly one notice of each purchase that the player started, even when that notice comes after a restart.
    using OnPurchaseUpdateMethod = Callback<bool, int, int, bool>;

    struct State {
        Listeners<bool, int, int, bool> mPurchaseUpdateListeners;
        bool m_RemovedAd = false;
        // Where the last offer was made.
        int m_Entrance = 0;
    };

    static State& Shared() { return engine::Global<State>(); }

    // A listener also leaves when its owner is destroyed.
    static void AddPurchaseUpdateListener(OnPurchaseUpdateMethod deleg) {
        Shared().mPurchaseUpdateListeners.Add(std::move(deleg));
    }
    static void RemovePurchaseUpdateListener(const engine::Referable* owner) {
        Shared().mPurchaseUpdateListeners.Remove(owner);
    }

    static bool IsInSubsciption();
    // By a purchase or for the time of a subscription.
    static bool isRemovedAd();

    // `sku` is ProductTable::At(skuIndex).id.
    static void StartPurchaseSku(int skuIndex, const std::string& sku, int itemType);
    static void StartPurchasePromotionalGiftSku();

    // Pays for the days since the last reward, and shows what it paid.
    static void CheckSubsReward(GameMain& gameMain);
    static void ShowSubsRewardDialog(GameMain& gameMain, int superHintNum, bool isFirstDay);

    // The host's entry point.
    void HandleMessage(const std::string& msgString);

    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Has the host report every product of the table that the player owns.
    static void QueryAll();
    static void OnOwned(const Message& notice);
    void OnNotOwned(const Message& notice);
    static void GrantProduct(int skuIndex);

    static bool IsSubscription(int skuIndex);
    static void StartSubscription(int skuIndex);
    void EndSubscription(int64_t endMillis);

    Ref<GameMain> m_GameMain;
};

}  // namespace lexivo

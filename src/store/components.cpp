/*
 * Ties the store's component classes to the names under which the engine's registry knows them. It
 * holds no state of its own and only fills the registry that it is given.
 */
#include "store/components.h"

#include "store/ad_manager.h"
#include "store/awing_chest_controller.h"
#include "store/awing_coin_controller.h"
#include "store/billing_manager.h"
#include "store/piggy_bank_complete_main.h"
#include "store/piggy_bank_dialog_main.h"
#include "store/piggy_belly.h"
#include "store/product_card.h"
#include "store/prop_util.h"
#include "store/redeem_manager.h"
#include "store/shop_main.h"
#include "store/subscription_main.h"
#include "store/subscription_new_main.h"
#include "store/subscription_old_main.h"
#include "store/support_main.h"

namespace lexivo {

// The compiler checks the class but not the string beside it, so renaming a class here leaves its
// registered name as it was. A new component needs both its header above and a line below.
// CoinRewardDialog has no entry: it is abstract, so no object of exactly that class can be made.
void RegisterStoreComponents(engine::ComponentRegistry& registry) {
    registry.Add<AdManager>("AdManager");
    registry.Add<AwingChestController>("AwingChestController");
    registry.Add<AwingCoinController>("AwingCoinController");
    registry.Add<BillingManager>("BillingManager");
    registry.Add<PiggyBankCompleteMain>("PiggyBankCompleteMain");
    registry.Add<PiggyBankDialogMain>("PiggyBankDialogMain");
    registry.Add<PiggyBelly>("PiggyBelly");
    registry.Add<ProductCard>("ProductCard");
    registry.Add<PropUtil>("PropUtil");
    registry.Add<RedeemManager>("RedeemManager");
    registry.Add<ShopMain>("ShopMain");
    registry.Add<SubscriptionMain>("SubscriptionMain");
    registry.Add<SubscriptionNewMain>("SubscriptionNewMain");
    registry.Add<SubscriptionOldMain>("SubscriptionOldMain");
    registry.Add<SupportMain>("SupportMain");
}

}  // namespace lexivo

// The subscription's start and end, and the subscriber's rewards.
#include "core/outside_counts.h"
#include "core/prelude.h"
#include "core/time_util.h"
#include "modes/daily/daily_score_util.h"
#include "store/ad_manager.h"
#include "store/billing_manager.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

constexpr char kRewardDialog[] = "SubscriptionRewardDialog";

// A hash that is no date comes from a damaged save, and counts for one day.
int DaysBetween(int fromHash, int toHash) {
    const auto from = CalendarDays::GetDateFromHash(fromHash);
    const auto to = CalendarDays::GetDateFromHash(toHash);
    return from && to ? TimeUtil::GetCalendarDaysOffset(*to, *from) : 1;
}

// The dialog is given 0 because on a first day it takes its super hint count from the same
// constant that is credited below, so what it shows and what is given agree.
void PayFirstDay(GameMain& gameMain) {
    BillingManager::ShowSubsRewardDialog(gameMain, 0, true);
    OutsideCounts::CreditPurchase(KeyDef::GD_SUBS_FIRST_COIN_REWARD);
    PropUtil::AddFreePropCount(nullptr, KeyDef::GD_SUBS_FIRST_FREE_SUPER_HINT_REWARD, PropUtil::kSuperHint);
    PropUtil::AddFreePropCount(nullptr, KeyDef::GD_SUBS_FIRST_FREE_SPECIAL_HINT_REWARD, PropUtil::kSpecialHint);
}

// Pays one day's hints for each day since the last reward and shows their sum in a single dialog.
// With fromHash on the 3rd of a month and toHash on the 6th, three days are paid: the 3rd had its
// reward before, and the 6th is included.
void PayDays(GameMain& gameMain, int fromHash, int toHash) {
    const int superHints = DaysBetween(fromHash, toHash) * KeyDef::GD_SUBS_NORMAL_FREE_SUPER_HINT_REWARD;
    BillingManager::ShowSubsRewardDialog(gameMain, superHints, false);
    PropUtil::AddFreePropCount(nullptr, superHints, PropUtil::kSuperHint);
}

}  // namespace

bool BillingManager::IsSubscription(int skuIndex) {
    constexpr std::array kSubscriptions{SUBSCRIPTION_SKU_1_WEEK_INDEX,     SUBSCRIPTION_SKU_1_MONTH_INDEX,
                                        SUBSCRIPTION_SKU_6_MONTHS_INDEX,   SUBSCRIPTION_SKU_12_MONTHS_INDEX,
                                        SUBSCRIPTION_SKU_1_MONTH_DISCOUNT, SUBSCRIPTION_SKU_6_MONTH_DISCOUNT,
                                        SUBSCRIPTION_SKU_12_MONTH_DISCOUNT};
    return std::ranges::count(kSubscriptions, skuIndex) > 0;
}

// The saved index doubles as the flag, so 0 stands for no subscription, and StartSubscription
// needs a nonzero index to have any lasting effect.
bool BillingManager::IsInSubsciption() {
    return GameData::GetInstance().GetInt(KeyDef::GD_SUBSCRIBED_SKU_INDEX) != 0;
}

void BillingManager::StartSubscription(int skuIndex) {
    // While a subscription is running, a further call changes neither its start day nor its index,
    // even for another skuIndex. The discount check below runs in both cases.
    if (!IsInSubsciption()) {
        GameData::GetInstance().SetInt(KeyDef::GD_SUBSCRIBE_START_DAYHASH, PropUtil::GetTodayHash());
        GameData::GetInstance().SetInt(KeyDef::GD_SUBSCRIBED_SKU_INDEX, skuIndex);
        Shared().m_RemovedAd = true;  // For this run only; in later ones the saved index stands for it.
        AdManager::hideBanner();
    }
    PropUtil::getInstance().StartCheckHasDiscount();
}

void BillingManager::EndSubscription(int64_t endMillis) {
    // First, since a time outside the calendar throws.
    const int endDay = DailyScoreUtil::DateToDayHash(TimeUtil::ConvertToDateTime(endMillis));
    GameData& data = GameData::GetInstance();
    data.SetLong(KeyDef::GD_SUBSCRIBE_START_DAYHASH, 0);
    data.SetInt(KeyDef::GD_SUBSCRIBE_END_DAYHASH, endDay);
    // The index must be cleared, and the end day saved, before CheckSubsReward runs. With the
    // index still set, that method would treat the subscription as running and pay up to today
    // instead of up to the end day.
    data.SetInt(KeyDef::GD_SUBSCRIBED_SKU_INDEX, 0);
    data.SetLong(KeyDef::GD_CANCEL_SUBSCRIPTION, TimeUtil::GetCurrentTimeStamp());
    CheckSubsReward(*m_GameMain);
}

void BillingManager::CheckSubsReward(GameMain& gameMain) {
    GameData& data = GameData::GetInstance();
    const int last = data.GetInt(KeyDef::GD_SUBSCRIBE_RECENT_REWARD_DAYHASH);
    if (IsInSubsciption()) {
        const int today = PropUtil::GetTodayHash();
        // A repeated call on the same day finds last equal to today and pays nothing, and so does
        // a today that lies before last. This relies on later days having larger hashes.
        if (last >= today) return;
        if (last == 0) {
            PayFirstDay(gameMain);
        } else {
            PayDays(gameMain, last, today);
        }
        data.SetInt(KeyDef::GD_SUBSCRIBE_RECENT_REWARD_DAYHASH, today);
        return;
    }
    // Settles the days still owed when a subscription ends. If the last reward was on the 10th and
    // the end is on the 12th, two days are paid. A last of 0 means that no reward has been
    // recorded, so nothing is owed.
    if (const int end = data.GetInt(KeyDef::GD_SUBSCRIBE_END_DAYHASH); last != 0 && last < end) {
        PayDays(gameMain, last, end);
        data.SetInt(KeyDef::GD_SUBSCRIBE_END_DAYHASH, 0);
    }
    // With 0 here, the next subscription starts with the first-day reward again.
    data.SetInt(KeyDef::GD_SUBSCRIBE_RECENT_REWARD_DAYHASH, 0);
}

void BillingManager::ShowSubsRewardDialog(GameMain& gameMain, int superHintNum, bool isFirstDay) {
    // A subscription can end while its last reward is still on show.
    auto* dialog = dynamic_cast<GeneralDialog*>(gameMain.GetLayer(kRewardDialog));
    if (!dialog) dialog = GeneralDialog::ShowSubscriptionDialog(kRewardDialog, gameMain);
    dialog->listener = {&gameMain, [](Dialog& reward, Object&) { reward.Dissmiss(); }};
    CoinUtil::UpdateCoins(dialog->GetObject());
    dialog->Child<Text>("Text").SetText(isFirstDay ? "REWARDS" : "VIP GIFT");
    dialog->Child("special_hint").SetActive(isFirstDay);
    dialog->Child("coin").SetActive(isFirstDay);
    const int superHints = isFirstDay ? KeyDef::GD_SUBS_FIRST_FREE_SUPER_HINT_REWARD : superHintNum;
    dialog->Child<Text>("super_hint_num").SetText(fmt::format("x{}", superHints));
}

}  // namespace lexivo

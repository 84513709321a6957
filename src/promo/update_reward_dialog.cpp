/*
 * Pays the coins and props that come with an update. SetItem reads the counts from the version
 * record and shows them, a watched video doubles them through DoubleReward, and OnCollect hands
 * out the props, while the coins are left to CoinRewardDialog through mCoinNum.
 */
#include "promo/update_reward_dialog.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "store/ad_manager.h"
#include "store/awing_coin_controller.h"
#include "store/prop_util.h"

namespace lexivo {

UpdateRewardDialog::UpdateRewardDialog()
    : CoinRewardDialog(AdManager::VIDEO_ENTRANCE_UPDATE_REWARD,
                       AwingCoinController::AWING_COIN_LAYER_UPDATE_REWARD_DIALOG) {}

void UpdateRewardDialog::SetItem(const VersionInfo& info) {
    // Text that is not a JSON object is read as an empty one, so a bad record does not stop the
    // dialog.
    const Json reward = ParseJsonObject(info.extra).value_or(Json::object());
    mCoinNum = OutsideCounts::Coins(JsonInt(reward, "coin"));
    hintNum = OutsideCounts::Props(JsonInt(reward, "hint"));
    ANum = OutsideCounts::Props(JsonInt(reward, "SuperA"));
    BNum = OutsideCounts::Props(JsonInt(reward, "SuperB"));
    ShowCounts();
}

void UpdateRewardDialog::ShowCounts() {
    Object& list = Child("body").Find("rewardList");
    for (auto [name, count] : {std::pair{"coin", mCoinNum}, {"hint", hintNum}, {"superA", ANum}, {"superB", BNum}}) {
        Object& item = list.Find(name);
        // A reward of zero is hidden instead of being shown as x0.
        item.SetActive(count != 0);
        SceneUtil::SetText(item.Descendant("num"), fmt::format("x{}", count));
    }
}

void UpdateRewardDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    if (button.Name() == "btn_get") {
        AppUtils::Upload103(StatCode::WORD_UPDATE_REWARD_DOUBLE);
        WatchVideo();
    } else if (button.Name() == "close") {
        AppUtils::Upload103(StatCode::WORD_UPDATE_REWARD_EXIT);
        OnBackPressed();
    }
}

void UpdateRewardDialog::DoubleReward() {
    // Counts of 50, 2, 0 and 0 become 100, 4, 0 and 0, so the hidden rewards stay hidden when the
    // labels are written again.
    for (int* count : {&mCoinNum, &hintNum, &ANum, &BNum}) *count *= 2;
    ShowCounts();
}

void UpdateRewardDialog::OnCollect() {
    // Marked as it is paid, so that quitting while its last coins fly does not earn it again.
    GameData::GetInstance().SetString(KeyDef::GD_LAST_VERSION_UPDATE_REWARD, AppUtils::GetVersionName());
    // The counts are read as they stand now, so any doubling must come before this.
    PropUtil::AddFreePropCount(nullptr, hintNum, PropUtil::kHint);
    PropUtil::AddFreePropCount(nullptr, ANum, PropUtil::kSuperHint);
    PropUtil::AddFreePropCount(nullptr, BNum, PropUtil::kSpecialHint);
}

}  // namespace lexivo

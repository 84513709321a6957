// The chest that drifts in once a date, and makes one prop free for a video.
#include "core/prelude.h"
#include "modes/daily/free_prop_anim_controller.h"
#include "modes/daily/matrix_mode_main.h"
#include "store/ad_manager.h"
#include "store/awing_chest_controller.h"
#include "store/reward_prop_util.h"

namespace lexivo {
namespace {

constexpr float AWING_CHEST_WAIT_TIME = 30;
constexpr char kChestEntrance[] = "2";

// One flag for each date. OnADUpdate sets it when a reward video has finished, not when the chest
// appears, so a chest that was passed over comes again in the date's next game.
std::string ChestKey(int dayHash) {
    return KeyDef::GD_MATRIX_LEVEL_AWING_CHEST_SHOWN_PREFIX + std::to_string(dayHash);
}

}  // namespace

// Called when the target dialog is closed, so the wait starts with the clock and not with the
// board. ResetGame stops all routines, which keeps a wait left from one game from bringing a chest
// into the next.
void MatrixModeMain::StartAwingChestTimer(int dayHash) {
    if (!GameData::GetInstance().GetBool(ChestKey(dayHash))) StartRoutine(WaitAndShowAwingChest(AWING_CHEST_WAIT_TIME));
}

Routine MatrixModeMain::WaitAndShowAwingChest(float waitTime) {
    co_await Seconds(waitTime);
    ShowAwingChest();
}

void MatrixModeMain::ShowAwingChest() {
    // A chest that is still there is kept, and only the statistic is sent again.
    if (!mAwingChest) {
        Object& chest = Instantiate(m_AwingChest, GetObject());
        // Behind the praise and the announcements.
        chest.SetSiblingIndex(Child("finish_row").SiblingIndex());
        SceneUtil::AttachTapoButton(chest, {this, &MatrixModeMain::OnClick});
        mAwingChest = chest.Get<AwingChestController>();
    }
    AppUtils::Upload101(StatCode::WORD_HINTBOX_SHOW, "", kChestEntrance);
}

// The chest stands still while the dialog is open and moves again if the player declines.
// Accepting only starts the video; the prize comes later, through OnADUpdate.
void MatrixModeMain::ShowAwingChestDialog(int entrance, AwingChestController& controler) {
    controler.stopAnim();
    // Holds a Ref to the chest because the click arrives after this method has returned.
    const auto onClick = [entrance, chest = Ref(&controler)](Dialog& dialog, Object& button) {
        dialog.Dissmiss();
        if (button.Name() != GeneralDialog::BUTTON_POSITIVE) return chest->playAnim();
        AppUtils::Upload101(StatCode::WORD_HINTBOX_WATCH, "", kChestEntrance);
        if (AdManager::Instance()->WatchVideo(entrance, 0, chest.Get())) chest->OnAnimFinish();
    };
    GeneralDialog::ShowGeneralDialog("MatrixAwingChestDialog", *m_GameMain, {&controler, onClick});
}

void MatrixModeMain::DestroyAwingChest() {
    // The member is emptied before the chest is told to finish, so the next ShowAwingChest creates
    // a new one. Without a chest nothing happens.
    if (const auto chest = std::exchange(mAwingChest, nullptr)) chest->OnAnimFinish();
}

void MatrixModeMain::OnADUpdate(int rewardVideoState, int, int) {
    if (rewardVideoState != AdManager::REWARD_VIDEO_STATE_FINISH) return;
    GameData::GetInstance().SetBool(ChestKey(mDayHash), true);
    // Only a video started from the chest earns a free prop.
    if (AdManager::IsVideoFinished(rewardVideoState, AdManager::VIDEO_ENTRANCE_MATRIXMODE_AWING_CHEST)) {
        using enum RewardPropUtil::REWARD_PROP;
        switch (RewardPropUtil::GetRewardRandom(mUseTimeProp)) {
            case PropTime: MakeFree(m_PropTime, "icon_time"); break;
            case PropShuffle: MakeFree(m_PropShuffle, "icon_shuffle"); break;
            case PropHint: MakeFree(m_PropHint, kHintIcon); break;
        }
    }
    UpdateCoinText();
}

void MatrixModeMain::MakeFree(const Prop& prop, std::string_view icon) {
    // The hint has no animator, hence the test.
    if (prop.animator) prop.animator->SetEnabled(false);
    ShowProp(prop, icon, true);
    prop.badge->PlayTurnToFreeAnim();
    // Once the free badge goes, the price counts again, so its colour is worked out anew.
    prop.badge->onDismiss = {this, &MatrixModeMain::updatePropTextColor};
}

}  // namespace lexivo

// The play screen's buttons, its three props, and the chest that offers a hint for a video.
#include "core/prelude.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "crossword/keyboard.h"
#include "promo/gift_util.h"
#include "store/ad_manager.h"
#include "store/awing_chest_controller.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

constexpr int AWING_CHEST_START_LEVEL = 4;
constexpr float AWING_CHEST_SHOW_DURATION_FIRST = 29;
constexpr float AWING_CHEST_SHOW_DURATION_NORMAL = 59;

// How the player came to the shop, for statistics.
constexpr char kByCoinBar[] = "3";
constexpr char kShortOfCoins[] = "4";

void ShowMarks(Object& button, bool free, bool price) {
    button.Find("free").SetActive(free);
    button.Find("price").SetActive(price);
}

}  // namespace

void CrosswordMain::OnClick(Object& button) {
    if (!CanClick() || mLevelSwitching) return;
    const std::string& name = button.Name();
    if (name == "hint") {
        OnHintClick();
    } else if (name == "super_hint") {
        OnSuperHintClick();
    } else if (name == "special_hint") {
        OnSpecialHintClick();
    } else if (name == "btn_confirm") {
        ConfirmSpecialHint();
    } else if (name == "btn_cancel") {
        m_Panel->OnCancelHint();
    } else if (name == "shuffle") {
        m_Keyboard->Shuffle();
        Report(StatCode::WORD_SHUFFLE_USE);
    } else if (name == "pause") {
        OnBackPressed();
    } else if (name == "extra_words") {
        Stack().PushLayer(LayerDef::DIALOG_EXTRA_WORDS,
                          Message::Obtain(MsgCode::MSG_SET_EXTRA_WORDS, extraNum, extraTarget, mSelectedExtraWords));
    } else if (name == "coin_add") {
        OpenShop(kByCoinBar);
    } else if (name == "dictionary") {
        ShowDictionary({});
    } else if (name == "golden_finger") {
        m_Panel->GolderFinger();
    } else if (name == "AwingChest(Clone)") {
        ShowAwingChestDialog(AdManager::VIDEO_ENTRANCE_CROSSWORD_AWING_CHEST, button.Get<AwingChestController>(),
                             mCurrentLevelId);
    } else if (name == "gift_entrance(Clone)") {
        GiftUtil::getInstance().ShowPromotionalGiftDialog();
    }
}

void CrosswordMain::OpenShop(const char* entrance) {
    PushLayer(LayerDef::DIALOG_SHOP);
    AppUtils::Upload101WithEntrance(StatCode::WORD_SHOP_ENTER, "", entrance);
}

Object& CrosswordMain::PropButton(int type) const {
    return type == PropUtil::kSuperHint ? *m_SuperHint : type == PropUtil::kSpecialHint ? *m_SpecialHint : *m_Hint;
}

bool CrosswordMain::PayForProp(int type) {
    if (GameData::GetInstance().GetInt(PropUtil::FreeCountKey(type)) > 0) {
        PropUtil::AddFreePropCount(&PropButton(type), -1, type);
        return true;
    }
    const int price = PropUtil::getInstance().mPropCost[type];
    return price == 0 || AddCoin(-price);
}

void CrosswordMain::OnHintClick() {
    Report(StatCode::WORD_HINT_CLICK);
    if (!m_Panel->Hint(false)) return OpenShop(kShortOfCoins);
    Report(m_IsOnWeekendEvent ? StatCode::WORD_WEEK_HUSE : StatCode::WORD_HINT_USE);
}

void CrosswordMain::OnSuperHintClick() {
    if (m_Panel->m_isSuperHintInProcess) return;
    if (!_canSuperHint) return ShowSuperHintIntroduction(true);

    GameData& data = GameData::GetInstance();
    const Ref<Dialog> guide = std::exchange(m_GuideSuperHintDialog, nullptr);
    if (guide) {
        guide->Dissmiss();
        data.SetBool(KeyDef::GD_SUPER_PROP_UNLOCK_2, true);
    }
    Report(guide ? StatCode::WORD_APROPS_FREE : StatCode::WORD_APROPS_CLICK);
    if (!m_Panel->SuperHint()) {
        OpenShop(kShortOfCoins);
    } else if (!guide) {
        Report(m_IsOnWeekendEvent ? StatCode::WORD_WEEK_AUSE : StatCode::WORD_APROPS_USE);
    }
    UpdateSuperFree(*m_SuperHint, data.GetBool(KeyDef::HAS_FIRST_SUPERHINT));
}

void CrosswordMain::OnSpecialHintClick() {
    const bool free = m_GuideSpecialHintDialog || !GameData::GetInstance().GetBool(KeyDef::HAS_FIRST_SPECIALHINT);
    if (m_GuideSpecialHintDialog) ShowGuideSpecialHintDialog2();
    if (!free) Report(StatCode::WORD_BPROPS_CLICK);
    if (!m_Panel->CanSpecialHint(free)) return OpenShop(kShortOfCoins);
    m_Panel->SpecialHint();
    if (!free) Report(m_IsOnWeekendEvent ? StatCode::WORD_WEEK_BUSE : StatCode::WORD_BPROPS_USE);
}

void CrosswordMain::ShowHintMask() {
    Child("hint_mask").SetActive(true);
    for (const char* child : {"btn_cancel", "select", "btn_confirm"}) Child(child).SetActive(!m_GuideSpecialHintDialog);
    // The board's own order puts it above the mask.
    m_Panel->GetObject().Get<engine::Canvas>().SetOverridesSorting(true);
}

void CrosswordMain::HideHintMask() {
    Child("hint_mask").SetActive(false);
    m_Panel->GetObject().Get<engine::Canvas>().SetOverridesSorting(false);
}

void CrosswordMain::ConfirmSpecialHint() {
    if (!m_Panel->HasPickedCell()) return;
    if (m_GuideSpecialHintDialog) {
        FinishSpecialHintGuide();
    } else if (!m_SpecialHint->Find("free").IsActiveSelf()) {
        // A use that the button offers as free is never charged, whatever the balance.
        PayForProp(PropUtil::kSpecialHint);
    }
    GameData::GetInstance().SetBool(KeyDef::HAS_FIRST_SPECIALHINT, true);
    ShowMarks(*m_SpecialHint, false, true);
    m_Panel->OnConfirmHint();
}

void CrosswordMain::ShowFirstUseMarks() {
    const GameData& data = GameData::GetInstance();
    UpdateSuperFree(*m_SuperHint, data.GetBool(KeyDef::HAS_FIRST_SUPERHINT));
    UpdateSuperFree(*m_SpecialHint, data.GetBool(KeyDef::HAS_FIRST_SPECIALHINT));
    // The tournament charges even for the first super hint, so a mark left by another level would lie.
    if (m_IsOnWeekendEvent) ShowMarks(*m_SuperHint, false, _canSuperHint);
}

void CrosswordMain::UpdateSuperFree(Object& button, bool hasFirstUse) {
    if (m_IsOnWeekendEvent) return;
    ShowMarks(button, !hasFirstUse && (m_SuperHint != &button || _canSuperHint), hasFirstUse);
}

void CrosswordMain::StartAwingChestTimer() {
    if (!mHasPuzzle || mLevelSwitching) return;
    const bool shownBefore = GameData::GetInstance().GetBool(KeyDef::GD_LEVEL_AWING_CHEST_SHOW_FIRST);
    mAwingChestRoutine = StartRoutine(
        WaitAndShowAwingChest(shownBefore ? AWING_CHEST_SHOW_DURATION_NORMAL : AWING_CHEST_SHOW_DURATION_FIRST));
}

Routine CrosswordMain::WaitAndShowAwingChest(float waitTime) {
    co_await Seconds(waitTime);
    ShowAwingChest(mCurrentLevelId);
}

void CrosswordMain::ShowAwingChest(int levelId) {
    GameData& data = GameData::GetInstance();
    const bool due = m_IsOnWeekendEvent ? !std::exchange(hasShowCheckOnWeekendEvent, true)
                                        : levelId >= AWING_CHEST_START_LEVEL &&
                                              !data.GetBoolInArray(KeyDef::GD_LEVEL_AWING_CHEST_SHOWN, levelId);
    if (!due || mAwingChest) return;
    Object& chest = Instantiate(m_AwingChestTemplate, GetObject());
    mAwingChestY = chest.AnchoredPosition().y;
    chest.SetAnchoredPosition({chest.AnchoredPosition().x, mAwingChestY + mBannerLift + mBannerRise});
    // It passes behind the word being spelled.
    chest.SetSiblingIndex(Child("Table").SiblingIndex());
    SceneUtil::AttachTapoButton(chest, {this, &CrosswordMain::OnClick});
    mAwingChest = chest.Get<AwingChestController>();
    data.SetBool(KeyDef::GD_LEVEL_AWING_CHEST_SHOW_FIRST, true);
    ReportChest(StatCode::WORD_HINTBOX_SHOW);
}

void CrosswordMain::ShowAwingChestDialog(int entrance, AwingChestController& controler, int currentLevelId) {
    controler.stopAnim();
    const auto onClick = [=, this, chest = Ref(&controler)](Dialog& dialog, Object& button) {
        if (button.Name() == GeneralDialog::BUTTON_NEGATIVE) {
            // Being uncovered sets the chest going again.
            dialog.Dissmiss();
        } else if (button.Name() == GeneralDialog::BUTTON_POSITIVE) {
            ReportChest(StatCode::WORD_HINTBOX_WATCH);
            dialog.Dissmiss();
            if (AdManager::Instance()->WatchVideo(entrance, currentLevelId, chest.Get()) && chest)
                chest->OnAnimFinish();
        }
    };
    GeneralDialog::ShowGeneralDialog("AwingChestDialog", Stack(), {this, onClick});
}

void CrosswordMain::ReportChest(const char* statistic) const {
    AppUtils::Upload101WithEntrance(statistic, "", m_IsOnWeekendEvent ? "3" : "1");
}

void CrosswordMain::DestroyAwingChest() {
    mAwingChestRoutine.Cancel();
    if (const auto chest = std::exchange(mAwingChest, nullptr)) chest->OnAnimFinish();
}

}  // namespace lexivo

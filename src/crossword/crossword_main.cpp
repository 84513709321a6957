// The play screen as a layer: its hooks, its coins and the dictionary's entrance.
#include "crossword/crossword_main.h"

#include "core/pad_data.h"
#include "core/prelude.h"
#include "core/ui/drag_handler.h"
#include "crossword/crossword_panel.h"
#include "crossword/keyboard.h"
#include "levels/player_guide.h"
#include "promo/gift_entrance_controller.h"
#include "promo/gift_util.h"
#include "promo/info_flow_controller.h"
#include "store/ad_manager.h"
#include "store/awing_chest_controller.h"
#include "store/billing_manager.h"
#include "store/prop_util.h"

namespace lexivo {
namespace {

// Over a banner, the wheel and the two props beside it rise to their own heights on the table.
struct PlaceOverBanner {
    // The name of an object below "Table", followed by its anchored y with the wheel at rest and
    // with the wheel risen.
    const char* child;
    float without, with;
};
// "Keyboard" must stay the first row, as kWheelRise and OnBannerChange read index 0 for the wheel.
// Its rise is 449 - 398 = 51, while "super_hint" climbs from 422 to 477, which is 55.
constexpr PlaceOverBanner kPlacesOverBanner[] = {{"Keyboard", 398, 449},     {"pattern", 398, 449},
                                                 {"compass", 396, 447},      {"super_hint", 422, 477},
                                                 {"special_hint", 425, 480}, {"guide_mask", 0, 51}};
// The board's foot rises with the wheel.
constexpr float kWheelRise = kPlacesOverBanner[0].with - kPlacesOverBanner[0].without;

// A banner taller than the room below the risen wheel, as on a small window, lifts the whole table instead, by its
// height less this, and the board above gives up as much room.
constexpr float kClearBelowWheel = 89;

void SetY(Object& object, float y) {
    object.SetAnchoredPosition({object.AnchoredPosition().x, y});
}

}  // namespace

void CrosswordMain::Bind(Fields& fields) {
    LayerMain::Bind(fields);
    fields("m_Panel", m_Panel);
    fields("m_Keyboard", m_Keyboard);
    fields("m_LettersSprites", m_LettersSprites);
    fields("m_CoinText", m_CoinText);
    fields("m_CoinIcon", m_CoinIcon);
    fields("scoreText", scoreText);
    fields("m_Hint", m_Hint);
    fields("m_SuperHint", m_SuperHint);
    fields("m_SpecialHint", m_SpecialHint);
    fields("m_GiftEntrance", m_GiftEntrance);
    fields("m_RewardWordBg", m_RewardWordBg);
    fields("m_RewardWord", m_RewardWord);
    fields("fireEffect", fireEffect);
    fields("compassSprite", compassSprite);
    fields("eventGemSprite", eventGemSprite);
    fields("comboScoreEffect", comboScoreEffect);
    fields("comboScoreEffectEvent", comboScoreEffectEvent);
    fields("m_letterEffect", m_letterEffect);
    fields("m_AwingCoin", m_AwingCoin);
    fields("m_AwingChestTemplate", m_AwingChestTemplate);
}

void CrosswordMain::OnCreate() {
    LayerMain::OnCreate();
    Instance() = this;
    wallEffect1 = Child("comboeffect1");
    wallEffect2 = Child("comboeffect2");
    extraTip = Child("extraTip");
    mExtraWords = GetObject().Find("Table/extra_words");
    // OnBannerChange works from this height and the board's foot below, not from the current
    // positions, so that repeated banner changes do not add up. Both must be read while the
    // template's layout still stands.
    mTableY = Child("Table").AnchoredPosition().y;
    mBoardBottom = m_Panel->GetObject().OffsetMin().y;
    mExtraWordGuideShown = PlayerGuide::HasExtraWordsGuideShown();
    mExtraWords->SetActive(mExtraWordGuideShown);

    // Both managers are given callbacks into this object, so OnDestroy has to remove them again.
    BillingManager::AddPurchaseUpdateListener({this, &CrosswordMain::OnPurchaseUpdate});
    AdManager::AddADUpdateListener({this, &CrosswordMain::OnADUpdate});
    for (int type = 0; type < PropUtil::kPropTypes; ++type) PropUtil::getInstance().RegisterHintTimer(PropButton(type));
}

void CrosswordMain::OnStart() {
    if (GameMain::GetDevice().isIpad) {
        SceneUtil::SetImage(GetObject().Find("Table/bg"), PadData::instance()->tableBg);
        // Hidden rather than removed, as OnBannerChange still looks up both objects by name and
        // sets their height.
        GetObject().Find("Table/compass").SetActive(false);
        GetObject().Find("Table/pattern").SetActive(false);
    }
    // A pull is many steps, of which the first opens the dictionary.
    const auto onPull = [this](const std::string&) {
        // Once the first step has pushed the dictionary, this layer is no longer the current one,
        // and the remaining steps of the same pull do nothing.
        if (Stack().GetCurrentLayer() == this) ShowDictionary({});
    };
    Child<DragHandler>("dictionary").onDragEvent = {this, onPull};
}

void CrosswordMain::OnDestroy() {
    BillingManager::RemovePurchaseUpdateListener(this);
    AdManager::RemoveADUpdateListener(this);
}

void CrosswordMain::OnShow() {
    GameMain::PlayBgm(ResourceDef::MUSIC_GAME_BGM);
    RefreshFreeProps();
    AdManager::ShowBanner();
    PropUtil::getInstance().checkHintTimer();
    PropUtil::getInstance().StartCheckHasDiscount();
    UpdateCoins();

    // Read again at each show, so that an unlock since the last one changes the icon and brings up
    // the price.
    _canSuperHint = GameData::GetInstance().GetBool(KeyDef::GD_SUPER_PROP_UNLOCK);
    SceneUtil::SetImage(m_SuperHint->Find("icon"),
                        ResourceManager::LoadSprite(_canSuperHint ? "UIRes/Game/icon_a" : "UIRes/Game/icon_a_lock"));
    m_SuperHint->Find("price").SetActive(_canSuperHint);
    m_GiftEntrance->Get<GiftEntranceController>().OnShow();
}

// Does less than OnShow: music, banner, hint timers and the super hint's lock are left alone.
void CrosswordMain::OnTranslucentShow() {
    RefreshFreeProps();
    UpdateCoins();
    if (mAwingChest) mAwingChest->playAnim();
}

void CrosswordMain::OnHide() {
    DestroyAwingChest();
    GameData::GetInstance().SetInt(KeyDef::GD_PLAYING_LEVEL_ID, -1);
}

void CrosswordMain::OnBackPressed() {
    // Back does nothing while levels are switching, the special word's last coins are in flight,
    // the guides have yet to open or a super hint is running.
    if (mLevelSwitching || mShouldCallOnPuzzleCompleted || _inStart || m_Panel->m_isSuperHintInProcess) return;
    PushLayer(LayerDef::DIALOG_PAUSE);
}

// Clears the banner in one of two ways. If it fits below the risen wheel, the wheel and props take
// their higher places and the table stays; otherwise the table goes up by the banner's height less
// 89. With mTableY at 0 and a "Keyboard" 600 high, the room is 449 - 300 = 149: a banner of 120
// raises the wheel by 51, and one of 160 lifts the table by 71.
bool CrosswordMain::OnBannerChange(int bannerHeight) {
    const auto banner = static_cast<float>(bannerHeight);
    Object& table = Child("Table");
    const float roomBelowRisenWheel = mTableY + kPlacesOverBanner[0].with - table.Descendant("Keyboard").Size().y / 2;
    const bool rises = bannerHeight != 0 && banner <= roomBelowRisenWheel;
    mBannerRise = rises ? kWheelRise : 0;
    // Without a banner this is max(0, 0 - 89) = 0, so the table returns to its resting height.
    mBannerLift = rises ? 0 : std::max(0.0f, banner - kClearBelowWheel);
    for (const auto& [child, without, with] : kPlacesOverBanner) SetY(table.Descendant(child), rises ? with : without);
    SetY(table, mTableY + mBannerLift);
    Object& board = m_Panel->GetObject();
    // At most one of the two amounts is above 0, so the board gives up room for the lift or the
    // rise, not for both.
    board.SetOffsetMin({board.OffsetMin().x, mBoardBottom + mBannerLift + mBannerRise});
    // The corner buttons sit beside the wheel, low enough to need the whole banner's height.
    SetY(*mExtraWords, banner - mBannerLift);
    SetY(*m_GiftEntrance, banner - mBannerLift);
    if (mAwingChest) SetY(mAwingChest->GetObject(), mAwingChestY + mBannerLift + mBannerRise);
    return true;
}

bool CrosswordMain::HandleMessage(const Message& msg) {
    if (msg.what == MsgCode::MSG_START_CROSSWORD) {
        StartLevel(msg);
    } else if (msg.what == MsgCode::MSG_UPDATE_COIN) {
        // The reward is paid first, so that the text written next shows the balance after it.
        InfoFlowController::PayNewsReward(msg, m_CoinText);
        UpdateCoins();
    } else {
        return false;
    }
    return true;
}

void CrosswordMain::OnPurchaseUpdate(bool, int, int skuIndex, bool userBuy) {
    // Only the coins depend on `userBuy`; the gift dialogs are hidden and the subscription's hint
    // state is checked either way.
    if (userBuy) UpdateCoins();
    switch (skuIndex) {
        case BillingManager::PROMOTIONAL_GIFT_INDEX:
            m_GiftEntrance->Get<GiftEntranceController>().HidePromotionalGiftDialog();
            break;
        case BillingManager::GROWTH_GIFT_LV1_SKU_INDEX:
        case BillingManager::GROWTH_GIFT_LV2_SKU_INDEX:
        case BillingManager::GROWTH_GIFT_LV3_SKU_INDEX:
            m_GiftEntrance->Get<GiftEntranceController>().HideGroewthGiftDialog();
            break;
        case BillingManager::SUBSCRIPTION_SKU_1_WEEK_INDEX:
        case BillingManager::SUBSCRIPTION_SKU_1_MONTH_INDEX:
        case BillingManager::SUBSCRIPTION_SKU_6_MONTHS_INDEX:
        case BillingManager::SUBSCRIPTION_SKU_12_MONTHS_INDEX:
        case BillingManager::SUBSCRIPTION_SKU_1_MONTH_DISCOUNT:
        case BillingManager::SUBSCRIPTION_SKU_6_MONTH_DISCOUNT:
        case BillingManager::SUBSCRIPTION_SKU_12_MONTH_DISCOUNT: PropUtil::getInstance().CheckSubHintState(); break;
        default: break;
    }
}

void CrosswordMain::OnADUpdate(int rewardVideoState, int, int) {
    // A finished video is told apart by its entrance: the chest's gives a hint and marks the chest
    // as shown for this level, while the shop's needs just the balance read again.
    if (AdManager::IsVideoFinished(rewardVideoState, AdManager::VIDEO_ENTRANCE_CROSSWORD_AWING_CHEST)) {
        m_Panel->Hint(true);
        GameData::GetInstance().SetBoolInArray(KeyDef::GD_LEVEL_AWING_CHEST_SHOWN, mCurrentLevelId, true);
    } else if (AdManager::IsVideoFinished(rewardVideoState, AdManager::VIDEO_ENTRANCE_SHOP)) {
        UpdateCoins();
    }
}

bool CrosswordMain::AddCoin(int add, bool playSound) {
    if (add == 0 || !CoinUtil::AddCoin(add, playSound, m_CoinText)) return false;
    UpdateCoins();
    return true;
}

// Recolours the props' prices too, since a new balance can change which of them the player can
// afford.
void CrosswordMain::UpdateCoins() {
    const int coins = CoinUtil::GetCoins();
    m_CoinText->SetText(std::to_string(coins));
    for (int type = 0; type < PropUtil::kPropTypes; ++type)
        PropUtil::getInstance().SetHintPriceCoinTextColor(coins, &PropButton(type), type);
}

void CrosswordMain::RefreshFreeProps() {
    // The amount to add is 0, so the count stays as it is and the call serves to refresh the
    // button.
    for (int type = 0; type < PropUtil::kPropTypes; ++type) PropUtil::AddFreePropCount(&PropButton(type), 0, type);
}

void CrosswordMain::ShowDictionaryEntrance() {
    if (canShowDictionaryEntrance()) Child("dictionary").SetActive(true);
}

// Needs the level's saved words, so it does nothing on a replay, which has no resume keys, or
// while levels are switching. The message carries the level's id, the words found in `extra` and,
// if one was given, the word to show in `obj`. An opening without a word reports two statistics,
// one with a word just the second.
void CrosswordMain::ShowDictionary(const std::string& word) {
    const auto keys = GetResumeKeys();
    if (mLevelSwitching || !keys) return;
    Message msg = Message::Obtain(MsgCode::MSG_SHOW_DICTIONARY, mCurrentLevelId);
    msg.extra = GameData::GetInstance().GetString(keys->words);
    if (word.empty()) {
        Report(StatCode::WORD_DICTIONARY_OUT);
    } else {
        msg.obj = word;
    }
    Stack().PushLayer(LayerDef::DIALOG_DICTIONARY, msg);
    Report(StatCode::WORD_DICTIONARY_USE);
}

void CrosswordMain::Report(const char* statistic, std::optional<int> value) const {
    // A missing value is uploaded as an empty string, which keeps it apart from a value of 0.
    AppUtils::Upload101WithTab(statistic, value ? std::to_string(*value) : "", mCurrentLevelId);
}

}  // namespace lexivo

// The three props, and the coins that pay for them.
#include "core/color_util.h"
#include "core/outside_counts.h"
#include "core/prelude.h"
#include "modes/daily/free_prop_anim_controller.h"
#include "modes/daily/letter_matrix.h"
#include "modes/daily/matrix_mode_main.h"
#include "store/awing_coin_controller.h"
#include "store/support_main.h"

namespace lexivo {
namespace {

constexpr char kShopEntrance[] = "6";

enum PropTab { kTimeTab = 1, kShuffleTab, kHintTab };

// A paid click and one that could not be paid both come here, while a free shuffle or hint returns
// earlier. The number sent is 1 for time, 2 for shuffle and 3 for the hint.
void ReportProp(PropTab tab) {
    AppUtils::Upload101(StatCode::WORD_DAILY_Props, "", "", tab);
}

}  // namespace

// Does nothing while the props guide runs. Once mUseTimeProp is set, a further click costs nothing
// and adds no time, but is still reported.
void MatrixModeMain::OnTimeClick() {
    if (mShowGuideProps) return;
    Close(GuideProps3);
    if (!mUseTimeProp && PayFor(m_PropTime)) {
        AddTime();
        mUseTimeProp = true;
        // Has to follow the payment: ConsumeCoin refreshes the props while mUseTimeProp is still
        // false and may have put this one into TooFewCoins, which this call replaces.
        setPropTimeState(PropState::Unavailable);
    }
    ReportProp(kTimeTab);
}

void MatrixModeMain::OnShuffleClick() {
    if (IsShuffleHeldBack()) return;
    if (GuideProps2) {
        Close(GuideProps2);
        ShowGuideProp3();
        mShowGuideProps = false;
    }
    if (m_LetterMatrix->CanShuffle()) {
        // The exchange reads the flag and clears it in one step, so the free shuffle is granted
        // once. CanShuffle is asked first, so a click on a board that cannot be shuffled does not
        // use it up.
        if (std::exchange(mFreeShuffleProps, false)) {
            ShowProp(m_PropShuffle, kShuffleIcon, true);
            // A cost of 0 takes nothing, but runs the refresh in ConsumeCoin: the coin text, the
            // price colour and the prop states.
            ConsumeCoin(0);
            return m_LetterMatrix->ShuffleLetters();
        }
        if (PayFor(m_PropShuffle)) m_LetterMatrix->ShuffleLetters();
    }
    ReportProp(kShuffleTab);
}

// Takes the same course as the shuffle: the free use first, then badge or coins. Nothing is
// charged while CanHint is false.
void MatrixModeMain::OnHintClick() {
    Close(GuideProps1);
    if (m_LetterMatrix->CanHint()) {
        if (std::exchange(mFreeHintProps, false)) {
            ShowProp(m_PropHint, kHintIcon, true);
            ConsumeCoin(0);
            return ShowHint();
        }
        if (PayFor(m_PropHint)) ShowHint();
    }
    ReportProp(kHintTab);
}

void MatrixModeMain::ShowHint() {
    m_LetterMatrix->Hint(false);
    m_LetterMatrix->SetHintVisible(true);
}

// With the prop's badge, or else with coins. A player who has neither is shown the shop.
bool MatrixModeMain::PayFor(const Prop& prop) {
    if (prop.badge->IsFree()) {
        // The badge pays, so the coins stay as they are. A prop may come without an animator,
        // hence the check.
        if (prop.animator) prop.animator->SetEnabled(true);
        prop.badge->Dismiss();
        return true;
    }
    if (ConsumeCoin(prop.cost)) return true;
    ShowShop();
    return false;
}

// Takes the whole cost or nothing. With 100 coins and a cost of 100 it succeeds and stores 0; with
// 99 it returns false before anything is written or redrawn.
bool MatrixModeMain::ConsumeCoin(int costCoin) {
    const int coins = CoinUtil::GetCoins();
    if (coins < costCoin) return false;
    GameData::GetInstance().SetInt(KeyDef::GD_COINS, coins - costCoin);
    UpdateCoinText();
    updatePropTextColor(coins - costCoin);
    return true;
}

void MatrixModeMain::ShowShop() {
    PushLayer(LayerDef::DIALOG_SHOP);
    AppUtils::Upload101WithEntrance(StatCode::WORD_SHOP_ENTER, "", kShopEntrance);
}

void MatrixModeMain::ShowNormalProps() {
    mShowGuideProps = false;
    Child("props").SetActive(true);
    ShowProp(m_PropTime, kTimeIcon, true);
    ShowProp(m_PropShuffle, kShuffleIcon, true);
    ShowProp(m_PropHint, kHintIcon, true);
    // Set before the refresh below, which lowers it to TooFewCoins if the coins fall short. In the
    // other order an unaffordable prop would look available.
    setPropTimeState(PropState::Available);
    updatePropTextColor();
}

void MatrixModeMain::ShowProp(const Prop& prop, std::string_view icon, bool withPrice) {
    SceneUtil::SetImage(*prop.icon, ResourceManager::LoadSprite(std::string(ResourceDef::GENERAL_DIALOG).append(icon)));
    prop.price->SetActive(withPrice);
}

void MatrixModeMain::updatePropTextColor() {
    updatePropTextColor(CoinUtil::GetCoins());
}

void MatrixModeMain::updatePropTextColor(int restCoin) {
    SceneUtil::SetColor(m_PropHint.price->Descendant("hint_price_text"),
                        ColorUtil::HexToColor(restCoin < m_PropHint.cost ? "#ff1a1a" : "#ffffff"));
    // Time that has been bought for this game stays shown as used, whatever the coins.
    if (restCoin < m_PropTime.cost && !mUseTimeProp) setPropTimeState(PropState::TooFewCoins);
    // The shuffle can go both ways here, while the time prop is only ever lowered. Callers that
    // want time back at Available set it themselves before calling.
    if (restCoin < m_PropShuffle.cost) {
        setPropShuffleState(PropState::TooFewCoins);
    } else if (!IsShuffleHeldBack()) {
        setPropShuffleState(PropState::Available);
    }
}

// The integer goes in before the trigger, so that the new state is in place when the transition
// fires. This method and setPropShuffleState use the animator unchecked, so both props must have
// one.
void MatrixModeMain::setPropTimeState(PropState state) {
    m_PropTime.animator->SetInteger("state", static_cast<int>(state));
    m_PropTime.animator->SetTrigger("time_state_trigger");
}

void MatrixModeMain::setPropShuffleState(PropState state) {
    m_PropShuffle.animator->SetInteger("state", static_cast<int>(state));
    m_PropShuffle.animator->SetTrigger("shuffle_state_trigger");
}

// Dismisses the badges without granting the props they would have paid for.
void MatrixModeMain::ClearFreePropState() {
    for (const Prop* prop : {&m_PropTime, &m_PropShuffle, &m_PropHint}) {
        if (prop->animator) prop->animator->SetEnabled(true);
        prop->badge->Dismiss();
    }
    updatePropTextColor();
}

void MatrixModeMain::OnPurchaseUpdate(bool, int addCoin, int, bool userBuy) {
    if (addCoin <= 0 || !userBuy) return;
    UpdateCoinText();
    // Prices that the player can now afford are no longer red.
    if (!mUseTimeProp && !mShowGuideProps) setPropTimeState(PropState::Available);
    // Corrects the Available set above if the new total is still too low: with 30 coins and a time
    // prop that costs 50, it ends in TooFewCoins.
    updatePropTextColor();
}

void MatrixModeMain::OnRedeem(const std::string& type, int value) {
    if (type != SupportMain::REDEEM_TYPE_COIN) return;
    CoinUtil::PayReward(OutsideCounts::CoinsRoom(value), GetObject(),
                        {m_CoinIcon, m_CoinText, m_AwingCoin, AwingCoinController::AWING_COIN_LAYER_MATRIXMODEMAIN});
}

void MatrixModeMain::UpdateCoinText() {
    CoinUtil::UpdateCoins(GetObject());
}

}  // namespace lexivo

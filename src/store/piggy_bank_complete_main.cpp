/*
 * Shows the bank's saved coins in one of three states (too few, enough, full) and empties the bank
 * when the player takes the coins free or buys a multiple of them. Free coins are paid on the
 * click, but a purchase only starts there and is paid when the billing notice arrives, possibly
 * with the dialog hidden. Both routes meet in PayOut, which empties the bank before it pays and
 * closes the dialog through a callback. After a level, the exit leads on to the level-complete
 * screen with the word kept from the opening message.
 */
#include "store/piggy_bank_complete_main.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "core/ui/mask_progress_bar.h"
#include "store/awing_coin_controller.h"
#include "store/billing_manager.h"
#include "store/piggy_bank.h"

namespace lexivo {
namespace {

// In the order of the offers.
constexpr std::array kProducts{BillingManager::PIGGY_BANK_SKU_INDEX_8, BillingManager::PIGGY_BANK_SKU_INDEX_45,
                               BillingManager::PIGGY_BANK_SKU_INDEX_50, BillingManager::PIGGY_BANK_SKU_INDEX_150};

// The coin bar's foot, and the title's art above the panel's top, lie this far below the screen's top.
constexpr float kClearUnderTop = 230;
constexpr float kGapOverBanner = 20;

constexpr Vec2 kPigPosition{0, 293};
// Raised to make room for the full choice; OnShow puts the pig back.
constexpr Vec2 kPigAboveChoice{0, 440};

// The tabs of the statistics.
enum ShowTab { kFirstOffers = 1, kLaterOffers, kNotEnough };
enum ClickTab { kCollected = 1, kTooEarly };

bool HasBoughtOnce() {
    return GameData::GetInstance().GetBool(KeyDef::GD_PIGGY_BANK_HAS_BUY_ONCE);
}

// The first of the two offers that this player gets.
int FirstOffer() {
    // The result indexes TIMES, COINS_FULL and kProducts alike, and the second offer is the next
    // one up: 0 and 1 multiply by 8 and 45, 2 and 3 by 50 and 150. The three arrays must therefore
    // keep the same order.
    return HasBoughtOnce() ? 2 : 0;
}

void EmptyBank() {
    GameData::GetInstance().SetInt(KeyDef::GD_PIGGY_BANK_COINS, 0);
    GameData::GetInstance().AddInt(KeyDef::GD_PIGGY_BANK_GET_REWARD_COUNT, 1);
}

void SetNumber(Object& parent, std::string_view label, int number) {
    SceneUtil::SetText(parent.Descendant(label), std::to_string(number));
}

void DressBuyButton(Object& button, std::string_view spritePrefix, int times, int skuIndex) {
    // OnClick reads this tag back to learn which product to buy, so the button's name need not
    // tell the offers apart.
    SceneUtil::SetTagData(button, skuIndex);
    SceneUtil::SetImage(button, ResourceManager::LoadSprite(fmt::format("UIRes/piggybank/{}{}", spritePrefix, times)));
    SceneUtil::SetText(button.Descendant("price"), ProductTable::At(skuIndex).price);
}

}  // namespace

void PiggyBankCompleteMain::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_ProgressBar", m_ProgressBar);
    fields("m_AwingCoin", m_AwingCoin);
    fields("m_CoinText", m_CoinText);
    fields("m_CoinIcon", m_CoinIcon);
}

void PiggyBankCompleteMain::OnCreate() {
    Dialog::OnCreate();
    m_EmptyState = Child("empty");
    m_EnoughState = Child("enough");
    m_FullState = Child("full");
    m_PopupCoinText = Child<Text>("popup_coin_text");
    Object& content = Child("body").Find("content");
    m_PigTexture = content.Find("piggy");
    m_PigProgress = content.Find("progress");
    m_PigFullChoice = content.Find("fullChoice");
    m_Coinfull = Child("piggy_full");
    m_Item1 = Child("item1");
    m_Item2 = Child("item2");
    m_BuyItem1 = Child("btn_buy_item1");
    m_BuyItem2 = Child("btn_buy_item2");
    BillingManager::AddPurchaseUpdateListener({this, &PiggyBankCompleteMain::OnPurchaseUpdate});
    const Object& panel = Child("panel");
    // Taken before OnBannerChange first moves or shrinks the panel. Measuring later would make an
    // already reduced size the new full size.
    mPanelY = panel.AnchoredPosition().y;
    mPanelHeight = panel.Size().y;
}

// Between the coin bar and the banner the panel rises as far as it must, and where it would reach the bar, it loses
// height and its content shrinks to match. The panel's scale belongs to its entrance.
bool PiggyBankCompleteMain::OnBannerChange(int bannerHeight) {
    Object& panel = Child("panel");
    const float half = GetObject().Size().y / 2;
    const float roof = half - kClearUnderTop;
    const float floor = -half + static_cast<float>(bannerHeight) + kGapOverBanner;
    // With a screen 1920 high and a banner of 200, roof is 730 and floor is -740, which leaves
    // 1470. A panel 1200 high at y -200 keeps its height and rises to -140. One 1600 high is cut
    // to 1470, sits at -5, and its body is scaled to about 0.92. The lower bound of 0 keeps the
    // size from turning negative.
    const float height = std::clamp(roof - floor, 0.0f, mPanelHeight);
    const float y = std::min(std::max(mPanelY, floor + height / 2), roof - height / 2);
    panel.SetSize({panel.Size().x, height});
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, y});
    Child("body").SetScale(height / mPanelHeight);
    return true;
}

void PiggyBankCompleteMain::OnShow() {
    // ShowFullChoice may have left the pig raised and isCoinAniming may still be set from an
    // earlier payout, so both are reset before the state is chosen.
    m_PigTexture->SetLocalPosition(kPigPosition);
    isCoinAniming = false;
    CoinUtil::UpdateCoins(GetObject());
    const int coins = PiggyBank::Coins();
    m_ProgressBar->SetProgress(PiggyBank::PercentFull(coins));
    m_PopupCoinText->SetText(std::to_string(coins));
    CheckPiggyBankState(coins);
}

bool PiggyBankCompleteMain::HandleMessage(const Message& msg) {
    if (msg.what != MsgCode::MSG_PIGGY_BANK_ENTRANCE) return true;
    entrance = msg.arg1;
    // The word is kept for this entrance alone, because only it leads on to the level-complete
    // screen.
    if (entrance == ENTRANCE_CROSSWORD) selectedWordCache = msg.Obj<std::string>();
    return true;
}

// Exactly one of the three state objects is active afterwards. Both offers appear as soon as there
// are enough coins, full or not. Below that, the method returns before ShowOffer, so cur_Coins
// keeps its earlier values.
void PiggyBankCompleteMain::CheckPiggyBankState(int totalCoins) {
    const bool enough = totalCoins >= KeyDef::GD_PIGGY_BANK_ENOUGH_COINS;
    const bool full = totalCoins >= KeyDef::GD_PIGGY_BANK_MAX_COINS;
    m_PigFullChoice->SetActive(false);
    m_PigTexture->SetActive(true);
    m_PigProgress->SetActive(true);
    m_EmptyState->SetActive(!enough);
    m_EnoughState->SetActive(enough && !full);
    m_FullState->SetActive(full);
    m_Coinfull->SetActive(full);
    m_Item1->SetActive(enough);
    m_Item2->SetActive(enough);
    if (!enough) return AppUtils::Upload101WithTab(StatCode::WORD_BANK_SHOW, kNotEnough);

    AppUtils::Upload101WithTab(StatCode::WORD_BANK_SHOW, HasBoughtOnce() ? kLaterOffers : kFirstOffers);
    ShowOffer(*m_Item1, FirstOffer(), totalCoins);
    ShowOffer(*m_Item2, FirstOffer() + 1, totalCoins);
}

void PiggyBankCompleteMain::ShowOffer(Object& item, int offer, int totalCoins) {
    const int coins = cur_Coins[offer] = totalCoins * TIMES[offer];
    // The percentage is the gain over the offer's reference amount. With 100 coins in the bank,
    // offer 0 gives 800 against 200, and (800 - 200) * 100 / 200 shows 300%.
    UpdateItem(item, TIMES[offer], coins, (coins - COINS_FULL[offer]) * 100 / COINS_FULL[offer], kProducts[offer]);
}

void PiggyBankCompleteMain::UpdateItem(Object& item, int times, int coins, int percent, int skuId) {
    SetNumber(item, "times", times);
    SetNumber(item, "coins", coins);
    SceneUtil::SetText(item.Descendant("percent"), fmt::format("{}%", percent));
    DressBuyButton(item.Descendant("btn_buy"), "btn", times, skuId);
}

// Replaces the offers with a choice between the plain coins and two multiples of them. The buttons
// carry the same products as the two items did, and their amounts are worked out from the bank
// again, which is still untouched at this point.
void PiggyBankCompleteMain::ShowFullChoice() {
    for (const Ref<Object>& part : {m_EmptyState, m_EnoughState, m_FullState, m_PigProgress, m_Item1, m_Item2})
        part->SetActive(false);
    m_PigTexture->SetLocalPosition(kPigAboveChoice);
    m_PigFullChoice->SetActive(true);
    SetNumber(*m_PigFullChoice, "free_coins", PiggyBank::Coins());
    for (int offer = FirstOffer(); const Ref<Object>& item : {m_BuyItem1, m_BuyItem2}) {
        UpdateBuyItem(*item, TIMES[offer], kProducts[offer]);
        ++offer;
    }
}

void PiggyBankCompleteMain::UpdateBuyItem(Object& item, int times, int skuId) {
    DressBuyButton(item, "x", times, skuId);
    SetNumber(item, "coins", PiggyBank::Coins() * times);
}

void PiggyBankCompleteMain::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name == "btn_close" || name == "btn_ok") return Close();
    // Closing is handled above this test, so the player can leave while coins are flying.
    // Everything below would act on a bank that has already been emptied.
    if (isCoinAniming) return;
    if (name == "btn_get_coins") return ShowFullChoice();
    if (name == "btn_get_free") return CollectFree(button);
    if (name == "btn_get_coins_grey") return AppUtils::Upload101WithTab(StatCode::WORD_BANK_CLICK, kTooEarly);
    // The prefix covers the offers' own btn_buy as well as btn_buy_item1 and btn_buy_item2.
    if (name.starts_with("btn_buy")) Buy(SceneUtil::GetTagData(button));
}

void PiggyBankCompleteMain::CollectFree(const Object& button) {
    AppUtils::Upload101WithTab(StatCode::WORD_BANK_CLICK, kCollected);
    // The amount is read and passed by value before PayOut empties the bank.
    PayOut(PiggyBank::Coins(), button, false);
    AppUtils::Upload101WithTab(StatCode::WORD_BANK_COIN, 0);
}

// Nothing is taken from the bank here. If the purchase is never completed, the coins stay where
// they are.
void PiggyBankCompleteMain::Buy(int skuIndex) const {
    AppUtils::Upload101(StatCode::WORD_PAY_CLICK, "", "1", skuIndex);
    BillingManager::StartPurchaseSku(skuIndex, ProductTable::At(skuIndex).id, BillingManager::ITEM_TYPE_INAPP);
}

void PiggyBankCompleteMain::OnPurchaseUpdate(bool /*removeAd*/, int /*addCoin*/, int skuIndex, bool userBuy) {
    // A product that is not one of the four gives the end position, 4, which equals kOffers and is
    // turned away on the next line, before it can index an array.
    const auto offer = std::ranges::find(kProducts, skuIndex) - kProducts.begin();
    if (!userBuy || offer == kOffers) return;
    // A notice that comes after a restart finds nothing shown, and the bank as it was left.
    const int coins = cur_Coins[offer] > 0 ? cur_Coins[offer] : PiggyBank::Coins() * TIMES[offer];
    if (coins <= 0) return;
    // Offers 0 and 2 are shown in the first item and 1 and 3 in the second, so an even number
    // means that the coins fly from m_Item1.
    PayOut(coins, offer % 2 == 0 ? *m_Item1 : *m_Item2, true);
    GameData::GetInstance().SetBool(KeyDef::GD_PIGGY_BANK_HAS_BUY_ONCE, true);
}

void PiggyBankCompleteMain::PayOut(int coins, const Object& from, bool bought) {
    // Comes before both ways of paying, so the hidden route and the animated one leave the bank
    // equally empty. The amount must already be settled by the caller.
    EmptyBank();
    // Without a visible dialog the coins are credited with no flight and no closing callback. The
    // label stays null if there is no current layer or it has no coin_bar.
    if (!IsVisible()) {
        // Nothing to fly from or to, but the screen in front may be showing the balance.
        const LayerMain* shown = m_GameMain->GetCurrentLayer();
        Object* counter = shown ? shown->GetObject().TryDescendant("coin_bar") : nullptr;
        const Ref<Text> label = counter ? &counter->Descendant("coin_text").Get<Text>() : nullptr;
        if (!bought) {
            CoinUtil::AddCoin(coins, label);
            return;
        }
        OutsideCounts::CreditPurchase(coins);
        CoinUtil::ShowLanded(true, label);
        return;
    }
    // From here until the next OnShow, OnClick accepts only the closing buttons.
    isCoinAniming = true;
    m_ProgressBar->SetProgress(0);
    m_PopupCoinText->SetText("0");
    m_Coinfull->SetActive(false);
    const CoinUtil::Counter counter{m_CoinIcon, m_CoinText, m_AwingCoin,
                                    AwingCoinController::AWING_COIN_LAYER_PIGGY_BANK_COMPLETE_DIALOG};
    const Callback<> close{this, &PiggyBankCompleteMain::Close};
    bought ? CoinUtil::PayPurchase(coins, from, counter, close) : CoinUtil::PayReward(coins, from, counter, close);
}

void PiggyBankCompleteMain::Close() {
    StartRoutine(Leave());
}

// Here rather than in Close, which runs twice when the player leaves ahead of the last flying coin.
void PiggyBankCompleteMain::OnExitAnimationStart() {
    if (entrance == ENTRANCE_CROSSWORD) CallLater(PiggyBank::kPauseAfterClosing, [this] { CompleteByInvoke(); });
}

void PiggyBankCompleteMain::CompleteByInvoke() {
    // Passed as the message's second number, next to the level's id.
    constexpr int kNewlyCompleted = 1;
    const int levelId = GameData::GetInstance().GetInt(KeyDef::GD_LAST_LEVEL_ID);
    m_GameMain->PushLayer(LayerDef::LAYER_COMPLETE, Message::Obtain(MsgCode::MSG_COMPLETE_CROSSWORD, levelId,
                                                                    kNewlyCompleted, selectedWordCache));
}

}  // namespace lexivo

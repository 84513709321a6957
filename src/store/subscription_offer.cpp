/*
 * Carries the subscription offer from opening to leaving. Open pushes the layer with the entrance
 * in its message, HandleMessage stores it, and the default show and close reports send it along.
 * Clicks are sorted by button name into closing, a product, the start button or a link, and the
 * product and start cases are left to the derived layouts. A purchase notice, listened for from
 * OnCreate on, starts the leaving routine and then checks for a reward.
 */
#include "store/subscription_offer.h"

#include "core/prelude.h"
#include "core/service_addresses.h"
#include "store/ad_manager.h"

namespace lexivo {
namespace {

// Null for a button that is no link.
const std::string* AddressOfLink(std::string_view name) {
    const ServiceAddresses& addresses = ServiceAddresses::Get();
    if (name == "user" || name == "user_agree") return &addresses.subscriptionTerms;
    if (name == "link_tos") return &addresses.termsOfService;
    if (name == "link_pp") return &addresses.privacyPolicy;
    if (name == "link_gp") return &addresses.subscriptionHelp;
    return nullptr;
}

}  // namespace

void SubscriptionOffer::Open(int entrance) {
    GameMain::Instance()->PushLayer(LayerDef::DIALOG_SUBSCRIPTION,
                                    Message::Obtain(MsgCode::MSG_TO_SUBSCRIPTION_ENTRANCE, entrance));
}

void SubscriptionOffer::Expose(Methods& methods) {
    Dialog::Expose(methods);
    methods.Add("ShowReward", this, &SubscriptionOffer::ShowReward);
}

void SubscriptionOffer::OnCreate() {
    Dialog::OnCreate();
    BillingManager::AddPurchaseUpdateListener({this, &SubscriptionOffer::OnPurchaseUpdate});
}

void SubscriptionOffer::OnShow() {
    AdManager::hideBanner();
    AppUtils::SendHostMessage(MsgCode::SUBSCRIPTION_SHOW);
}

bool SubscriptionOffer::HandleMessage(const Message& msg) {
    // Any other message gets the same answer but leaves the entrance as it was.
    if (msg.what != MsgCode::MSG_TO_SUBSCRIPTION_ENTRANCE) return true;
    entrance = msg.arg1;
    // Comes after the entrance is stored, since the default report reads it.
    OnEntered();
    return true;
}

void SubscriptionOffer::OnEntered() {
    AppUtils::Upload103(StatCode::WORD_SUBSCRIPTION_SHOW, "", EntranceText());
}

void SubscriptionOffer::OnClick(Object& button) {
    if (!CanClick()) return;
    const std::string& name = button.Name();
    if (name.starts_with("close_")) {
        OnBackPressed();
    } else if (name.starts_with("sub_")) {
        OnProductClick(SceneUtil::GetTagData(button));
    } else if (name == "btn_start") {
        OnStartClick();
    } else if (const std::string* address = AddressOfLink(name)) {
        engine::OpenUrl(*address);
    }
}

void SubscriptionOffer::OnBackPressed() {
    AppUtils::Upload103(StatCode::WORD_SUBSCRIPTION_CLOSE, "", EntranceText(), 1);
    Dissmiss();
    AdManager::ShowBanner();
}

void SubscriptionOffer::ReportClick(int planNumber, const std::string& entranceText, int tab) {
    AppUtils::Upload103(StatCode::WORD_SUBSCRIPTION_CLICK, std::to_string(planNumber), entranceText, tab);
}

void SubscriptionOffer::ReportPayClick() const {
    AppUtils::Upload101(StatCode::WORD_PAY_CLICK, "", "2", m_SkuIndex);
}

// Works on the selected sku, so m_SkuIndex has to be set before the call; the product id is looked
// up from it in the table.
void SubscriptionOffer::Buy() const {
    BillingManager::StartPurchaseSku(m_SkuIndex, ProductTable::At(m_SkuIndex).id, BillingManager::ITEM_TPE_SUBS);
}

void SubscriptionOffer::OnPurchaseUpdate(bool /*removeAd*/, int /*addCoin*/, int /*skuIndex*/, bool /*userBuy*/) {
    StartRoutine(Leave());
    ShowReward();
}

void SubscriptionOffer::ShowReward() {
    BillingManager::CheckSubsReward(*m_GameMain);
}

}  // namespace lexivo

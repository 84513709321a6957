// The dialogs of the gift pack and of the growth gifts.
#include "core/prelude.h"
#include "engine/ui/input.h"
#include "promo/gift_entrance_controller.h"
#include "promo/growth_gift.h"
#include "promo/promotional_gift.h"
#include "promo/promotional_gift_dialog.h"
#include "store/billing_manager.h"

namespace lexivo {
namespace {

constexpr char kGrowthBuyButton[] = "button_growth_gift_lv1";

// Shared by the entrances, so that a purchase closes a dialog whichever screen's badge has opened it.
struct Dialogs {
    Ref<Dialog> mGrowthDialog;
    Ref<Dialog> promotionalGiftDialog;
    Listeners<> mPromotionalGiftDialogCloseListener;
    Listeners<> mPromotionalGiftDialogNotShowListener;
};

Dialogs& Shared() {
    return engine::Global<Dialogs>();
}

void ReportOffer(const char* code) {
    AppUtils::Upload101(code, PromotionalGift::GetPack().m_FileName, "", 1);
}

// Popped, and still playing its exit.
bool IsLeaving(const Ref<Dialog>& dialog) {
    const GameMain& stack = *GameMain::Instance();
    return dialog && stack.StackNames().back() == dialog->Name() && !stack.IsCurrentLayer(dialog->Name());
}

void OnPromotionalDialogClick(Dialog& dialog, Object& button) {
    if (button.Name() == "close") {
        dialog.Dissmiss();
        GiftUtil::getInstance().OnDialogClose();
        Shared().mPromotionalGiftDialogCloseListener.Notify();
    } else if (button.Name() == "purchase") {
        ReportOffer(StatCode::WORD_OFFER_CLICK);
        BillingManager::StartPurchasePromotionalGiftSku();
    }
}

void OnGrowthDialogClick(Dialog& dialog, Object& button) {
    if (button.Name() == "close") {
        dialog.Dissmiss();
        GiftUtil::getInstance().OnDialogClose();
    } else if (button.Name() == kGrowthBuyButton) {
        const int skuIndex = SceneUtil::GetTagData(button);
        BillingManager::StartPurchaseSku(skuIndex, ProductTable::At(skuIndex).id, BillingManager::ITEM_TYPE_INAPP);
        AppUtils::Upload101(StatCode::WORD_NATIVEOFFER_CLICK, "", "", GrowthGift::OfSku(skuIndex)->level);
    }
}

void ShowGiftIn(Dialog& dialog, const GrowthGift& gift) {
    const Product& product = ProductTable::At(gift.skuIndex);
    dialog.Child<Text>("title").SetText(engine::ToUpper(product.title));
    dialog.Child<Text>("amount").SetText(fmt::format("x{}", product.reward));
    dialog.Child<Text>("lv1_time_text").SetText(GiftEntranceController::GetGrowthGiftTimeText(true, gift.level));
    SceneUtil::SetImage(dialog.Child("body"), ResourceManager::LoadSprite(gift.bodySprite));
    SceneUtil::SetImage(dialog.Child(kGrowthBuyButton), ResourceManager::LoadSprite(gift.buttonSprite));
    SceneUtil::SetTagData(dialog.Child(kGrowthBuyButton), gift.skuIndex);
}

}  // namespace

void GiftEntranceController::AddPromotionalDialogCloseListener(OnPromotionalGiftDialogClose callback) {
    Shared().mPromotionalGiftDialogCloseListener.Add(std::move(callback));
}

void GiftEntranceController::RemovePromotionalDialogCloseListener(const engine::Referable* owner) {
    Shared().mPromotionalGiftDialogCloseListener.Remove(owner);
}

void GiftEntranceController::AddOnNotNeedShowPromotionalGiftDialogListener(OnPromotionalGiftDialogNotShow callback) {
    Shared().mPromotionalGiftDialogNotShowListener.Add(std::move(callback));
}

// A bundle without a usable dialog must not hold up the listeners, who would wait for it to close.
void GiftEntranceController::ActiveShowPromotionalDialog() {
    const bool shown = PromotionalGift::getInstance().ActiveShowPromotionalGiftDialogFirstOpen();
    if (!shown || !Shared().promotionalGiftDialog) Shared().mPromotionalGiftDialogNotShowListener.Notify();
}

void GiftEntranceController::ShowPromotionalGiftDialog() {
    if (!PromotionalGift::IsReady()) return;
    if (Ref<Dialog>& dialog = Shared().promotionalGiftDialog; !dialog) {
        dialog = PromotionalGiftDialog::ShowPromotionalGiftDialog(
            PromotionalGift::getInstance().LoadPromotionalGiftDialogTemplate(), *GameMain::Instance());
        if (dialog) dialog->listener = {dialog.Get(), OnPromotionalDialogClick};
    }
    ReportOffer(StatCode::WORD_OFFER_SHOW);
}

void GiftEntranceController::HidePromotionalGiftDialog() {
    if (const Ref<Dialog>& dialog = Shared().promotionalGiftDialog) dialog->DissmissWhenOnTop();
}

void GiftEntranceController::ShowGrowthGiftDialog() {
    if (Shared().mGrowthDialog) return;
    auto& dialog = GameMain::Instance()->AddLayer(m_GrowthDialogTemplate).GetObject().Get<Dialog>();
    Shared().mGrowthDialog = dialog;
    dialog.listener = {&dialog, OnGrowthDialogClick};
    BillingManager::Shared().m_Entrance = BillingManager::ENTRANCE_GIFT_DIALOG;

    const GrowthGift* gift = GrowthGift::Current();
    if (!gift) return;
    ShowGiftIn(dialog, *gift);
    GameData::GetInstance().SetBool(gift->dialogShownKey, true);
    AppUtils::Upload101(StatCode::WORD_NATIVEOFFER_SHOW, "", "", gift->level);
}

void GiftEntranceController::HideGroewthGiftDialog() {
    if (const Ref<Dialog>& dialog = Shared().mGrowthDialog) dialog->DissmissWhenOnTop();
}

// The main controller has had the key before this, and has closed the dialog on top.
void GiftEntranceController::WatchBackKey() {
    if (!engine::GetInput().BackReleased()) return;
    const bool promotionalClosed = IsLeaving(Shared().promotionalGiftDialog);
    if (promotionalClosed) Shared().mPromotionalGiftDialogCloseListener.Notify();
    if (promotionalClosed || IsLeaving(Shared().mGrowthDialog)) GiftUtil::getInstance().OnDialogClose();
}

}  // namespace lexivo

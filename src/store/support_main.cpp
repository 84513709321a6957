/*
 * Checks the length of a typed code, puts up a request dialog and hands the code to RedeemManager.
 * ShowAnswer turns a refusal into a message. Coins are paid separately: CheckRedeem reads the
 * pending amount from the saved game data, offers it in a dialog and passes it to the caller's
 * callback when it is collected.
 */
#include "store/support_main.h"

#include "core/prelude.h"
#include "engine/ui/input_field.h"
#include "store/redeem_manager.h"

namespace lexivo {
namespace {

constexpr size_t kLongestCode = 30;
constexpr char kCoinDialog[] = "RedeemCoinDialog";

}  // namespace

void SupportMain::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_InputCode", m_InputCode);
    fields("m_MsgText", m_MsgText);
}

void SupportMain::OnStart() {
    m_MsgText->SetText("");
}

void SupportMain::OnClick(Object& button) {
    if (!CanClick()) return;
    if (button.Name() == "ok") Support();
    if (button.Name() == "close") Dissmiss();
}

void SupportMain::Support() {
    const std::string code = m_InputCode->GetText();
    // The limit counts decoded characters, not bytes: 30 pass, and 31 are refused without asking
    // the host.
    if (code.empty() || engine::DecodeUtf8(code).size() > kLongestCode) return m_MsgText->SetText(MSG_WRONG_CODE);

    mRequestDialog = GeneralDialog::ShowGeneralDialog("RequestDialog", *m_GameMain,
                                                      {this, [](Dialog& request, Object&) { request.Dissmiss(); }});
    mRequestDialog->Child("close").SetActive(GameMain::GetDevice().isIphone);
    RedeemManager::Instance().CheckCode(code);
}

void SupportMain::ShowAnswer(bool accepted, std::string_view result) {
    if (accepted) return m_MsgText->SetText("");
    m_MsgText->SetText(GetErrorMessage(result));
    if (mRequestDialog) mRequestDialog->DissmissWhenOnTop();
}

std::string SupportMain::GetErrorMessage(std::string_view result) {
    if (result == RESULT_INVALID) return MSG_WRONG_CODE;
    if (result == RESULT_EXPIRED) return MSG_CODE_EXPIRED;
    if (result == RESULT_NO_REMAIN || result == RESULT_REACH_LIMIT) return MSG_CODE_USED;
    // Any result that is not listed above, an empty one included, reads as a connection failure.
    return MSG_NO_CONNECTION;
}

void SupportMain::CheckRedeem(GameMain& gameMain, lexivo::OnRedeem onRedeem) {
    const int amount = GameData::GetInstance().GetInt(KeyDef::GD_REDEEM_PENDING_COINS);
    // A second dialog would offer the same coins again, since they stay pending until collected.
    if (amount <= 0 || gameMain.IsLayerAttached(kCoinDialog)) return;

    // A code answered while the dialog is open stays pending for the next one.
    const auto collect = [amount, onRedeem = std::move(onRedeem)](Dialog& dialog, Object&) {
        GameData& data = GameData::GetInstance();
        // Read again here because the pending amount may have grown. If 50 were offered and 20
        // more arrived, 70 - 50 leaves 20 for next time.
        const int left = data.GetInt(KeyDef::GD_REDEEM_PENDING_COINS) - amount;
        left > 0 ? data.SetInt(KeyDef::GD_REDEEM_PENDING_COINS, left) : data.DeleteKey(KeyDef::GD_REDEEM_PENDING_COINS);
        dialog.Dissmiss();
        onRedeem(REDEEM_TYPE_COIN, amount);
    };
    GeneralDialog* dialog = GeneralDialog::ShowGeneralDialog(kCoinDialog, gameMain, {&gameMain, collect});
    dialog->Child<Text>("amount").SetText(fmt::format("+{}", amount));
}

}  // namespace lexivo

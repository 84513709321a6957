#include "store/support_main.h"

#include "core/prelude.h"
#include "engine/ui/input_field.h"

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

void SupportMain::Expose(Methods& methods) {
    methods.Add("OnRedeemCodeChecked", this, &SupportMain::OnRedeemCodeChecked);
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
    mCode = m_InputCode->GetText();
    if (mCode.empty() || engine::DecodeUtf8(mCode).size() > kLongestCode) return m_MsgText->SetText(MSG_WRONG_CODE);

    mRequestDialog = GeneralDialog::ShowGeneralDialog("RequestDialog", *m_GameMain,
                                                      {this, [](Dialog& request, Object&) { request.Dissmiss(); }});
    mRequestDialog->Child("close").SetActive(GameMain::GetDevice().isIphone);
    AppUtils::SendHostMessage(MsgCode::MSG_CHECK_REDEEM_CODE, 0, 0, mCode);
}

void SupportMain::OnRedeemCodeChecked(const std::string& msgString) {
    const std::optional<Message> msg = Message::Obtain(msgString);
    if (!msg || msg->what != MsgCode::MSG_RESULT_CHECK_REDEEM_CODE) return;
    if (msg->arg1 == 0) {
        m_MsgText->SetText(GetErrorMessage(msg->extra));
        if (mRequestDialog) mRequestDialog->DissmissWhenOnTop();
        return;
    }
    m_MsgText->SetText("");
    std::vector<std::string> reward = engine::Split(msg->extra, REDEEM_INFO_SEPERATOR);
    std::erase(reward, "");
    if (!reward.empty()) GrantRedeem(reward[0], reward.size() > 1 ? engine::ParseInt(reward[1]).value_or(0) : 0);
}

std::string SupportMain::GetErrorMessage(std::string_view result) {
    if (result == RESULT_INVALID) return MSG_WRONG_CODE;
    if (result == RESULT_EXPIRED) return MSG_CODE_EXPIRED;
    if (result == RESULT_NO_REMAIN || result == RESULT_REACH_LIMIT) return MSG_CODE_USED;
    return MSG_NO_CONNECTION;
}

void SupportMain::GrantRedeem(std::string_view type, int value) {
    if (type == REDEEM_TYPE_COIN && value > 0) GameData::GetInstance().AddInt(KeyDef::GD_REDEEM_PENDING_COINS, value);
    AppUtils::Upload101(StatCode::REDEEM_CODE_EXCHANGE_SUCCESS, "", "", mCode);
    m_GameMain->DissmissDialogs();
}

void SupportMain::CheckRedeem(GameMain& gameMain, lexivo::OnRedeem onRedeem) {
    const int amount = GameData::GetInstance().GetInt(KeyDef::GD_REDEEM_PENDING_COINS);
    if (amount <= 0 || gameMain.IsLayerAttached(kCoinDialog)) return;

    const auto collect = [amount, onRedeem = std::move(onRedeem)](Dialog& dialog, Object&) {
        GameData::GetInstance().DeleteKey(KeyDef::GD_REDEEM_PENDING_COINS);
        dialog.Dissmiss();
        onRedeem(REDEEM_TYPE_COIN, amount);
    };
    GeneralDialog* dialog = GeneralDialog::ShowGeneralDialog(kCoinDialog, gameMain, {&gameMain, collect});
    dialog->Child<Text>("amount").SetText(fmt::format("+{}", amount));
}

}  // namespace lexivo

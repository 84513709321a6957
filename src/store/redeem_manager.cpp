#include "store/redeem_manager.h"

#include "core/outside_counts.h"
#include "core/prelude.h"
#include "store/support_main.h"

namespace lexivo {
namespace {

SupportMain* OpenDialog() {
    const Ref<GameMain>& game = GameMain::Instance();
    return game ? dynamic_cast<SupportMain*>(game->GetLayer(RedeemManager::NAME_OBJ)) : nullptr;
}

}  // namespace

void RedeemManager::Expose(Methods& methods) {
    methods.Add("OnRedeemCodeChecked", this, &RedeemManager::OnRedeemCodeChecked);
}

void RedeemManager::CheckCode(const std::string& code) {
    mCodes.push_back(code);
    AppUtils::SendHostMessage(MsgCode::MSG_CHECK_REDEEM_CODE, 0, 0, code);
}

void RedeemManager::OnRedeemCodeChecked(const std::string& msgString) {
    const std::optional<Message> msg = Message::Obtain(msgString);
    if (!msg || msg->what != MsgCode::MSG_RESULT_CHECK_REDEEM_CODE) return;
    // Each code sent has one answer. One more, a repeated answer say, is for no code and grants nothing.
    if (mCodes.empty()) {
        engine::log::Warning("Ignored a redeem answer for no code (accepted {}, {} bytes)", msg->arg1 != 0,
                             msg->extra.size());
        return;
    }
    mCode = std::move(mCodes.front());
    mCodes.pop_front();
    const bool accepted = msg->arg1 != 0;
    if (SupportMain* dialog = OpenDialog()) dialog->ShowAnswer(accepted, msg->extra);
    if (!accepted) return;

    std::vector<std::string> reward = engine::Split(msg->extra, SupportMain::REDEEM_INFO_SEPERATOR);
    std::erase(reward, "");
    if (!reward.empty()) GrantRedeem(reward[0], reward.size() > 1 ? engine::ParseInt(reward[1]).value_or(0) : 0);
}

void RedeemManager::GrantRedeem(std::string_view type, int value) {
    if (type == SupportMain::REDEEM_TYPE_COIN && value > 0) {
        GameData& data = GameData::GetInstance();
        const int64_t pending = int64_t{data.GetInt(KeyDef::GD_REDEEM_PENDING_COINS)} + value;
        data.SetInt(KeyDef::GD_REDEEM_PENDING_COINS, OutsideCounts::Coins(pending));
    }
    AppUtils::Upload101(StatCode::REDEEM_CODE_EXCHANGE_SUCCESS, "", "", mCode);
    // The waiting dialog and the support dialog close, with any above them. An answer that comes after they have
    // closed leaves open whatever the player has opened since.
    if (OpenDialog()) GameMain::Instance()->DissmissDialogs();
}

}  // namespace lexivo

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

// The host reads a code in any letter case, and without the spaces around it.
std::string Canonical(std::string_view code) {
    return engine::ToUpper(engine::Trim(code));
}

// The host counts a code as used only once the game has saved what it gives. A game that ends between the two may be
// answered once more for a code whose reward its save holds, and takes that answer for a refusal.
bool IsTaken(std::string_view code) {
    const Json& taken = GameData::GetInstance().GetArray(KeyDef::GD_REDEEMED_CODES);
    return std::ranges::any_of(taken, [code = Canonical(code)](const Json& entry) { return AsText(entry) == code; });
}

// In the frame that grants its reward, so that the save holds both or neither.
void Take(std::string_view code) {
    GameData& data = GameData::GetInstance();
    data.GetArray(KeyDef::GD_REDEEMED_CODES).push_back(Canonical(code));
    data.SaveJson(KeyDef::GD_REDEEMED_CODES);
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
    const bool taken = msg->arg1 != 0 && IsTaken(mCode);
    const bool accepted = msg->arg1 != 0 && !taken;
    if (SupportMain* dialog = OpenDialog())
        dialog->ShowAnswer(accepted, taken ? SupportMain::RESULT_REACH_LIMIT : std::string_view(msg->extra));
    if (!accepted) return;
    Take(mCode);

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

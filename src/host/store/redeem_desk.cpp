#include "host/store/redeem_desk.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/services.h"

namespace host {
namespace {

Message Refusal(const char* reason) {
    return {MsgCode::MSG_RESULT_CHECK_REDEEM_CODE, false, 0, reason};
}

}  // namespace

RedeemDesk::RedeemDesk(Context& context) : m_Settings(context.settings), m_Used(context.records, "redeemed") {
    context.board.OnMessage(MsgCode::MSG_CHECK_REDEEM_CODE, [this](const Message& request) {
        Send(kSupportDialog, Redeem(engine::ToUpper(engine::Trim(request.extra))));
    });
}

Message RedeemDesk::Redeem(const std::string& code) {
    const auto found =
        std::ranges::find(m_Settings.redeemCodes, code, [](const auto& entry) { return engine::ToUpper(entry.first); });
    if (found == m_Settings.redeemCodes.end()) return Refusal("INVALID_CODE");
    const RedeemCode& terms = found->second;
    if (m_Used->contains(code)) return Refusal("LIMIT_REACH");
    if (terms.lastDay && engine::Now().Date() > *terms.lastDay) return Refusal("EXPIRED");
    if (terms.soldOut) return Refusal("NO_REMAIN");
    if (!m_Used.Update([&code](auto& used) { used.insert(code); })) return Refusal("NOT_SAVED");
    return {MsgCode::MSG_RESULT_CHECK_REDEEM_CODE, true, 0, fmt::format("coin/{}", terms.coins)};
}

}  // namespace host

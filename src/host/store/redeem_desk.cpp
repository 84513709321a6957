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
    context.board.OnSaved([this] { MarkArrivedUsed(); });
}

Message RedeemDesk::Redeem(const std::string& code) {
    const auto found =
        std::ranges::find(m_Settings.redeemCodes, code, [](const auto& entry) { return engine::ToUpper(entry.first); });
    if (found == m_Settings.redeemCodes.end()) return Refusal("INVALID_CODE");
    const RedeemCode& terms = found->second;
    if (m_Used->contains(code) || m_Answered.contains(code) || m_Arrived.contains(code)) return Refusal("LIMIT_REACH");
    if (terms.lastDay && engine::Now().Date() > *terms.lastDay) return Refusal("EXPIRED");
    if (terms.soldOut) return Refusal("NO_REMAIN");
    // A record that cannot be written over is found out now, while the code can still be refused.
    if (!m_Used.Update([](auto&) {})) return Refusal("NOT_SAVED");
    m_Answered.insert(code);
    return {MsgCode::MSG_RESULT_CHECK_REDEEM_CODE, true, 0, fmt::format("coin/{}", terms.coins)};
}

// An answer reaches the game at the start of the frame after the one in which it was sent. Whether the host answered
// ahead of that frame's save or after it, the answer has reached the game by the next save, which holds the coins.
// Those that cannot be recorded now are tried again at the next save.
void RedeemDesk::MarkArrivedUsed() {
    if (!m_Arrived.empty() && m_Used.Update([this](auto& used) { used.insert(m_Arrived.begin(), m_Arrived.end()); }))
        m_Arrived.clear();
    m_Arrived.insert(m_Answered.begin(), m_Answered.end());
    m_Answered.clear();
}

}  // namespace host

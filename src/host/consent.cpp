/*
 * Tracks the player's answer in a saved record and a flag for this run, and reports both the check
 * and a refusal to the game.
 */
#include "host/consent.h"

namespace host {

Consent::Consent(Context& context) : m_Context(context), m_Agreed(context.records, "consent") {
    Switchboard& board = context.board;
    board.OnQuery("IsCheckTos", [this](auto&) { return !IsAwaited(); });
    board.OnMessage(MsgCode::MSG_GDPR_CHECK, [this](auto&) {
        Send(kGameMain, {MsgCode::MSG_GDPR_NOTIFY_TO_HOLVEN_CHECK_RESULT, IsAwaited()});
    });
    // Nothing is noted about a player who has not yet answered.
    board.OnMessage(MsgCode::MSG_GDPR_ON_SIGN_AGREEMENT_DIALOG_SHOW, [](auto&) {});
    board.OnMessage(MsgCode::MSG_GDPR_AGREE, [this](auto&) { Agree(); });
    board.OnMessage(MsgCode::MSG_GDPR_DISAGREE, [this](auto&) { Refuse(); });
}

void Consent::Agree() {
    m_Refused = false;
    // If the agreement cannot be saved, it stays awaited and no action runs.
    if (!m_Agreed.Update([](bool& agreed) { agreed = true; })) return;
    for (const auto& action : m_OnAgreed) action();
}

void Consent::Refuse() {
    // Set ahead of the erasure, so that AllowsKeeping is false even if some records remain.
    // EraseAll also makes m_Agreed load again at its next use.
    m_Refused = true;
    Send(kGameMain, {MsgCode::MSG_GDPR_NOTIFY_TO_HOLVEN_DISAGREE_RESULT, m_Context.records.EraseAll()});
}

}  // namespace host

/*
 * Sends the game text commands built from a typed value and a pressed button, and refunds test
 * purchases through the store. The buttons go through SendNumber or DeleteKey when they need
 * input, and straight to SendCommand when they do not. The outcome appears in the panel's status
 * line.
 */
#include "host/extras/developer_panel.h"

#include "engine/base/strings.h"
#include "engine/ui/input_field.h"

namespace host {
namespace {

std::string Typed(const Panel& panel) {
    return std::string(engine::Trim(panel.Child("host_value").Get<engine::InputField>().GetText()));
}

// "Done." means that the command was sent; no reply from the game is read.
void SendCommand(Panel& panel, const std::string& command, int value = 0) {
    Send(kGameMain, {MsgCode::MSG_HANDLE_GOLDEN_FINGER_TO_HOLVEN, value, 0, command});
    panel.SetText("status", "Done.");
}

// `first` is the number at which the player starts counting.
void SendNumber(Panel& panel, const std::string& command, int first = 0) {
    const std::optional<int> number = engine::ParseInt(Typed(panel));
    // With first = 1, a typed 12 is sent as 11 and a 0 is turned down. With first = 0, a 0 is
    // accepted and sent as it is. Text that is no number takes the same way out as one that is too
    // small.
    if (number && *number >= first) return SendCommand(panel, command, *number - first);
    panel.SetText("status", "Type a number first.");
}

void DeleteKey(Panel& panel) {
    // The key is part of the command's name: "abc" is sent as "delete_key_abc".
    if (!Typed(panel).empty()) return SendCommand(panel, "delete_key_" + Typed(panel));
    panel.SetText("status", "Type the name of a saved key first.");
}

}  // namespace

DeveloperPanel::DeveloperPanel(Context& context, TestStore& store) : m_Context(context), m_Store(store) {
    context.board.Answer("isGoldenFingerEnabled", context.settings.developerPanel);
    context.board.OnMessage(MsgCode::MSG_SHOW_GOLDEN_FINGER_VIA_HOLVEN, [this](auto&) { Open(); });
}

void DeveloperPanel::Open() {
    // The message handler is registered whatever the setting, so the check has to be made here.
    // The button handlers below keep a reference to the panel and must not outlive it.
    if (!m_Context.settings.developerPanel) return;
    Panel& panel = m_Context.panels.Open("Developer");
    panel.OnCancel("host_cancel")
        .OnPress("host_set_level", [&panel] { SendNumber(panel, "set_level", 1); })
        .OnPress("host_set_coins", [&panel] { SendNumber(panel, "set_coin"); })
        .OnPress("host_set_piggy_bank", [&panel] { SendNumber(panel, "set_piggy_bank_coin"); })
        .OnPress("host_delete_key", [&panel] { DeleteKey(panel); })
        .OnPress("host_solver_on", [&panel] { SendCommand(panel, "switch_fast_finish_level", 1); })
        .OnPress("host_solver_off", [&panel] { SendCommand(panel, "switch_fast_finish_level", 0); })
        .OnPress("host_refund", [this, &panel] {
            panel.SetText("status", m_Store.RefundAll() ? "Done." : "The refund could not be saved.");
        });
}

}  // namespace host

// The dialog in which the player types a redeem code for the host to check. The host's answer goes to RedeemManager,
// which saves the coins that a code grants as pending; the next screen that calls CheckRedeem pays them.
#pragma once

#include "core/dialog.h"

namespace engine {
class InputField;
}

namespace lexivo {

class GeneralDialog;

// The reward's type and amount; the screen credits it.
using OnRedeem = Callback<const std::string&, int>;

class SupportMain : public Dialog {
public:
    static constexpr char REDEEM_TYPE_COIN[] = "coin";
    static constexpr char REDEEM_INFO_SEPERATOR = '/';

    static constexpr char RESULT_INVALID[] = "INVALID_CODE";
    static constexpr char RESULT_EXPIRED[] = "EXPIRED";
    static constexpr char RESULT_NO_REMAIN[] = "NO_REMAIN";
    static constexpr char RESULT_REACH_LIMIT[] = "LIMIT_REACH";

    static constexpr char MSG_WRONG_CODE[] = "Code is wrong, please try again.";
    static constexpr char MSG_CODE_EXPIRED[] = "Code is expired.";
    static constexpr char MSG_CODE_USED[] = "Code has been used.";
    static constexpr char MSG_NO_CONNECTION[] = "Connection fail, please try again later.";

    // Offers the pending coins, if there are any, in a dialog.
    static void CheckRedeem(GameMain& gameMain, lexivo::OnRedeem onRedeem);
    static std::string GetErrorMessage(std::string_view result);

    // Sends the typed code.
    void Support();
    // The host's answer, with its reward or its reason for refusing.
    void ShowAnswer(bool accepted, std::string_view result);

    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Ref<engine::InputField> m_InputCode;
    Ref<Text> m_MsgText;
    Ref<GeneralDialog> mRequestDialog;
};

}  // namespace lexivo

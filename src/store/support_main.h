// The dialog in which the player types a redeem code for the host to check. Coins that a code grants are saved as
// pending, and paid by the next screen that calls CheckRedeem.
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
    // The host's entry point.
    void OnRedeemCodeChecked(const std::string& msgString);
    void GrantRedeem(std::string_view type, int value);

    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;
    void Expose(Methods& methods) override;

protected:
    void OnStart() override;

private:
    Ref<engine::InputField> m_InputCode;
    Ref<Text> m_MsgText;
    Ref<GeneralDialog> mRequestDialog;
    std::string mCode;
};

}  // namespace lexivo

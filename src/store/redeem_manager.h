// Sends redeem codes to the host and takes its answers. It lives as long as the game, since the player may close the
// support dialog before an answer comes: the coins that a code grants are saved as pending all the same, and the
// chapter lists and the daily board offer them when the player next looks. The save keeps the codes taken along with
// their coins, and a code that it holds is never paid again, whatever the host answers. While the dialog is open, it
// shows the outcome.
#pragma once

#include <deque>

#include "core/common.h"
#include "core/scene_singleton.h"

namespace lexivo {

class RedeemManager : public SceneSingleton<RedeemManager> {
public:
    // The name by which the host addresses its answers, and the support dialog's own.
    static constexpr char NAME_OBJ[] = "SupportDialog";

    // Sends a code that the dialog has found well formed.
    void CheckCode(const std::string& code);
    // The host's entry point.
    void OnRedeemCodeChecked(const std::string& msgString);
    void GrantRedeem(std::string_view type, int value);

    void Expose(Methods& methods) override;

private:
    // The codes sent and not yet answered, oldest first: the host answers them in turn, and an answer when none waits
    // is for no code. An answer does not name its code, so while two wait, a repeat of the first one's answer is
    // taken for the second one's.
    std::deque<std::string> mCodes;
    // The code of the answer being read.
    std::string mCode;
};

}  // namespace lexivo

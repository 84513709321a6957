// Shows what the host has granted for a finished chapter.
#pragma once

#include "core/general_dialog.h"

namespace lexivo {

class LevelRewardDialog : public GeneralDialog {
public:
    // The host's answer: the cash reward's id or 0, the chapter's last level, and the amount as text.
    void SetRewardMessage(const Message& message);

    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;

private:
    Ref<Text> rewardAmount;
    Message msg;
};

}  // namespace lexivo

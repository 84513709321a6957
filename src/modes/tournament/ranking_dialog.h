// The base of the two dialogs that show a ranking. Both have a close button, a coin bar that leads to the shop, and the
// player's own row, which leads to the profile dialog.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class RankingDialog : public Dialog {
public:
    void OnShow() override;
    void OnTranslucentShow() override;
    void OnClick(Object& button) final;

protected:
    // Any button but those three.
    virtual void OnOtherClick(const std::string& name) = 0;
};

}  // namespace lexivo

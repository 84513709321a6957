// The three pages that explain the game on its first level.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class GuideNewPlayer : public Dialog {
public:
    static constexpr char kName[] = "GuideNewPlayer";

    Callback<> onDialogClose;

    void OnClick(Object& button) override;

protected:
    void OnCreate() override;

private:
    void ShowPage(const Ref<Object>& page);

    Ref<Object> mPage1;
    Ref<Object> mPage2;
    Ref<Object> mPage3;
};

}  // namespace lexivo

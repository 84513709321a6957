// The small dialog behind the play screen's extra-words button: how far the player has come towards the next reward.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class MaskProgressBar;

class ExtraWordsMain : public Dialog {
public:
    bool HandleMessage(const Message& msg) override;
    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;

private:
    Ref<MaskProgressBar> m_bar;
    Ref<Text> m_wordNum;
};

}  // namespace lexivo

// The crossword's pause dialog.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class PauseMain : public Dialog {
public:
    void OnShow() override;
    void OnClick(Object& button) override;
    void Bind(Fields& fields) override;

private:
    void UpdateRedDot();

    // On the settings button.
    Ref<Object> m_Dot;
    // It was cleared in this run.
    bool dot = false;
};

}  // namespace lexivo

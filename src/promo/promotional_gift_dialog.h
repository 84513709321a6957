// The offer dialog of the promotional gift pack. Its template comes from the pack's bundle, and the gift entrance
// listens to its clicks.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class PromotionalGiftDialog : public Dialog {
public:
    PromotionalGiftDialog() { m_DestroyOnClose = true; }

    // Null when the template's layer is of another class.
    static PromotionalGiftDialog* ShowPromotionalGiftDialog(const TemplatePtr& dialogTemplate, GameMain& gameMain);
};

}  // namespace lexivo

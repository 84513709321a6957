#include "promo/promotional_gift_dialog.h"

#include "core/game_main.h"

namespace lexivo {

PromotionalGiftDialog* PromotionalGiftDialog::ShowPromotionalGiftDialog(const TemplatePtr& dialogTemplate,
                                                                        GameMain& gameMain) {
    // A downloaded layer of any other class would have nobody to close it.
    if (!dialogTemplate || !dialogTemplate->Root().TryGet<PromotionalGiftDialog>()) return nullptr;
    auto& dialog = gameMain.AddLayer(dialogTemplate).GetObject().Get<PromotionalGiftDialog>();
    if (Object* body = dialog.GetObject().TryDescendant("body")) {
        constexpr Vec2 kCentre{0.5f};
        body->SetAnchors(kCentre, kCentre);
        body->SetPivot(kCentre);
        body->SetLocalPosition({0, 0});
    }
    return &dialog;
}

}  // namespace lexivo

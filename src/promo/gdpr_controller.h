// Leads the player through giving, refusing and withdrawing consent. The host decides whether consent is needed and
// deletes the player's data; the game owns the dialogs and their order.
#pragma once

#include "core/dialog.h"
#include "core/scene_singleton.h"

namespace lexivo {

class GdprController : public SceneSingleton<GdprController> {
public:
    static constexpr char NAME_OBJ[] = "GDPRController";
    // Seconds from the host's request for consent to the agreement dialog.
    static constexpr float kAgreementDelay = 1.5f;

    // Asks the host whether consent is needed.
    void Check();
    Routine DelayShowSignAgreemnetDialog(float time, Ref<GameMain> gameMain);
    void ShowSignAgreemnetDialog(GameMain& gameMain);
    void ShowGdprCancelAuthorizeDialog(GameMain& gameMain);

    void PerformGDPRAgree(GameMain& gameMain);
    // Has the host delete the player's data. `isGuide` is for a refusal at start-up, as against one in the settings.
    void PerformGDPRDisagree(bool isGuide, GameMain& gameMain);
    void OnGetPerformGDPRDisagreeResult(bool success, GameMain& gameMain);

private:
    Routine ShowDeletionResult(bool success, Ref<GameMain> gameMain);

    Ref<Dialog> m_GdprDeletingDialog;
    bool m_isCancelByGuide = true;
};

}  // namespace lexivo

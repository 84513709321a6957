/*
 * Unlocks the super hint and presents it once, with a button that goes straight into a level.
 */
#include "promo/super_prop_guide.h"

#include "core/prelude.h"
#include "levels/level_manager.h"

namespace lexivo {
namespace {

// Only its two buttons close it.
void OnGuideClick(Dialog& guide, Object& button) {
    if (button.Name() == "btn_close") return guide.Dissmiss();
    // Clicks on anything else leave the guide open.
    if (button.Name() != "btn_positive") return;
    guide.Dissmiss();
    guide.m_GameMain->PlayLevel(LevelManager::Instance()->LevelToPlay(), true, GameMain::kFromHome);
    AppUtils::Upload101WithTab(StatCode::WORD_APROPS_TRYIT, "", 0);
}

}  // namespace

void ShowSuperPropGuideOnce(GameMain& gameMain) {
    GameData& data = GameData::GetInstance();
    if (data.GetBool(KeyDef::GD_SUPER_PROP_UNLOCK)) return;
    // Set before the guide opens, so the unlock holds however the guide is left, and a second call
    // returns above.
    data.SetBool(KeyDef::GD_SUPER_PROP_UNLOCK, true);
    GeneralDialog::ShowGeneralDialog("GuideSuperPropUnlock", gameMain, {&gameMain, OnGuideClick});
}

}  // namespace lexivo

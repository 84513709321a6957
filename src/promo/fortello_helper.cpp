/*
 * Combines the host's state, the app's own switch and the player's level to decide what the prize
 * slot may show. FortelloEnable gates every way of opening something, and the other checks narrow
 * it further.
 */
#include "promo/fortello_helper.h"

#include "core/app_facade.h"
#include "core/prelude.h"
#include "levels/level_manager.h"
#include "promo/fortello_dialogs.h"

namespace lexivo {

bool FortelloHelper::FortelloEnable() const {
    return AppUtils::isShowFortello() && APPFacade::Instance().IsFortelloOpen();
}

bool FortelloHelper::FortelloSlotReady() const {
    return AppUtils::IsFortelloSlotReady() && APPFacade::Instance().IsFortelloOpen();
}

bool FortelloHelper::isEntranceUnlock() const {
    return GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID) >= KeyDef::GD_FORTELLO_MIN_LEVEL;
}

// If the slot is not ready, ConnectingDialog takes over and calls back here once it is, which then
// leads to the first branch.
void FortelloHelper::ShowSlot() const {
    if (!FortelloEnable()) return;
    if (FortelloSlotReady()) {
        AppUtils::ShowFortelloSlot();
    } else {
        ConnectingDialog::Show();
    }
}

bool FortelloHelper::Check(int levelId) const {
    const LevelConfig* level = LevelManager::Instance()->FindLevel(levelId);
    // FindLevel can give null for an unknown level, so the pointer is tested before its flag is
    // read.
    if (!FortelloEnable() || !level || !level->fortello) return false;
    FortelloDialog::Show(levelId);
    return true;
}

void FortelloHelper::ShowTeaser(int levelId) const {
    if (FortelloEnable()) FortelloDialog::Show(levelId);
}

bool FortelloHelper::ShowDetail(bool showErrorDialog) const {
    if (!FortelloEnable() || !isEntranceUnlock()) return false;
    if (AppUtils::IsFortelloReady()) {
        AppUtils::ShowFortelloDetail();
        return true;
    }
    // The error dialog is only for a detail screen that is not ready. A disabled feature or a
    // locked entrance returns false above without a word to the player.
    if (showErrorDialog) NetErrorDialog::Show();
    return false;
}

}  // namespace lexivo

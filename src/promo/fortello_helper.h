// Decides when to offer the prize slot, which the host runs in screens of its own, and opens it.
#pragma once

#include "engine/services.h"

namespace lexivo {

class FortelloHelper {
public:
    static const FortelloHelper& GetInstance() { return engine::Global<FortelloHelper>(); }

    bool FortelloEnable() const;
    bool FortelloSlotReady() const;
    bool isEntranceUnlock() const;

    // Opens the host's slot, or a dialog that waits for it.
    void ShowSlot() const;
    // Offers a draw after a level that carries one, and says whether it did.
    bool Check(int levelId) const;
    // Offers a draw whatever the level.
    void ShowTeaser(int levelId) const;
    // Whether the host's detail screen was opened.
    bool ShowDetail(bool showErrorDialog) const;
};

}  // namespace lexivo

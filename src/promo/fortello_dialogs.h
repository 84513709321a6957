// The prize slot's three dialogs. Each Show gives null when its template's layer is of another class.
#pragma once

#include "core/dialog.h"

namespace lexivo {

// Offers a draw after a level.
class FortelloDialog : public Dialog {
public:
    int m_LevelId = 0;

    static FortelloDialog* Show(int levelId);
    void OnClick(Object& button) override;
};

// Waits for the host's slot, for as long as the player cares to, and opens it.
class ConnectingDialog : public Dialog {
public:
    static ConnectingDialog* Show();
    void OnClick(Object& button) override;

protected:
    void OnEnable() override { StartRoutine(CheckSlot()); }

private:
    Routine CheckSlot();
};

// Says that the slot cannot be reached.
class NetErrorDialog : public Dialog {
public:
    static NetErrorDialog* Show();
    void OnClick(Object& button) override;
};

}  // namespace lexivo

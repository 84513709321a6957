// The pause dialog of a daily game. Leaving the game from it takes a confirmation, since the score is lost.
#pragma once

#include "core/dialog.h"

namespace lexivo {

class DayliChangePause : public Dialog {
public:
    // The paused game has reached its target.
    bool gameComplete = false;

    void OnClick(Object& button) override;
    bool HandleMessage(const Message& msg) override;

private:
    void ShowExitDialog(const char* layer);
};

}  // namespace lexivo

// Opens the tutorials and one-time prompts of "Dialogs/PlayerGuide/", and knows which of them the player has seen.
#pragma once

#include "core/dialog.h"

namespace lexivo::PlayerGuide {

// Level numbers, counted from 1.
inline constexpr int GUIDE_NEW_PLAYER_LEVEL = 1;
inline constexpr int GUIDE_PROPS_LEVEL = 3;
inline constexpr int GUIDE_SPECIAL_WORD_LEVEL = 10;
inline constexpr int GUIDE_SPECIAL_WORD_LEVEL_2 = 12;
inline constexpr int GUIDE_RATE = 12;

// A player who is past the first level counts as guided.
bool HasNewPlayerGuideShown();
bool HasExtraWordsGuideShown();
bool HasSpecialWordGuideShown();
bool HasPropsGuideShown();

// The caller sets the listener. Both give null when the template's layer is of another class.
Dialog* ShowGuideDialog(std::string_view name, GameMain& gameMain);
Dialog* ShowNewPlayerGuideDialog(GameMain& gameMain, Callback<> onDialogClose);

}  // namespace lexivo::PlayerGuide

// The guide that introduces the super hint and offers to try it. The sign-in dialog and the home screen both show it.
#pragma once

namespace lexivo {

class GameMain;

// Unlocks the super hint and shows the guide; does nothing when it is unlocked already.
void ShowSuperPropGuideOnce(GameMain& gameMain);

}  // namespace lexivo

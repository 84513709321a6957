// Small motions that the board, the wheel and the play screen share.
#pragma once

#include "core/common.h"

namespace lexivo {

class UIAnimation;

// Moves the object from where it is to a point of the world.
UIAnimation& FlyTo(Object& flier, Vec2 worldPoint, float seconds);

// Holds the animator's present pose for a while, so that a row of like objects moves as a wave.
void HoldPose(Animator& animator, float seconds);

}  // namespace lexivo

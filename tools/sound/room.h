// The room in which everything is played: convolution with noise that dies away, the highs first.
#pragma once

#include "audio.h"

namespace lexivo::sound {

// The reverberation alone, about as strong as the source and longer than it by the room's seconds.
Audio Reverberate(const Audio& source, double seconds);

}  // namespace lexivo::sound

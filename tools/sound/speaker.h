// Speaks a word of praise. Left to itself Flite reads a word out flatly, so we keep only its mouth shapes and give
// its vocoder the timing, the tune and the stress that the score asks for.
#pragma once

#include "audio.h"
#include "score.h"

namespace lexivo::sound {

Audio Speak(const Speech& speech);

}  // namespace lexivo::sound

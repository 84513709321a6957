// Plays one part of a score on a General MIDI sound font, dry. In music it plays as a person would: leaning on the
// first beat of a bar, and never twice with quite the same touch or timing. Effects are played exactly.
#pragma once

#include <filesystem>

#include "audio.h"
#include "engine/base/random.h"
#include "score.h"

namespace lexivo::sound {

Audio Perform(const Score& score, const Part& part, const std::filesystem::path& soundFont, engine::Random& random);

}  // namespace lexivo::sound

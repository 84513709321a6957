// Turns a score into finished audio. Each part is measured and set to its level, so a score's balance does not
// depend on how loud the sound font's instruments happen to be.
#pragma once

#include <filesystem>

#include "audio.h"
#include "score.h"

namespace lexivo::sound {

Audio Mix(const Score& score, const std::filesystem::path& soundFont);

// Music is judged by its average and an effect by its loudest moment. In LUFS.
double Loudness(const Score& score, const Audio& audio);

}  // namespace lexivo::sound

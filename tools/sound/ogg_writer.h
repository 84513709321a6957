// Writes audio as an Ogg Vorbis file. The same audio always gives the same bytes.
#pragma once

#include <filesystem>

#include "audio.h"

namespace lexivo::sound {

void WriteOgg(const Audio& audio, const std::filesystem::path& file);

}  // namespace lexivo::sound

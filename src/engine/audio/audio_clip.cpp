#include "engine/audio/audio_clip.h"

#include <cstdint>

namespace engine {

bool AudioClip::IsPlayable(std::string_view bytes) {
    constexpr size_t kHeaderBytes = 12;
    if (bytes.size() < kHeaderBytes) return false;
    const bool wave = bytes.starts_with("RIFF") && bytes.substr(8).starts_with("WAVE");
    // An MP3 file begins with a tag or with a frame: eleven set bits, the version, and the code of layer three.
    const bool mp3Frame = static_cast<uint8_t>(bytes[0]) == 0xFF && (bytes[1] & 0xE6) == 0xE2;
    return wave || mp3Frame || bytes.starts_with("ID3") || bytes.starts_with("OggS");
}

}  // namespace engine

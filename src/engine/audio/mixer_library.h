// The functions of SDL_mixer that the sound device calls. The library is loaded as the device opens, after the first
// frame, and not with the program: its decoders bring some twenty other libraries with them.
#pragma once

#include <SDL_mixer.h>

#include "engine/platform/shared_library.h"

namespace engine {

class MixerLibrary {
public:
    // Loads SDL_mixer, once for the process. Throws std::runtime_error when it cannot.
    static const MixerLibrary& Get();

    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayChannel) PlayChannel;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_Resume) Resume;
    decltype(&Mix_ResumeMusic) ResumeMusic;

private:
    MixerLibrary();

    SharedLibrary m_Library;
};

// For the sound device, which exists only once the library is loaded.
inline const MixerLibrary& Mix() {
    return MixerLibrary::Get();
}

}  // namespace engine

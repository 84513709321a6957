/*
 * Fills a table of function pointers from the SDL_mixer shared library, looked up by name when Get
 * is first called and then kept for the rest of the process.
 */
#include "engine/audio/mixer_library.h"

namespace engine {

// The language guards the first initialisation of a local static, so two threads may arrive here
// at once.
const MixerLibrary& MixerLibrary::Get() {
    // One that failed to load is tried again with the next call.
    static const MixerLibrary library;
    return library;
}

MixerLibrary::MixerLibrary() : m_Library("libSDL2_mixer-2.0.so.0", "libsdl2-mixer-2.0-0") {
    // The pointer's type comes from SDL's header but the symbol from the string, so the two names
    // on a line must match.
    m_Library.Bind(OpenAudioDevice, "Mix_OpenAudioDevice");
    m_Library.Bind(AllocateChannels, "Mix_AllocateChannels");
    m_Library.Bind(CloseAudio, "Mix_CloseAudio");
    m_Library.Bind(Quit, "Mix_Quit");
    m_Library.Bind(LoadWAV_RW, "Mix_LoadWAV_RW");
    m_Library.Bind(LoadMUS_RW, "Mix_LoadMUS_RW");
    m_Library.Bind(FreeChunk, "Mix_FreeChunk");
    m_Library.Bind(FreeMusic, "Mix_FreeMusic");
    m_Library.Bind(PlayChannel, "Mix_PlayChannel");
    m_Library.Bind(PlayMusic, "Mix_PlayMusic");
    m_Library.Bind(HaltChannel, "Mix_HaltChannel");
    m_Library.Bind(Playing, "Mix_Playing");
    m_Library.Bind(PlayingMusic, "Mix_PlayingMusic");
    m_Library.Bind(Volume, "Mix_Volume");
    m_Library.Bind(VolumeMusic, "Mix_VolumeMusic");
    m_Library.Bind(Pause, "Mix_Pause");
    m_Library.Bind(PauseMusic, "Mix_PauseMusic");
    m_Library.Bind(Resume, "Mix_Resume");
    m_Library.Bind(ResumeMusic, "Mix_ResumeMusic");
}

}  // namespace engine

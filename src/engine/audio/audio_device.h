// The open sound device under a Mixer, with the clips that have been decoded for it.
// SDL_mixer has one device for the whole process, so only one of these exists at a time.
#pragma once

#include <map>
#include <memory>

#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice {
public:
    // Null when there is none to be had. It may take seconds.
    static std::unique_ptr<AudioDevice> Open(int channels);
    ~AudioDevice();

    // A clip that cannot be decoded is logged and stays silent. The caller keeps a clip alive while it plays.
    void Play(int channel, const AudioClipPtr& clip, bool loop);
    void Stop(int channel);
    bool IsPlaying(int channel) const;

    void SetVolume(int channel, float volume);
    void SetPaused(bool paused);

private:
    struct Release {
        void operator()(Mix_Chunk* samples) const;
        void operator()(Mix_Music* stream) const;
    };
    using Samples = std::unique_ptr<Mix_Chunk, Release>;

    static constexpr int kNoChannel = -1;

    AudioDevice() = default;

    void StreamLoop(int channel, const AudioClip& clip);
    Mix_Chunk* Decoded(const AudioClipPtr& clip);

    std::map<std::weak_ptr<AudioClip>, Samples, std::owner_less<>> m_Decoded;
    // One loop at a time is decoded as it plays, so that a minute of music costs nothing to start.
    std::unique_ptr<Mix_Music, Release> m_Stream;
    int m_StreamChannel = kNoChannel;
    bool m_Paused = false;
};

}  // namespace engine

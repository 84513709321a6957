// The game's sound channels, each playing one clip once or looped. The first clip opens the sound device, in the
// background so that no frame waits for it, and starts as soon as it is open. Without a device the mixer is silent.
// For the main thread.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioDevice;

class Mixer {
public:
    static constexpr int kChannels = 3;

    explicit Mixer(bool useDevice);
    ~Mixer();

    // Cuts off what the channel was playing; a null clip does only that.
    void Play(int channel, AudioClipPtr clip, bool loop);
    void Stop(int channel);
    // A loop is playing until it is stopped, heard or not. A clip played once is playing only while it sounds.
    bool IsPlaying(int channel) const;

    // From 0 to 1. It stays with the channel from one clip to the next.
    void SetVolume(int channel, float volume);
    // Holds every channel where it is, as for a minimised window. A device that is still closed stays so meanwhile.
    void SetPaused(bool paused);

    // Opens the device now if it is not open yet, and tells whether there is sound.
    bool WaitForDevice();

private:
    enum class State { Closed, Opening, Open, Silent };

    // What the game has asked of a channel, for the device to catch up with once it is open.
    struct Channel {
        AudioClipPtr clip;
        bool loop = false;
        float volume = 1;
    };

    void BeginOpening();
    void OpenDevice();

    mutable std::mutex m_Mutex;  // shared with the thread that opens the device
    State m_State;
    std::array<Channel, kChannels> m_Channels;
    bool m_Paused = false;
    std::unique_ptr<AudioDevice> m_Device;
    std::thread m_Opener;
};

}  // namespace engine

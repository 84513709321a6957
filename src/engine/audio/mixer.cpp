#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#include <SDL_thread.h>

#include "engine/audio/audio_device.h"

namespace engine {

Mixer::Mixer(bool useDevice) : m_State(useDevice ? State::Closed : State::Silent) {}

Mixer::~Mixer() {
    if (m_Opener.joinable()) m_Opener.join();
}

void Mixer::Play(int channel, AudioClipPtr clip, bool loop) {
    if (!clip) return Stop(channel);
    const std::lock_guard lock(m_Mutex);
    Channel& asked = m_Channels.at(channel);
    // The device lets go of the previous clip before the channel does.
    if (m_Device) m_Device->Play(channel, clip, loop);
    asked.clip = std::move(clip);
    asked.loop = loop;
    if (!m_Paused) BeginOpening();
}

void Mixer::Stop(int channel) {
    const std::lock_guard lock(m_Mutex);
    Channel& asked = m_Channels.at(channel);
    if (m_Device) m_Device->Stop(channel);
    asked.clip.reset();
}

bool Mixer::IsPlaying(int channel) const {
    const std::lock_guard lock(m_Mutex);
    const Channel& asked = m_Channels.at(channel);
    if (!asked.clip) return false;
    return asked.loop || m_State == State::Opening || (m_Device && m_Device->IsPlaying(channel));
}

void Mixer::SetVolume(int channel, float volume) {
    const std::lock_guard lock(m_Mutex);
    Channel& asked = m_Channels.at(channel);
    asked.volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_Device) m_Device->SetVolume(channel, asked.volume);
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(m_Mutex);
    m_Paused = paused;
    if (m_Device) m_Device->SetPaused(paused);
    if (!paused && std::ranges::any_of(m_Channels, [](const Channel& asked) { return asked.clip != nullptr; }))
        BeginOpening();
}

bool Mixer::WaitForDevice() {
    {
        const std::lock_guard lock(m_Mutex);
        BeginOpening();
    }
    if (m_Opener.joinable()) m_Opener.join();
    return m_Device != nullptr;
}

// Not done in the constructor, because SDL cannot start two of its subsystems at once: the application keeps the
// mixer paused until its window is open.
void Mixer::BeginOpening() {
    if (m_State != State::Closed) return;
    m_State = State::Opening;
    m_Opener = std::thread([this] {
        OpenDevice();
        SDL_TLSCleanup();  // SDL frees what it keeps per thread only for threads of its own
    });
}

void Mixer::OpenDevice() {
    std::unique_ptr<AudioDevice> device = AudioDevice::Open(kChannels);

    const std::lock_guard lock(m_Mutex);
    m_Device = std::move(device);
    m_State = m_Device ? State::Open : State::Silent;
    if (!m_Device) return;
    m_Device->SetPaused(m_Paused);
    for (int channel = 0; channel < kChannels; ++channel) {
        const Channel& asked = m_Channels[channel];
        m_Device->SetVolume(channel, asked.volume);
        if (asked.clip) m_Device->Play(channel, asked.clip, asked.loop);
    }
}

}  // namespace engine

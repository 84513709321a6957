/*
 * Plays clips on numbered channels through SDL_mixer, with one device open at a time in the
 * process. The first looping sound is streamed as the mixer's music, and other sounds are decoded
 * whole and kept while their clips live. The stream still belongs to a channel, so stopping,
 * volume and the playing state have to treat that channel separately.
 */
#include "engine/audio/audio_device.h"

#include <atomic>
#include <cmath>

#include <SDL.h>

#include "engine/audio/mixer_library.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kSpeakers = 2;
// About 12 ms, so that a letter sounds as the finger reaches it.
constexpr int kBufferFrames = 512;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;
// Given as the volume, it asks for the present one.
constexpr int kReadVolume = -1;

// SDL_mixer keeps its state in globals, so a second device would share it. Open takes this flag,
// and each of its failures as well as the destructor gives it back.
std::atomic_flag deviceInUse;

bool OpenSdlDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows no changes to the format, so SDL converts if the hardware differs.
    if (Mix().OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// The reader points into the clip's bytes without copying them, so they must stay in place while
// it is in use.
SDL_RWops* ReaderOf(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.EncodedBytes().data(), static_cast<int>(clip.EncodedBytes().size()));
}

void WarnUndecodable(const AudioClip& clip) {
    log::Warning("The sound \"{}\" cannot be played: {}", clip.Name(), SDL_GetError());
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(int channels) {
    if (deviceInUse.test_and_set()) return nullptr;
    try {
        // Loaded here first, so that a missing library means silence instead of an exception from
        // a later call.
        MixerLibrary::Get();
    } catch (const std::runtime_error& error) {
        log::Info("Playing without sound: {}", error.what());
        deviceInUse.clear();
        return nullptr;
    }
    if (!OpenSdlDevice()) {
        log::Info("Playing without sound: {}", SDL_GetError());
        deviceInUse.clear();
        return nullptr;
    }
    Mix().AllocateChannels(channels);
    return std::unique_ptr<AudioDevice>(new AudioDevice);
}

void AudioDevice::Release::operator()(Mix_Chunk* samples) const {
    Mix().FreeChunk(samples);
}

void AudioDevice::Release::operator()(Mix_Music* stream) const {
    Mix().FreeMusic(stream);
}

AudioDevice::~AudioDevice() {
    // Freeing a sound stops it, and must come before the device is closed.
    m_Stream.reset();
    m_Decoded.clear();
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceInUse.clear();
}

void AudioDevice::Play(int channel, const AudioClipPtr& clip, bool loop) {
    // This also gives up the stream if the channel had it, so that a new loop can be streamed
    // again.
    Stop(channel);
    // SDL_mixer knows a dozen other formats, whose decoders should not see downloaded bytes.
    if (!AudioClip::IsPlayable(clip->EncodedBytes())) {
        log::Warning("The sound \"{}\" is not Ogg, MP3 or WAV", clip->Name());
    } else if (loop && m_StreamChannel == kNoChannel) {
        // SDL_mixer plays a single piece of music at a time, so a loop started while another is
        // streaming is decoded whole.
        StreamLoop(channel, *clip);
    } else if (Mix_Chunk* samples = Decoded(clip)) {
        Mix().PlayChannel(channel, samples, loop ? kForever : 0);
    }
    if (m_Paused) SetPaused(true);  // a sound always starts unpaused
}

void AudioDevice::StreamLoop(int channel, const AudioClip& clip) {
    m_Stream.reset(Mix().LoadMUS_RW(ReaderOf(clip), SDL_TRUE));
    if (!m_Stream) return WarnUndecodable(clip);
    m_StreamChannel = channel;
    // Music has a volume of its own, so it takes over the one already set for the channel.
    Mix().VolumeMusic(Mix().Volume(channel, kReadVolume));
    if (Mix().PlayMusic(m_Stream.get(), kForever) != 0) WarnUndecodable(clip);
}

Mix_Chunk* AudioDevice::Decoded(const AudioClipPtr& clip) {
    if (const auto found = m_Decoded.find(clip); found != m_Decoded.end()) return found->second.get();
    // The keys do not keep clips alive. Samples whose clip is gone are freed here, whenever a new
    // clip has to be decoded.
    std::erase_if(m_Decoded, [](const auto& entry) { return entry.first.expired(); });

    Samples samples(Mix().LoadWAV_RW(ReaderOf(*clip), SDL_TRUE));
    if (!samples) WarnUndecodable(*clip);
    // A failed decoding is stored as null, so the clip is neither tried nor reported again.
    return m_Decoded.emplace(clip, std::move(samples)).first->second.get();
}

void AudioDevice::Stop(int channel) {
    Mix().HaltChannel(channel);
    if (channel != m_StreamChannel) return;
    m_Stream.reset();
    m_StreamChannel = kNoChannel;
}

bool AudioDevice::IsPlaying(int channel) const {
    return channel == m_StreamChannel ? Mix().PlayingMusic() : Mix().Playing(channel);
}

void AudioDevice::SetVolume(int channel, float volume) {
    // A volume of 0.5 becomes 64, as MIX_MAX_VOLUME is 128. The channel is set even while it
    // streams, so that its next sound keeps the level.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    Mix().Volume(channel, level);
    if (channel == m_StreamChannel) Mix().VolumeMusic(level);
}

void AudioDevice::SetPaused(bool paused) {
    // Remembered for Play, which has to pause again after starting a sound. Channels and music are
    // paused separately in SDL_mixer.
    m_Paused = paused;
    if (paused) {
        Mix().Pause(kAllChannels);
        Mix().PauseMusic();
    } else {
        Mix().Resume(kAllChannels);
        Mix().ResumeMusic();
    }
}

}  // namespace engine

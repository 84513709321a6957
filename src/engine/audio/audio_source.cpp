/*
 * Passes each request to the current engine's mixer under this component's channel number, so
 * sources given the same number share one channel and cut each other off.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace engine {

void AudioSource::Play(AudioClipPtr clip, bool loop) {
    m_Clip = std::move(clip);
    Engine::Current().GetMixer().Play(m_Channel, m_Clip, loop);
}

void AudioSource::Stop() {
    Engine::Current().GetMixer().Stop(m_Channel);
}

bool AudioSource::IsPlaying() const {
    return Engine::Current().GetMixer().IsPlaying(m_Channel);
}

void AudioSource::Bind(Fields& fields) {
    fields("channel", m_Channel);
}

}  // namespace engine

// One of the mixer's channels, and the clip that it holds.
#pragma once

#include "engine/assets/asset_types.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return m_Clip; }

    // From the start, cutting off what was playing.
    void Play(AudioClipPtr clip, bool loop = false);
    void Stop();
    bool IsPlaying() const;

    void Bind(Fields& fields) override;

private:
    int m_Channel = 0;
    AudioClipPtr m_Clip;
};

}  // namespace engine

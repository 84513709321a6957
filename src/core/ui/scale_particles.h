// Scales a particle effect when it starts. The object takes ScaleSize as its scale, which scales whatever its particle
// systems draw and move in local units, so that ScaleSize applies once. On top of that each particle is drawn
// kParticleScale times its authored size, the length of a scale of one on three axes, which the effects were made
// for: its start size and the part of a stretched particle's length that comes from its speed.
#pragma once

#include <numbers>
#include <vector>

#include "core/common.h"

namespace lexivo {

class ScaleParticles : public Component {
public:
    static constexpr float kParticleScale = std::numbers::sqrt3_v<float>;

    float ScaleSize = 1;

    void Bind(Fields& fields) override { fields("ScaleSize", ScaleSize); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct InitialSize {
        Ref<ParticleSystem> system;
        Vec2 startSize;
        float velocityScale;
    };

    std::vector<InitialSize> initialSizes;
};

}  // namespace lexivo

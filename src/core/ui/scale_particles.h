// Scales a particle effect when it starts: the object by ScaleSize, and the particles of its subtree by ScaleSize times
// the square root of 3.
#pragma once

#include <vector>

#include "core/common.h"

namespace lexivo {

class ScaleParticles : public Component {
public:
    float ScaleSize = 1;

    void Bind(Fields& fields) override { fields("ScaleSize", ScaleSize); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    struct InitialSize {
        Ref<ParticleSystem> system;
        Vec2 startSize;
        float lengthScale, velocityScale;
    };

    std::vector<InitialSize> initialSizes;
};

}  // namespace lexivo

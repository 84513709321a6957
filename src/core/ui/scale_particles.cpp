#include "core/ui/scale_particles.h"

namespace lexivo {

void ScaleParticles::OnCreate() {
    for (ParticleSystem* system : GetObject().GetAllInTree<ParticleSystem>())
        initialSizes.push_back({system, system->StartSize(), system->LengthScale(), system->VelocityScale()});
}

void ScaleParticles::OnStart() {
    constexpr float kDiagonal = std::numbers::sqrt3_v<float>;
    GetObject().SetScale(ScaleSize);
    for (const auto& [system, startSize, lengthScale, velocityScale] : initialSizes) {
        if (!system) continue;
        // Sizes are in local units, so the object's scale has already applied ScaleSize to them.
        system->SetStartSize(startSize * kDiagonal);
        system->SetLengthScale(lengthScale * ScaleSize * kDiagonal);
        system->SetVelocityScale(velocityScale * ScaleSize * kDiagonal);
    }
}

}  // namespace lexivo

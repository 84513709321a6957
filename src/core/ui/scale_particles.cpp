#include "core/ui/scale_particles.h"

namespace lexivo {

void ScaleParticles::OnCreate() {
    for (ParticleSystem* system : GetObject().GetAllInTree<ParticleSystem>())
        initialSizes.push_back({system, system->StartSize(), system->VelocityScale()});
}

void ScaleParticles::OnStart() {
    GetObject().SetScale(ScaleSize);
    for (const auto& [system, startSize, velocityScale] : initialSizes) {
        if (!system) continue;
        // The length scale is a share of the size, and so follows it already. The speed is not scaled here, so the
        // length that it gives a stretched particle must be.
        system->SetStartSize(startSize * kParticleScale);
        system->SetVelocityScale(velocityScale * kParticleScale);
        // A system that plays as it comes up has emitted its burst at the authored size before this start.
        if (system->IsPlaying()) {
            system->Clear();
            system->Play();
        }
    }
}

}  // namespace lexivo

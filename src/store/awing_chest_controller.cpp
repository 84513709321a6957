/*
 * Pauses and resumes the chest by setting its animators to speed 0 or 1, together with its
 * particles.
 */
#include "store/awing_chest_controller.h"

namespace lexivo {

void AwingChestController::Bind(Fields& fields) {
    fields("m_Animator", m_Animator);
    fields("m_ParticleSystem", m_ParticleSystem);
}

void AwingChestController::stopAnim() {
    if (!m_Animator || !m_Animator->CurrentClip() || m_Animator->Speed() <= 0) return;
    SetSpeed(0);
    m_ParticleSystem->Pause();
}

void AwingChestController::playAnim() {
    // A speed above 0 counts as running, so a repeated call changes nothing; stopAnim has the
    // opposite test.
    if (!m_Animator || !m_Animator->CurrentClip() || m_Animator->Speed() > 0) return;
    SetSpeed(1);
    m_ParticleSystem->Play();
}

// The wings have animators of their own.
void AwingChestController::SetSpeed(float speed) {
    for (Animator* animator : GetObject().GetAllInTree<Animator>()) animator->SetSpeed(speed);
}

}  // namespace lexivo

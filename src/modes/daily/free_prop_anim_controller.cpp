/*
 * Switches a prop's badge from its price to a turning effect and then to a lasting one, each step
 * scheduling the next by a delayed call, until Dismiss brings the price back.
 */
#include "modes/daily/free_prop_anim_controller.h"

namespace lexivo {
namespace {

constexpr double kTurnDelay = 0.5;
constexpr double kTurnTime = 2;

}  // namespace

void FreePropAnimController::Bind(Fields& fields) {
    fields("m_Animator", m_Animator);
    fields("m_FreeBling", m_FreeBling);
    fields("m_TurnToFree", m_TurnToFree);
    fields("m_TextBg", m_TextBg);
    fields("m_ItemTp", m_ItemTp);
}

void FreePropAnimController::PlayTurnToFreeAnim() {
    // Set before the delay, so the prop already counts as free while the price still shows.
    m_IsFree = true;
    CallLater(kTurnDelay, [this] { DoPlayTurnToFreeAnim(); });
}

void FreePropAnimController::DoPlayTurnToFreeAnim() {
    ShowOnly(m_TurnToFree);
    m_Animator->Play("word1");
    CallLater(kTurnTime, [this] { PlayFreeBlingAnim(); });
}

void FreePropAnimController::PlayFreeBlingAnim() {
    ShowOnly(m_FreeBling);
    m_Animator->Play("word");
}

void FreePropAnimController::Dismiss() {
    m_IsFree = false;
    // A step still pending would otherwise cover the price again.
    CancelDelayedCalls();
    ShowOnly(m_ItemTp);
    // Emptied before it runs, so the callback may set a new one.
    std::exchange(onDismiss, nullptr)();
}

void FreePropAnimController::ShowOnly(const Ref<Object>& part) {
    for (const auto& each : {m_ItemTp, m_TurnToFree, m_FreeBling}) each->SetActive(each == part);
    m_TextBg->SetActive(part != m_ItemTp);
}

}  // namespace lexivo

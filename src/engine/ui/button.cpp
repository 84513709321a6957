/*
 * Passes taps on to the onClick listeners and tints the subtree while held, both only while the
 * button is interactable.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace engine {

void Button::OnTap() {
    if (m_Interactable) onClick.Notify();
}

void Button::Bind(Fields& fields) {
    fields("interactable", m_Interactable);
    fields("heldTint", m_HeldTint);
}

void Button::ModifyDrawState(DrawState& state) const {
    if (m_Held && m_Interactable) state.tint = state.tint * m_HeldTint;
}

}  // namespace engine

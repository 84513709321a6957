// Makes a tap on any graphic of its subtree a click.
#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace engine {

class Button : public Component, public PressTarget {
public:
    Listeners<> onClick;

    // A button that is not interactable still swallows its presses.
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { Change(m_Interactable, interactable); }
    // Multiplies the subtree's colours while the button is held.
    void SetHeldTint(Color tint) { m_HeldTint = tint; }

    void OnPressChanged(bool held) override { Change(m_Held, held); }
    void OnTap() override;

    void Bind(Fields& fields) override;
    void ModifyDrawState(DrawState& state) const override;

private:
    bool m_Interactable = true;
    Color m_HeldTint;
    bool m_Held = false;
};

}  // namespace engine

// Turns any drag that begins on its object into a callback.
#pragma once

#include "core/common.h"

namespace lexivo {

class DragHandler : public Component, public engine::DragTarget {
public:
    using OnDragEvent = Callback<const std::string&>;

    // Called on every step of a drag, always with an empty word.
    OnDragEvent onDragEvent;

    void OnDrag(const engine::PointerEvent&) override { onDragEvent({}); }
};

}  // namespace lexivo

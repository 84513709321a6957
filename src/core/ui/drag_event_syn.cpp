/*
 * The direction is chosen once, when a drag begins, and it routes the later steps and the end to
 * the same view.
 */
#include "core/ui/drag_event_syn.h"

namespace lexivo {

void DragEventSyn::Bind(Fields& fields) {
    fields("mHorizontalScrollRect", mHorizontalScrollRect);
    fields("mVerticalScrollRect", mVerticalScrollRect);
}

void DragEventSyn::OnBeginDrag(const engine::PointerEvent& event) {
    const Vec2 travel = event.position - event.pressPosition;
    // A travel of (30, -10) is horizontal; a tie such as (10, 10) counts as vertical.
    draggingDirection = std::abs(travel.x) > std::abs(travel.y) ? ORIENTION::HORIZONTION : ORIENTION::VERTICAL;
    mHorizontalScrollRect->SetHorizontal(IsHorizontal());
    DraggedView().OnBeginDrag(event);
    startingValue = event.position;
}

void DragEventSyn::OnDrag(const engine::PointerEvent& event) {
    // The other axis is held at its starting value, so a slanting drag scrolls straight.
    const int lockedAxis = IsHorizontal() ? 1 : 0;
    engine::PointerEvent straightened = event;
    straightened.position[lockedAxis] = startingValue[lockedAxis];
    straightened.delta[lockedAxis] = 0;
    DraggedView().OnDrag(straightened);
}

void DragEventSyn::OnEndDrag(const engine::PointerEvent& event) {
    DraggedView().OnEndDrag(event);
    // Cleared only after the view has been told, since DraggedView depends on it.
    draggingDirection = ORIENTION::NONE;
}

}  // namespace lexivo

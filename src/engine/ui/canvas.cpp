/*
 * Adjusts the draw state that a subtree inherits, and fits objects to the window during the
 * Constrain phase of layout. Canvas and Clip change the state, while CanvasScaler and FillWindow
 * set their object's size.
 */
#include "engine/ui/canvas.h"

#include "engine/render/draw_state.h"
#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/services.h"

namespace engine {

int Canvas::OrderOf(const Object& object) {
    const Canvas* canvas = object.TryGet<Canvas>();
    // A canvas that is disabled or does not override is passed over, and the search goes on above
    // it.
    if (canvas && canvas->IsEnabled() && canvas->m_OverridesSorting) return canvas->m_SortingOrder;
    return object.Parent() ? OrderOf(*object.Parent()) : 0;
}

void Canvas::Bind(Fields& fields) {
    fields("order", m_SortingOrder);
    fields("override", m_OverridesSorting);
}

void Canvas::ModifyDrawState(DrawState& state) const {
    if (!m_OverridesSorting) return;
    state.sortingOrder = m_SortingOrder;
    state.clip = {Vec2(0), GetScreen().Size()};
}

void CanvasScaler::SetMatch(float widthOrHeight) {
    GetScreen().SetMatch(widthOrHeight);
    Fit();
}

void CanvasScaler::OnLayout(LayoutPhase phase) {
    if (phase == LayoutPhase::Constrain) Fit();
}

void CanvasScaler::Fit() {
    GetObject().SetScale(1 / kCanvasUnitsPerWorldUnit);
    GetObject().SetSize(GetScreen().CanvasSize());
}

void Clip::ModifyDrawState(DrawState& state) const {
    // The intersection lets nested clips only shrink the area. A rotated rectangle clips to its
    // upright bounds on the screen.
    state.clip = state.clip.Intersection(state.toScreen.MapBounds(GetObject().LocalRect()));
}

void FillWindow::OnLayout(LayoutPhase phase) {
    Object& object = GetObject();
    if (phase != LayoutPhase::Constrain || !object.IsActive()) return;
    const Affine parentToScreen = GetScreen().WorldToScreen() * object.Parent()->LocalToWorld();
    // A parent squashed to nothing has no inverse, so the last size and position stay.
    if (parentToScreen.Determinant() == 0) return;
    const Rect window = parentToScreen.Inverse().MapBounds({Vec2(0), GetScreen().Size()});
    object.SetSize(window.Size());
    // The local position is where the pivot goes: with a pivot of (0.5, 0.5) it is the window's
    // centre.
    object.SetLocalPosition(window.At(object.Pivot()));
}

}  // namespace engine

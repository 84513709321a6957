/*
 * Walks the active object tree depth first, passing each object's draw state down to its children,
 * and gathers the graphics it meets with the state they are drawn in. Collect then lets the
 * cameras change the states of the graphics on their layers and sorts the list. HitTest collects
 * anew and reads the list backwards, so it overwrites the entries that an earlier Collect
 * returned.
 */
#include "engine/render/visible_graphics.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/services.h"
#include "engine/ui/graphic.h"

namespace engine {

const std::vector<VisibleGraphics::Entry>& VisibleGraphics::Collect() {
    m_Entries.clear();
    m_Cameras.clear();
    Visit(GetScene().Root(), ScreenState());

    // Waits for the end of the walk, since a camera may stand later in the tree than the graphics
    // on its layer.
    for (const Camera* camera : m_Cameras) {
        for (Entry& entry : m_Entries) {
            if (entry.graphic->GetObject().Layer() == camera->DrawnLayer()) camera->Redirect(entry.state);
        }
    }
    const auto order = [](const Entry& entry) { return entry.state.sortingOrder; };
    // Stable, so that equal orders stay in tree order: A, B, C with orders 0, 5, 0 become A, C, B.
    if (!std::ranges::is_sorted(m_Entries, {}, order)) std::ranges::stable_sort(m_Entries, {}, order);
    return m_Entries;
}

DrawState VisibleGraphics::ScreenState() {
    return {.toScreen = GetScreen().WorldToScreen(), .clip = {Vec2(0), GetScreen().Size()}};
}

DrawState VisibleGraphics::StateOf(const Object& object, DrawState state) {
    state.toScreen = state.toScreen * object.LocalToParent();
    // Opacities multiply down the tree: 0.5 under 0.5 gives 0.25, and a value above 1 counts as 1.
    state.tint.a *= Clamp01(object.Opacity());
    state.takesInput = state.takesInput && object.TakesInput();
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) component->ModifyDrawState(state);
    }
    return state;
}

void VisibleGraphics::Visit(const Object& object, const DrawState& parentState) {
    const DrawState state = StateOf(object, parentState);
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (Graphic* graphic = component->AsGraphic()) {
            m_Entries.push_back({graphic, state});
            // An order of the graphic's own goes into this entry alone; the children still inherit
            // the one in `state`.
            m_Entries.back().state.sortingOrder = graphic->OwnSortingOrder().value_or(state.sortingOrder);
        } else if (const Camera* camera = component->AsCamera()) {
            m_Cameras.push_back(camera);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive()) Visit(object.Child(i), state);
    }
}

Graphic* VisibleGraphics::HitTest(Vec2 screenPoint) {
    for (const auto& [graphic, state] : Collect() | std::views::reverse) {
        if (!graphic->TakesPresses() || !state.takesInput || !state.clip.Contains(screenPoint)) continue;
        // A transform that flattens the object, such as a scale of 0, has no inverse to map the
        // point with.
        if (state.toScreen.Determinant() == 0) continue;
        if (graphic->GetObject().LocalRect().Contains(state.toScreen.Inverse().Map(screenPoint))) return graphic;
    }
    return nullptr;
}

}  // namespace engine

/*
 * Applies a layer's order in one of two ways: a canvas gets the sum of both orders, such as 20 + 3
 * = 23, while graphics in the subtree are shifted by the change since the last order, so by 10
 * when it goes from 10 to 20.
 */
#include "core/ui/ui_depth.h"

namespace lexivo {

void UIDepth::Bind(Fields& fields) {
    fields("order", order);
    fields("isUI", isUI);
    fields.Copied(rootOrder);
}

void UIDepth::OnStart() {
    // An order applied before the start stays, as a reset to 0 would undo it.
    if (rootOrder >= 0) return;
    rootOrder = 0;
    SetOrder(0);
}

void UIDepth::SetOrder(int layerOrder) {
    if (isUI) {
        auto& canvas = GetObject().GetOrAdd<engine::Canvas>();
        canvas.SetOverridesSorting(true);
        canvas.SetSortingOrder(layerOrder + order);
    } else {
        // Before the first order the graphics still have the ones they were made with.
        SetRenderOrder(GetObject(), layerOrder - std::max(rootOrder, 0));
    }
    rootOrder = layerOrder;
}

void UIDepth::SetRenderOrder(Object& root, int rootOrderDelta) {
    for (auto* graphic : root.GetAllInTree<engine::SortedGraphic>()) {
        if (const auto own = graphic->OwnSortingOrder()) graphic->SetSortingOrder(*own + rootOrderDelta);
    }
}

void UIDepth::ApplySortingOrderInViewTree(Object& root, int layerOrder) {
    for (UIDepth* depth : root.GetAllInTree<UIDepth>()) depth->SetOrder(layerOrder);
}

}  // namespace lexivo

// Sits inside two nested scroll views, one horizontal and one vertical, and gives each drag to the one in whose
// direction it begins.
#pragma once

#include "core/common.h"
#include "engine/ui/scroll_view.h"

namespace lexivo {

class DragEventSyn : public Component, public engine::DragTarget {
public:
    Ref<engine::ScrollView> mHorizontalScrollRect;
    Ref<engine::ScrollView> mVerticalScrollRect;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void Bind(Fields& fields) override;

private:
    enum class ORIENTION { HORIZONTION, VERTICAL, NONE };

    bool IsHorizontal() const { return draggingDirection == ORIENTION::HORIZONTION; }
    engine::ScrollView& DraggedView() const { return IsHorizontal() ? *mHorizontalScrollRect : *mVerticalScrollRect; }

    ORIENTION draggingDirection = ORIENTION::NONE;
    Vec2 startingValue{0};
};

}  // namespace lexivo

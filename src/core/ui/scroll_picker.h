// A horizontal scroll view that shows one item at a time and snaps to it: a flick moves to the neighbour, a slow
// release settles on the nearest. Below its object it needs the arrows "gift_button_left" and "gift_button_right" and
// the text "gift_content_title".
#pragma once

#include <vector>

#include "core/common.h"
#include "engine/ui/scroll_view.h"

namespace lexivo {

class ScrollPicker : public engine::ScrollView {
public:
    // In the content's units per frame.
    static constexpr float scrollingToItemSpeed = 80;

    Callback<int> onItemFocused;

    ScrollPicker();

    int focusedIndex() const { return mFocusedIndex; }
    // Null when there is no such item, or no longer.
    Object* GetItem(int index) const;

    // Takes the content's present children as the items.
    void OnContentChange();
    void SetTitle(int index);
    void ScrollToItem(int index);
    // Jumps there without a snap.
    void FocusIndex(int index);

    // Takes the items out of the content and out of sight; they can be added again.
    void RemoveAllChildren();
    // Lines the items up in a content that is padded so that the first and the last can be centred too.
    void AddAllChildren(const std::vector<Object*>& items);

    float DistFromChildToCenterOfViewPort(int index) const;
    // The position that centres the item; 0 when the content has no room to scroll.
    float CalcNormalizedPosition(int index) const;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int ItemCount() const { return static_cast<int>(childrenContainers.size()); }
    void CollectItems();
    Object& WireArrow(std::string_view name, int step);
    void ScrollBy(int step);
    void UpdateFocusedItem();
    int GetNextIndex() const;

    std::vector<Ref<Object>> childrenContainers;
    int mFocusedIndex = 0;
    int m_IndexAtDragStart = 0;
    bool scrollingToItem = false;
    bool dragging = false;
    float targetPosition = 0;
    Ref<Object> m_PreButton;
    Ref<Object> m_NextButton;
    // The inactive parent of removed items.
    Ref<Object> m_Detached;
};

}  // namespace lexivo

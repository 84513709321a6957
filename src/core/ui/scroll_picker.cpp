/*
 * Tracks which item lies nearest the middle of the viewport and eases the scroll position towards
 * a chosen one. The arrows, the wheel and the end of a drag each pick an index and pass it to
 * ScrollToItem, which stores a normalized target that OnUpdate approaches frame by frame. The
 * focused index follows the view rather than the target, so it changes on the way there. The item
 * list must match the content's children, and OnContentChange brings it up to date after they
 * change.
 */
#include "core/ui/scroll_picker.h"

#include "core/scene_util.h"

namespace lexivo {

namespace {

// Up to this speed, in units a second, a release is not a flick.
constexpr float kSlowRelease = 1;

}  // namespace

ScrollPicker::ScrollPicker() {
    SetHorizontal(true);
    SetVertical(false);
}

void ScrollPicker::OnStart() {
    ScrollView::OnStart();
    CollectItems();
    // The arrows must be stored before SetTitle runs, since it hides the one that leads nowhere.
    m_PreButton = WireArrow("gift_button_left", -1);
    m_NextButton = WireArrow("gift_button_right", 1);
    SetTitle(mFocusedIndex);
}

Object& ScrollPicker::WireArrow(std::string_view name, int step) {
    Object& arrow = GetObject().Descendant(name);
    arrow.GetOrAdd<engine::Button>().onClick.Add(this, [this, step] { ScrollBy(step); });
    return arrow;
}

void ScrollPicker::CollectItems() {
    const std::vector<Object*> children = Content().Children();
    childrenContainers.assign(children.begin(), children.end());
    // OnContentChange measures item positions right after this, so the layout has to be current.
    Content().RebuildLayout();
}

Object* ScrollPicker::GetItem(int index) const {
    return index >= 0 && index < ItemCount() ? childrenContainers[index].Get() : nullptr;
}

void ScrollPicker::OnContentChange() {
    CollectItems();
    if (childrenContainers.empty()) return;
    UpdateFocusedItem();
    ScrollToItem(mFocusedIndex);
}

// The index counts from zero: 0 of 5 items reads "OFFER 1/5" and hides the left arrow, 4 hides the
// right one.
void ScrollPicker::SetTitle(int index) {
    log::Debug("SetTitle,index:{},count:{},focusedIndex:{}", index, ItemCount(), mFocusedIndex);
    const int count = Content().ChildCount();
    SceneUtil::SetText(GetObject().Descendant("gift_content_title"), fmt::format("OFFER {}/{}", index + 1, count));
    if (m_PreButton) m_PreButton->SetActive(index != 0);
    if (m_NextButton) m_NextButton->SetActive(index + 1 != count);
}

void ScrollPicker::ScrollBy(int step) {
    // With no items the upper bound is -1. Applying the lower bound last turns that into 0, which
    // ScrollToItem then rejects.
    ScrollToItem(std::max(std::min(mFocusedIndex + step, ItemCount() - 1), 0));
}

void ScrollPicker::ScrollToItem(int index) {
    if (!GetItem(index)) return;
    SetTitle(index);
    // A target beyond the ends would be fought by the scroll view's spring.
    targetPosition = engine::Clamp01(CalcNormalizedPosition(index));
    if (!engine::Approximately(targetPosition, NormalizedPosition().x)) scrollingToItem = true;
}

void ScrollPicker::FocusIndex(int index) {
    if (!GetItem(index)) return;
    // A snap under way also ends here, because it shares this target. Setting the focus directly
    // means that onItemFocused is not called for the jump.
    targetPosition = engine::Clamp01(CalcNormalizedPosition(index));
    SetHorizontalNormalizedPosition(targetPosition);
    mFocusedIndex = index;
}

void ScrollPicker::RemoveAllChildren() {
    childrenContainers.clear();
    if (!m_Detached) {
        m_Detached = GetObject().AddChild("detached_items");
        m_Detached->SetActive(false);
    }
    for (Object* child : Content().Children()) child->SetParent(*m_Detached);
}

// Example: a viewport of 600 and items of 400 give a padding of 100, and three items a width of
// 1400. The first centre then lies at 300, half a viewport from the left edge. The total takes the
// first item's width for each item, so they should be equally wide.
void ScrollPicker::AddAllChildren(const std::vector<Object*>& items) {
    if (items.empty()) return;
    childrenContainers.insert(childrenContainers.end(), items.begin(), items.end());

    Object& content = Content();
    const float itemWidth = items.front()->Size().x;
    const float padding = (Viewport().Size().x - itemWidth) / 2;
    const float width = 2 * padding + itemWidth * static_cast<float>(ItemCount());
    content.SetOffsetMax(content.OffsetMax() + Vec2(width - content.Size().x, 0));

    float x = padding;
    for (const Ref<Object>& item : childrenContainers) {
        if (!item) continue;
        const Vec2 half = item->Size() / 2.0f;
        const Vec2 anchor((x + half.x) / width, 0.5f);
        item->SetParent(content);
        // Both anchors sit on the item's centre, as a fraction of the content's width, so the
        // offsets alone give it the size measured before the move.
        item->SetAnchors(anchor, anchor);
        item->SetOffsets(-half, half);
        x += 2 * half.x;
    }
}

// Both points are compared in the viewport's own space. The item must still exist, which
// UpdateFocusedItem checks beforehand.
float ScrollPicker::DistFromChildToCenterOfViewPort(int index) const {
    const Vec2 position = Viewport().FromWorld(childrenContainers.at(index)->WorldPosition());
    return std::abs(Viewport().LocalRect().Center().x - position.x);
}

// Example: with a content of 1400 and a view of 600 the range is 800. An item centred 700 from the
// left edge gives (700 - 300) / 800 = 0.5, one at 300 gives 0 and one at 1100 gives 1.
float ScrollPicker::CalcNormalizedPosition(int index) const {
    const Rect content = Content().LocalRect();
    const float viewWidth = Viewport().Size().x;
    const float range = content.Width() - viewWidth;
    return range > 0 ? (childrenContainers.at(index)->LocalPosition().x - content.min.x - viewWidth / 2) / range : 0;
}

void ScrollPicker::OnBeginDrag(const engine::PointerEvent& event) {
    // Otherwise OnUpdate would go on pulling the view towards the old target against the drag.
    scrollingToItem = false;
    dragging = true;
    m_IndexAtDragStart = mFocusedIndex;
    ScrollView::OnBeginDrag(event);
}

void ScrollPicker::OnEndDrag(const engine::PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    dragging = false;
    ScrollToItem(GetNextIndex());
}

// Free scrolling would leave the view between two items.
void ScrollPicker::OnWheel(float notches) {
    if (!dragging && notches != 0) ScrollBy(notches > 0 ? -1 : 1);
}

// Rightward speed leads to the previous item, leftward to the next. If a drag began on item 2 and
// ends with a leftward flick, the result is 3, whether the focus is still on 2 or has reached 3.
int ScrollPicker::GetNextIndex() const {
    if (std::abs(Velocity().x) <= kSlowRelease) return mFocusedIndex;
    const int step = Velocity().x > 0 ? -1 : 1;
    // A long flick has already carried the focus to the neighbour, and must not skip it.
    if ((mFocusedIndex - m_IndexAtDragStart) * step > 0) return mFocusedIndex;
    const int next = mFocusedIndex + step;
    return next >= 0 && next < Content().ChildCount() ? next : mFocusedIndex;
}

void ScrollPicker::OnUpdate() {
    UpdateFocusedItem();
    if (!scrollingToItem) return;
    // The step is a share of the content's width, 80 / 1400 or about 0.057 per frame, and does not
    // depend on the frame time.
    const float step = scrollingToItemSpeed / Content().Size().x;
    const float position = engine::MoveTowards(NormalizedPosition().x, targetPosition, step);
    SetHorizontalNormalizedPosition(position);
    scrollingToItem = !engine::Approximately(position, targetPosition);
}

void ScrollPicker::UpdateFocusedItem() {
    int nearest = mFocusedIndex;
    float shortest = INFINITY;
    for (int index = 0; index < ItemCount(); ++index) {
        // A destroyed item counts as infinitely far and so cannot win. On a tie the lower index
        // stays, and with no items the focus is left as it was.
        const float distance = GetItem(index) ? DistFromChildToCenterOfViewPort(index) : INFINITY;
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = index;
    }
    if (std::exchange(mFocusedIndex, nearest) != nearest) onItemFocused(nearest);
}

}  // namespace lexivo

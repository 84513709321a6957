/*
 * Scrolls a long list with few row objects. Show builds the pool and the content length, and from
 * then on each scroll event compares the position of the content with upIndex and moves rows from
 * one end of the pool to the other, refilling them through m_Rows.fill. Fixed rows are placed the
 * same way but stay out of the pool.
 */
#include "modes/tournament/recycling_list.h"

#include "core/scene_util.h"
#include "engine/ui/scroll_view.h"

namespace lexivo {

engine::ScrollView& RecyclingList::View() const {
    return GetObject().Get<engine::ScrollView>();
}

void RecyclingList::Show(Rows rows, int count) {
    m_Rows = std::move(rows);
    itemCount = count;
    // At least 1, because scroll positions are divided by it.
    itemHeight = std::max(m_Rows.rowTemplate->Root().Size().y + m_Rows.spacing, 1.0f);
    upIndex = 0;
    rowPool.clear();
    SceneUtil::DestroyChildren(View().Content());

    // The pool is never longer than the list, which keeps itemCount - poolSize from going negative
    // when the scroll position is clamped.
    const int instantiatCount = std::min(itemCount, m_Rows.maxPooled);
    for (int position = 0; position < instantiatCount; ++position) {
        Object& row = AddFixedRow(m_Rows.rowTemplate, position);
        rowPool.emplace_back(row);
        m_Rows.prepare(row);
        m_Rows.fill(row, position);
    }
    SetContentLength(itemCount);
    ScrollTo(0);

    // Removed first, so that showing a new list doesn't subscribe a second time.
    View().onValueChanged.Remove(this);
    View().onValueChanged.Add(this, &RecyclingList::OnScrollValueChanged);
}

Object& RecyclingList::AddFixedRow(const TemplatePtr& rowTemplate, int position) {
    Object& row = Instantiate(rowTemplate, View().Content());
    Place(row, position);
    return row;
}

void RecyclingList::Place(Object& row, int position) const {
    row.SetAnchoredPosition({0, -itemHeight * position});
}

void RecyclingList::SetContentLength(int length) {
    Object& content = View().Content();
    content.SetSizeDelta({content.SizeDelta().x, itemHeight * length});
}

void RecyclingList::ScrollTo(int position) {
    engine::ScrollView& view = View();
    // Content shorter than the view gives 0, and so can't be scrolled.
    const float end = std::max(view.Content().Size().y - view.Viewport().Size().y, 0.0f);
    view.StopMovement();
    view.Content().SetAnchoredPosition({0, std::clamp(itemHeight * position, 0.0f, end)});
    // Called directly so that the rows are right at once, without waiting for an event of the
    // view.
    OnScrollValueChanged({});
}

// The pool follows from where the content is, not from how it got there, so no fling or jump can put it out of step.
void RecyclingList::OnScrollValueChanged(Vec2) {
    const int poolSize = static_cast<int>(rowPool.size());
    const int topInView = static_cast<int>(std::floor(View().Content().AnchoredPosition().y / itemHeight));
    // With 20 items and 9 rows of height 100, an offset of 450 wants position 4 first. An offset
    // of 1500 gives 15, held to 11 so that the last row shows item 19.
    const int wanted = std::clamp(topInView, 0, itemCount - poolSize);
    // A long jump replaces every row once, rather than passing through all those in between.
    upIndex = std::clamp(upIndex, wanted - poolSize, wanted + poolSize);
    while (upIndex != wanted) UpdateListViewPos(upIndex < wanted);
}

void RecyclingList::UpdateListViewPos(bool isMoveUp) {
    upIndex += isMoveUp ? 1 : -1;
    // upIndex has already moved, so after the rotation the moved row's position follows from it:
    // going from 0 to 1 with 9 rows, the first row goes to the back and shows position 9.
    std::ranges::rotate(rowPool, isMoveUp ? rowPool.begin() + 1 : rowPool.end() - 1);
    Object& row = isMoveUp ? *rowPool.back() : *rowPool.front();
    const int position = isMoveUp ? botomIndex() : upIndex;
    Place(row, position);
    m_Rows.fill(row, position);
}

}  // namespace lexivo

// Shows a list of any length in a scroll view with a small pool of rows. As the content moves, the row that has left
// the view on one side is refilled and put on the other. The pool must have one row more than fit in the view.
//
// The content and the rows hang from their top edges. Other children of the content are left alone.
#pragma once

#include <deque>
#include <functional>

#include "core/common.h"

namespace engine {
class ScrollView;
}

namespace lexivo {

class RecyclingList : public Component {
public:
    struct Rows {
        TemplatePtr rowTemplate;
        // The gap between two rows.
        float spacing = 0;
        int maxPooled = 0;
        // Runs once on each new row.
        Callback<Object&> prepare;
        // Shows a list position in a row.
        Callback<Object&, int> fill;
    };

    // Empties the content, and shows `count` positions from the top.
    void Show(Rows rows, int count);
    // Adds a row that stays where it is, for what follows the list.
    Object& AddFixedRow(const TemplatePtr& rowTemplate, int position);
    // How far the view can be scrolled, in rows.
    void SetContentLength(int length);
    // Brings the position to the top of the view, or as near as the content allows.
    void ScrollTo(int position);

private:
    engine::ScrollView& View() const;
    void Place(Object& row, int position) const;
    void OnScrollValueChanged(Vec2 normalizedPosition);
    void UpdateListViewPos(bool isMoveUp);
    int botomIndex() const { return upIndex + static_cast<int>(rowPool.size()) - 1; }

    Rows m_Rows;
    int itemCount = 0;
    float itemHeight = 1;
    // In list order, from position upIndex on.
    std::deque<Ref<Object>> rowPool;
    int upIndex = 0;
};

}  // namespace lexivo

/*
 * Works out where the children of an object go and how large they are, in phases. A linear layout
 * or a grid sets the sizes of its items in Constrain and reads them back in Arrange to place them,
 * so the sizes must be settled by then. Both lay out the same filtered list of children inside the
 * padding and align the block as a whole. Their preferred size includes the padding, and
 * FitContent can give it to the object itself in Measure.
 */
#include "engine/ui/layout.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kMostColumns = 1000;
// A row that fits exactly must not lose its last cell to rounding.
constexpr float kFitSlack = 0.01f;

// A local position is that of the pivot, and y points up. An item of 100 by 40 with its pivot at
// (0.5, 0.5) therefore lies 50 right of and 20 below its top left corner.
void PlaceAt(Object& item, Vec2 topLeft) {
    item.SetLocalPosition(topLeft + item.Size() * (item.Pivot() - Vec2(0, 1)));
}

}  // namespace

void LayoutGroup::Bind(Fields& fields) {
    fields("padding", m_Padding);
    fields("spacing", m_Spacing);
    fields("align", m_Alignment);
}

std::vector<Object*> LayoutGroup::Items() const {
    std::vector<Object*> items = GetObject().Children();
    std::erase_if(items, [](const Object* child) {
        if (!child->IsActiveSelf()) return true;
        const auto* element = child->TryGet<LayoutElement>();
        return element && element->IsIgnored();
    });
    return items;
}

Rect LayoutGroup::Inside() const {
    return GetObject().LocalRect().Shrunk(m_Padding);
}

// The block's point at the alignment fraction is laid on the same point of the padded area.
// Centred, a block 100 wide in 300 starts at 150 - 50 = 100; one that is too large sticks out on
// both sides.
Rect LayoutGroup::Aligned(Vec2 size) const {
    const Vec2 fraction = AlignmentFraction(m_Alignment);
    return Rect::FromSize(Inside().At(fraction) - size * fraction, size);
}

void LinearLayout::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields("stretch", m_Stretches);
}

void LinearLayout::OnLayout(LayoutPhase phase) {
    if (phase == LayoutPhase::Constrain) SizeItems();
    if (phase == LayoutPhase::Arrange) PlaceItems();
}

// Adds up along the axis and takes the largest across it. Three items 50 wide with a spacing of 10
// need 170, plus the padding; no items need the padding alone.
std::optional<Vec2> LinearLayout::PreferredSize() const {
    const std::vector<Object*> items = Items();
    Vec2 size(0);
    for (const Object* item : items) {
        size[m_Axis] += item->Size()[m_Axis] + (item == items.front() ? 0 : m_Spacing[m_Axis]);
        size[1 - m_Axis] = std::max(size[1 - m_Axis], item->Size()[1 - m_Axis]);
    }
    return size + m_Padding.Total();
}

void LinearLayout::SizeItems() {
    for (Object* item : Items()) {
        Vec2 size = item->Size();
        if (m_Stretches) size[1 - m_Axis] = Inside().Size()[1 - m_Axis];
        // Comes after the stretching, so that a child's own wish wins over it, even a wish of 0.
        if (const auto* element = item->TryGet<LayoutElement>()) {
            for (const int axis : {0, 1})
                size[axis] = element->Preferred()[axis] < 0 ? size[axis] : element->Preferred()[axis];
        }
        if (size != item->Size()) item->SetSize(size);
    }
}

void LinearLayout::PlaceItems() {
    const Vec2 forward = m_Axis == 0 ? Vec2(1, 0) : Vec2(0, -1);
    // Aligned works inside the padding, so the padding has to come off the preferred size first.
    float along = Aligned(*PreferredSize() - m_Padding.Total()).At({0, 1})[m_Axis];
    for (Object* item : Items()) {
        // Across the axis each item is aligned by its own size; only the coordinate along the axis
        // is shared.
        Vec2 topLeft = Aligned(item->Size()).At({0, 1});
        topLeft[m_Axis] = along;
        PlaceAt(*item, topLeft);
        along += forward[m_Axis] * (item->Size()[m_Axis] + m_Spacing[m_Axis]);
    }
}

void Grid::Bind(Fields& fields) {
    LayoutGroup::Bind(fields);
    fields("cell", m_CellSize);
    fields("columns", m_Columns);
}

int Grid::Columns() const {
    if (m_Columns > 0) return m_Columns;
    // n cells have only n - 1 gaps, so one spacing is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns. A pitch of at least 1 prevents a division by
    // zero, and clamping before the cast keeps the number within an int.
    const float pitch = std::max(m_CellSize.x + m_Spacing.x, 1.0f);
    return static_cast<int>(std::clamp((Inside().Width() + m_Spacing.x + kFitSlack) / pitch, 1.0f, kMostColumns));
}

std::optional<Vec2> Grid::PreferredSize() const {
    const int count = static_cast<int>(Items().size());
    // Without this the formula below would take off a spacing that no cell has added.
    if (count == 0) return m_Padding.Total();
    // Rows are rounded up: 7 items in 3 columns give 6 / 3 + 1 = 3 rows.
    const Vec2 cells(std::min(count, Columns()), (count - 1) / Columns() + 1);
    return cells * (m_CellSize + m_Spacing) - m_Spacing + m_Padding.Total();
}

void Grid::OnLayout(LayoutPhase phase) {
    if (phase == LayoutPhase::Constrain) {
        for (Object* item : Items()) item->SetSize(m_CellSize);
    } else if (phase == LayoutPhase::Arrange) {
        const Vec2 topLeft = Aligned(*PreferredSize() - m_Padding.Total()).At({0, 1});
        const int columns = Columns();
        for (int index = 0; Object * item : Items()) {
            // In 3 columns, index 4 goes to column 1 of row 1. The row is negated because y points
            // up.
            PlaceAt(*item, topLeft + Vec2(index % columns, -(index / columns)) * (m_CellSize + m_Spacing));
            ++index;
        }
    }
}

void LayoutElement::Bind(Fields& fields) {
    fields("width", m_Preferred.x);
    fields("height", m_Preferred.y);
    fields("ignore", m_Ignored);
}

void FitContent::Bind(Fields& fields) {
    fields("width", m_Width);
    fields("height", m_Height);
}

// The width goes first, since a text's height depends on it.
void FitContent::OnLayout(LayoutPhase phase) {
    if (phase != LayoutPhase::Measure) return;
    Object& object = GetObject();
    for (const auto& component : object.Components()) {
        const auto preferred = component->PreferredSize();
        // The first component with a preferred size decides, and later ones are not asked.
        if (!preferred) continue;
        if (m_Width) object.SetSize({preferred->x, object.Size().y});
        // Asked again, since the value above was worked out at the old width.
        if (m_Height) object.SetSize({object.Size().x, component->PreferredSize()->y});
        return;
    }
}

}  // namespace engine

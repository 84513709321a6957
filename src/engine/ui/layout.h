// Components that place an object's active children, and that size an object to what it holds.
#pragma once

#include "engine/ui/text.h"

namespace engine {

class LayoutGroup : public Component {
public:
    const Insets& Padding() const { return m_Padding; }
    void SetPadding(const Insets& padding) { Change(m_Padding, padding); }
    // Between columns and between rows.
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing) { Change(m_Spacing, spacing); }

    void Bind(Fields& fields) override;

protected:
    std::vector<Object*> Items() const;
    Rect Inside() const;
    // Where a block of that size lies inside the padding.
    Rect Aligned(Vec2 size) const;

    Insets m_Padding;
    Vec2 m_Spacing{0};
    Alignment m_Alignment = Alignment::Center;
};

// Children keep their own sizes, unless a LayoutElement gives one or the group stretches them across itself.
class LinearLayout : public LayoutGroup {
public:
    void Bind(Fields& fields) override;
    void OnLayout(LayoutPhase phase) override;
    std::optional<Vec2> PreferredSize() const override;

protected:
    explicit LinearLayout(int axis) : m_Axis(axis) {}

private:
    void SizeItems();
    void PlaceItems();

    int m_Axis;
    bool m_Stretches = false;
};

class Row : public LinearLayout {
public:
    Row() : LinearLayout(0) {}
};

class Column : public LinearLayout {
public:
    Column() : LinearLayout(1) {}
};

// Equal cells, row by row from the top left.
class Grid : public LayoutGroup {
public:
    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size) { Change(m_CellSize, size); }

    void Bind(Fields& fields) override;
    void OnLayout(LayoutPhase phase) override;
    std::optional<Vec2> PreferredSize() const override;

private:
    int Columns() const;

    Vec2 m_CellSize{100};
    // 0 takes as many as fit.
    int m_Columns = 0;
};

// A child's wishes to the layout above it.
class LayoutElement : public Component {
public:
    // Below zero: no wish.
    Vec2 Preferred() const { return m_Preferred; }
    void SetPreferredWidth(float width) { Change(m_Preferred.x, width); }
    void SetPreferredHeight(float height) { Change(m_Preferred.y, height); }
    bool IsIgnored() const { return m_Ignored; }
    void SetIgnored(bool ignored) { Change(m_Ignored, ignored); }

    void Bind(Fields& fields) override;

private:
    Vec2 m_Preferred{-1};
    bool m_Ignored = false;
};

// Sizes the object to the text or the layout on it.
class FitContent : public Component {
public:
    void Bind(Fields& fields) override;
    void OnLayout(LayoutPhase phase) override;

private:
    bool m_Width = false;
    bool m_Height = false;
};

}  // namespace engine

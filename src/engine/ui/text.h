// Draws a text in its object's rectangle. An axis on which the rectangle has no size sets no limit.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

// The nine places in a rectangle, row by row from the top left.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(Alignment) {
    return std::to_array<std::string_view>(
        {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
}

// As fractions of the width and the height, from the bottom left.
constexpr Vec2 AlignmentFraction(Alignment alignment) {
    return {static_cast<float>(static_cast<int>(alignment) % 3) / 2,
            1 - static_cast<float>(static_cast<int>(alignment) / 3) / 2};
}

// What becomes of a text that is too large for its rectangle.
enum class Overflow {
    Shrink,    // gets smaller, down to half its size, and is then cut short
    Ellipsis,  // is cut short
    Spill,
};

constexpr auto EnumNames(Overflow) {
    return std::to_array<std::string_view>({"shrink", "ellipsis", "spill"});
}

// A component beside a Text that reworks its geometry whenever that is rebuilt.
class TextEffect : public Component {
public:
    // Six vertices for each character of the text, drawn or not, in text order. An effect may move a character's
    // six as one, and recolour them.
    virtual void ModifyVertices(std::vector<Vertex>& triangles) = 0;

protected:
    void OnEnable() override { MarkTextDirty(); }
    void OnDisable() override { MarkTextDirty(); }
    void MarkTextDirty() const;
};

class Text : public Graphic {
public:
    static constexpr int kVerticesPerCharacter = 6;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    float FontSize() const { return m_Style.fontSize; }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { Reshape(m_Alignment, alignment); }
    bool IsRich() const { return m_Style.rich; }
    float OutlineWidth() const { return m_OutlineWidth; }
    void SetOutlineWidth(float width) { Change(m_OutlineWidth, width); }
    void SetOutlineColor(Color color) { Change(m_OutlineColor, color); }

    // The width of the longest unwrapped line, and the height when wrapped at the present width; never shrunk.
    std::optional<Vec2> PreferredSize() const override;
    // The lines and characters as they are shown.
    const TextLayout& Layout() const;
    // The local point on the baseline at which a further character would stand.
    Vec2 EndOfText() const;

    void Bind(Fields& fields) override;
    void ReadMarkup(const Markup& element, const BindContext& context) override;
    void Draw(Painter& painter) override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    void ForgetLayout();
    Vec2 Limits() const;
    TextLayout FitLayout() const;
    Vec2 LineOrigin(const TextLayout::Line& line) const;

    std::string m_Text;
    TextStyle m_Style;
    Alignment m_Alignment = Alignment::Center;
    bool m_Wraps = true;
    Overflow m_Overflow = Overflow::Shrink;
    float m_OutlineWidth = 0;
    Color m_OutlineColor = Color::Black();
    Color m_ShadowColor = Color::Clear();
    Vec2 m_ShadowOffset{0, -3};

    // Each is kept with the limits for which it was worked out.
    mutable std::optional<std::pair<Vec2, TextLayout>> m_Layout;
    mutable std::optional<std::pair<float, Vec2>> m_PreferredSize;
};

}  // namespace engine

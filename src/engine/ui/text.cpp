/*
 * Lays a string out within the object's rectangle and draws its glyphs. Layout is built on demand
 * and kept with the limits it was made for, so a resize is noticed by comparison, while a change
 * of text or font size has to call ForgetLayout. OnPopulateMesh turns the layout into six vertices
 * for each character and lets the effects rework them. Draw then reads positions and colours back
 * from the mesh and the rest from the layout, pairing the two by index.
 */
#include "engine/ui/text.h"

#include "engine/assets/markup.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kSmallestZoom = 0.5f;
constexpr float kZoomStep = 0.04f;

// Among a character's six vertices.
constexpr int kPenVertex = 0;
// Both depend on the order of corners in OnPopulateMesh: the first vertex is the bottom left, on
// the baseline, and the second is the top left.
constexpr int kTopVertex = 1;

}  // namespace

void TextEffect::MarkTextDirty() const {
    // An effect alters only the vertices, so the layout can be kept.
    if (Text* text = GetObject().TryGet<Text>()) text->MarkMeshDirty();
}

void Text::SetText(std::string text) {
    if (Change(m_Text, text)) ForgetLayout();
}

void Text::SetFontSize(float size) {
    if (Change(m_Style.fontSize, size)) ForgetLayout();
}

// The stored results are compared by size only and cannot notice another text or style by
// themselves.
void Text::ForgetLayout() {
    m_Layout.reset();
    m_PreferredSize.reset();
    MarkMeshDirty();
}

Vec2 Text::Limits() const {
    const Vec2 size = GetObject().Size();
    return {size.x > 0 ? size.x : INFINITY, size.y > 0 ? size.y : INFINITY};
}

std::optional<Vec2> Text::PreferredSize() const {
    const float width = m_Wraps ? Limits().x : INFINITY;
    if (!m_PreferredSize || m_PreferredSize->first != width) {
        Font& font = Engine::Current().GetFont();
        const std::u32string text = DecodeUtf8(m_Text);
        Vec2 size = TextLayout::Make(font, text, m_Style, INFINITY).size;
        // The width stays that of the unwrapped text. A text 500 wide in a limit of 200 reports
        // 500, with the height it has when wrapped at 200.
        if (size.x > width) size.y = TextLayout::Make(font, text, m_Style, width).size.y;
        // Rounded up, so that a rectangle of this size is not a fraction too small for its text.
        m_PreferredSize = {width, {std::ceil(size.x), std::ceil(size.y)}};
    }
    return m_PreferredSize->second;
}

// The reference holds only until the layout is forgotten or made again for other limits.
const TextLayout& Text::Layout() const {
    if (!m_Layout || m_Layout->first != Limits()) m_Layout = {Limits(), FitLayout()};
    return m_Layout->second;
}

// Tries the full size first, then smaller sizes if the overflow mode allows, and finally the
// longest beginning that fits with an ellipsis after it.
TextLayout Text::FitLayout() const {
    const Vec2 limits = Limits();
    const std::u32string text = DecodeUtf8(m_Text);
    float zoom = 1;
    // Captures the zoom by reference, so the shortened texts further down are made at the size
    // that the shrinking arrived at.
    const auto make = [&](std::u32string_view shown) {
        return TextLayout::Make(Engine::Current().GetFont(), shown, m_Style, m_Wraps ? limits.x : INFINITY, zoom);
    };
    const auto fits = [&](const TextLayout& layout) {
        return layout.size.x <= limits.x + 0.5f && layout.size.y <= limits.y + 0.5f;
    };

    TextLayout layout = make(text);
    if (m_Overflow == Overflow::Spill) return layout;
    // A broken word is reason to shrink even if everything fits, since a smaller size may keep it
    // whole. Steps of 0.04 from 1 end near 0.52, as one more would go below 0.5.
    while (m_Overflow == Overflow::Shrink && (!fits(layout) || layout.brokeWord) && zoom - kZoomStep >= kSmallestZoom) {
        zoom -= kZoomStep;
        layout = make(text);
    }

    // Cutting a single line short would not make it any lower.
    const auto canStay = [&](const TextLayout& tried) {
        return fits(tried) || (tried.lines.size() == 1 && tried.size.x <= limits.x);
    };
    if (canStay(layout)) return layout;

    const auto cutShort = [&](size_t length) { return make(text.substr(0, length) + U'…'); };
    size_t longestFitting = 0;
    // Halves the gap between a length that fits and one that does not. With 10 characters of which
    // 6 fit, it tries 5, 7 and 6, and stops at 6 and 7. If no length fits, the ellipsis stands
    // alone.
    for (size_t tooLong = text.size(); tooLong - longestFitting > 1;) {
        const size_t middle = (longestFitting + tooLong) / 2;
        (canStay(cutShort(middle)) ? longestFitting : tooLong) = middle;
    }
    return cutShort(longestFitting);
}

Vec2 Text::LineOrigin(const TextLayout::Line& line) const {
    const Vec2 fraction = AlignmentFraction(m_Alignment);
    const Vec2 anchor = GetObject().LocalRect().At(fraction);
    // Baselines are measured down from the top of the block. For a centred block 60 high, the top
    // is 30 above the anchor, and a baseline of 20 ends up 10 above it. Each line is shifted by
    // its own width.
    return {anchor.x - line.width * fraction.x, anchor.y + Layout().size.y * (1 - fraction.y) - line.baseline};
}

Vec2 Text::EndOfText() const {
    const TextLayout& layout = Layout();
    if (layout.lines.empty()) {
        // An empty text has no lines and no height, so this makes up for the part of a line that
        // would stand above the anchor.
        const float emptyLine = (1 - AlignmentFraction(m_Alignment).y) * m_Style.fontSize;
        return LineOrigin({.baseline = m_Style.fontSize * (1 + Font::kCapHeight) / 2 - emptyLine});
    }
    const TextLayout::Character& last = layout.characters.back();
    // The layout holds no line after a final line break, so the baseline of the next one is worked
    // out here, with a width of zero for the alignment.
    if (last.code == '\n') {
        const float step = m_Style.fontSize * (m_Style.lineHeight + m_Style.paragraphSpacing);
        return LineOrigin({.baseline = layout.lines.back().baseline + step});
    }
    // Uses the last character and not the line's width, which leaves out blanks at the end.
    return LineOrigin(layout.lines.back()) + Vec2(last.x + last.advance, 0);
}

// The mesh holds each character's box from the baseline to the height of a capital. It is not drawn as it is: Draw
// takes the pen and the colours from it, and the painter supplies the glyph's picture at the window's resolution.
void Text::OnPopulateMesh(Mesh& mesh) {
    const TextLayout& layout = Layout();
    for (const TextLayout::Line& line : layout.lines) {
        const Vec2 origin = LineOrigin(line);
        // Characters that are not drawn get their vertices too, so that character i always starts
        // at vertex 6 * i.
        for (size_t i = line.first; i < line.end; ++i) {
            const TextLayout::Character& character = layout.characters[i];
            const Rect box = Rect::FromSize(origin + Vec2(character.x, 0),
                                            {character.advance, character.fontSize * Font::kCapHeight});
            // A colour from a tag replaces the text's own but is still multiplied by its alpha, so
            // that the whole text fades together.
            const Color color =
                character.color ? *character.color * Color::White().WithAlpha(GetColor().a) : GetColor();
            for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
                mesh.AddVertex(box.At(corner), color.ToBytes(), corner);
            }
        }
    }
    // All effects work on the same list, so each sees what the ones before it did.
    for (TextEffect* effect : GetObject().GetAll<TextEffect>()) {
        if (effect->IsActiveAndEnabled()) effect->ModifyVertices(mesh.vertices);
    }
}

void Text::Draw(Painter& painter) {
    const std::vector<Vertex>& vertices = GetMesh().vertices;
    const auto& characters = Layout().characters;
    // An effect is free to resize the list, so the smaller count keeps both lookups in range.
    const size_t count = std::min(characters.size(), vertices.size() / kVerticesPerCharacter);
    const auto pass = [&](Vec2 offset, float outline, std::optional<Color> flat) {
        if (flat) flat->a *= GetColor().a;
        for (size_t i = 0; i < count; ++i) {
            if (!characters[i].drawn) continue;
            const Vertex* box = &vertices[i * kVerticesPerCharacter];
            painter.DrawGlyph({characters[i].glyph, box[kPenVertex].position + offset, characters[i].fontSize, outline,
                               flat.value_or(Color::From(box[kPenVertex].color)),
                               flat.value_or(Color::From(box[kTopVertex].color))});
        }
    };
    // Passes run from back to front. The shadow takes the outline's width too, so that it matches
    // the outlined shape.
    if (m_ShadowColor.a > 0) pass(m_ShadowOffset, m_OutlineWidth, m_ShadowColor);
    if (m_OutlineWidth > 0) pass(Vec2(0), m_OutlineWidth, m_OutlineColor);
    pass(Vec2(0), 0, std::nullopt);
}

void Text::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("text", m_Text);
    fields("fontSize", m_Style.fontSize);
    fields("lineHeight", m_Style.lineHeight);
    fields("paragraphSpacing", m_Style.paragraphSpacing);
    fields("letterSpacing", m_Style.letterSpacing);
    fields("rich", m_Style.rich);
    fields("align", m_Alignment);
    fields("wrap", m_Wraps);
    fields("overflow", m_Overflow);
    fields("outline", m_OutlineWidth);
    fields("outlineColor", m_OutlineColor);
    fields("shadow", m_ShadowColor);
    fields("shadowOffset", m_ShadowOffset);
}

void Text::ReadMarkup(const Markup& element, const BindContext&) {
    if (!element.children.empty()) element.Fail("a text holds no elements; write rich-text tags in a CDATA section");
    if (!element.text.empty()) m_Text = element.text;
    // A backslash and an n written as two characters become a real line break.
    m_Text = ReplaceAll(m_Text, "\\n", "\n");
}

}  // namespace engine

#include "core/ui/text_spacing_tool.h"

namespace lexivo {

namespace {

// The indices of the characters that take a column: not the tags, which the layout leaves without a code, nor the
// break or the blank at which the line ends.
std::vector<size_t> ColumnsOf(const engine::TextLayout& layout, const engine::TextLayout::Line& line) {
    std::vector<size_t> columns;
    for (size_t i = line.first; i < line.end; ++i) {
        const char32_t code = layout.characters[i].code;
        const bool wrapsHere = code == ' ' && i + 1 == line.end && line.end < layout.characters.size();
        if (code != 0 && code != '\n' && !wrapsHere) columns.push_back(i);
    }
    return columns;
}

}  // namespace

void TextSpacingTool::SetSpacing(float value) {
    if (Change(m_spacing, value)) MarkTextDirty();
}

void TextSpacingTool::ModifyVertices(std::vector<engine::Vertex>& triangles) {
    const Text& text = GetObject().Get<Text>();
    const float letterOffset = m_spacing * text.FontSize() / 100;
    const float alignment = engine::AlignmentFraction(text.GetAlignment()).x;

    for (const engine::TextLayout::Line& line : text.Layout().lines) {
        const std::vector<size_t> columns = ColumnsOf(text.Layout(), line);
        float shift = -alignment * letterOffset * (static_cast<float>(columns.size()) - 1);
        for (const size_t character : columns) {
            const size_t first = character * Text::kVerticesPerCharacter;
            if (first + Text::kVerticesPerCharacter > triangles.size()) return;
            for (auto& vertex : std::span(triangles).subspan(first, Text::kVerticesPerCharacter))
                vertex.position.x += shift;
            shift += letterOffset;
        }
    }
}

}  // namespace lexivo

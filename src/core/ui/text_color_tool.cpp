/*
 * Recolours each vertex by its height between the lowest and highest of the text, so several lines
 * share one gradient.
 */
#include "core/ui/text_color_tool.h"

namespace lexivo {

void TextColorTool::Bind(Fields& fields) {
    fields("topColor", topColor);
    fields("bottomColor", bottomColor);
}

void TextColorTool::ModifyVertices(std::vector<engine::Vertex>& triangles) {
    if (triangles.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(triangles, {}, [](const auto& v) { return v.position.y; });
    const float height = highest.position.y - lowest.position.y;
    for (engine::Vertex& vertex : triangles) {
        // With heights from -10 to 30, a vertex at 20 gets 0.75. A flat text takes the bottom
        // colour.
        const float t = height > 0 ? (vertex.position.y - lowest.position.y) / height : 0;
        vertex.color = engine::Lerp(Color::From(bottomColor), Color::From(topColor), t).ToBytes();
    }
}

}  // namespace lexivo

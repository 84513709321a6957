// Paints a vertical gradient over a whole text, in place of the text's own colours.
#pragma once

#include "core/common.h"

namespace lexivo {

class TextColorTool : public engine::TextEffect {
public:
    engine::Color32 topColor = Color::White().ToBytes();
    engine::Color32 bottomColor = Color::Black().ToBytes();

    void ModifyVertices(std::vector<engine::Vertex>& triangles) override;
    void Bind(Fields& fields) override;
};

}  // namespace lexivo

// Spreads the letters of a text apart after it is laid out, away from the side or the middle to which it is aligned.
// Rich-text tags take no room.
#pragma once

#include "core/common.h"

namespace lexivo {

class TextSpacingTool : public engine::TextEffect {
public:
    // In hundredths of the font size.
    float spacing() const { return m_spacing; }
    void SetSpacing(float value);

    void ModifyVertices(std::vector<engine::Vertex>& triangles) override;
    void Bind(Fields& fields) override { fields("m_spacing", m_spacing); }

private:
    float m_spacing = 0;
};

}  // namespace lexivo

/*
 * Draws a sprite as a single quad centred on the local origin, tinted with the graphic's colour.
 */
#include "engine/ui/sprite_renderer.h"

#include "engine/assets/sprite.h"
#include "engine/scene/fields.h"

namespace engine {

void SpriteRenderer::Bind(Fields& fields) {
    SortedGraphic::Bind(fields);
    fields("sprite", m_Sprite);
    fields("pixelsPerUnit", m_PixelsPerUnit);
}

void SpriteRenderer::OnPopulateMesh(Mesh& mesh) {
    if (!m_Sprite || m_PixelsPerUnit <= 0) return;
    mesh.unitsPerTexel = 1 / m_PixelsPerUnit;
    // A sprite of 200 by 100 at 100 pixels to a unit reaches from (-1, -0.5) to (1, 0.5).
    const Vec2 half = m_Sprite->Size() / m_PixelsPerUnit / 2.0f;
    mesh.AddQuad({-half, half}, GetColor().ToBytes(), m_Sprite->OuterUv());
}

const Texture* SpriteRenderer::MainTexture() const {
    return m_Sprite ? m_Sprite->texture.get() : nullptr;
}

}  // namespace engine

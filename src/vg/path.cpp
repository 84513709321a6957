/*
 * Turns the drawn path into a mesh with the chosen style, colour and sprite. Emptying the path
 * also marks the mesh dirty, so the old picture does not linger.
 */
#include "vg/path.h"

#include "engine/assets/sprite.h"
#include "engine/scene/fields.h"
#include "vg/sh_pipeline.h"

namespace VG {

void Path::ClearPath() {
    Data().vgClearPath();
    Invalidate();
}

void Path::Rewind() {
    Data().rewindPath();
    Invalidate();
}

void Path::Bind(engine::Fields& fields) {
    Graphic::Bind(fields);
    fields("m_Sprite", m_Sprite);
    fields("m_StrokeJoin", m_Style.m_StrokeJoin);
    fields("m_StrokeCap", m_Style.m_StrokeCap);
    fields("m_PaintMode", m_Style.m_PaintMode);
    fields("m_StrokeWidth", m_Style.m_StrokeWidth);
    fields("m_StrokeMiter", m_Style.m_StrokeMiter);
    fields.Copied(m_OverrideSprite);
}

void Path::OnPopulateMesh(engine::Mesh& mesh) {
    SHPath& path = Data();
    // Must come first, because the mesh below is filled from the stroke and its length, which this
    // call works out.
    SHPipeline::vgDrawPath(VGContext::GetInstance(), path, m_Style);

    const engine::SpritePtr& sprite = GetOverrideSprite();
    path.stroke.OnPopulateMesh(mesh, GetColor(), sprite ? sprite->OuterUv() : engine::Rect{}, path.strokeLength);
    // A stroke 28 wide with a sprite 14 high gives 2 units per texel.
    if (sprite) mesh.unitsPerTexel = m_Style.m_StrokeWidth / sprite->Size().y;
}

const engine::Texture* Path::MainTexture() const {
    const engine::SpritePtr& sprite = GetOverrideSprite();
    return sprite ? sprite->texture.get() : nullptr;
}

}  // namespace VG

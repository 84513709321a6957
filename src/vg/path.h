// A graphic that shows a stroked path in its object's local space, with its sprite stretched once along the stroke
// and once across it. The drawing operations do not mark the mesh: start a new picture with ClearPath or Rewind, or
// call Invalidate after adding to one.
//
//     <Path color="coral" m_Sprite="UIRes/Trail/line_0" m_StrokeWidth="28" m_StrokeJoin="Round"/>
#pragma once

#include "engine/assets/asset_types.h"
#include "engine/ui/graphic.h"
#include "vg/path_builder.h"
#include "vg/path_style.h"

namespace VG {

class Path : public engine::Graphic, public PathBuilder {
public:
    const engine::SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(const engine::SpritePtr& sprite) { Reshape(m_Sprite, sprite); }
    // The sprite that is shown: the override while there is one.
    const engine::SpritePtr& GetOverrideSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    void SetOverrideSprite(const engine::SpritePtr& sprite) { Reshape(m_OverrideSprite, sprite); }

    // Both empty the path. Rewind keeps its memory for the next one.
    void ClearPath();
    void Rewind();
    void Invalidate() { MarkMeshDirty(); }

    void Bind(engine::Fields& fields) override;

protected:
    void OnPopulateMesh(engine::Mesh& mesh) override;
    const engine::Texture* MainTexture() const override;

private:
    engine::SpritePtr m_Sprite;
    engine::SpritePtr m_OverrideSprite;
    PathStyle m_Style;
};

}  // namespace VG

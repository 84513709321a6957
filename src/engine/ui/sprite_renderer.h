// Draws a sprite about its object's pivot, whatever the object's rectangle. It takes no presses.
#pragma once

#include "engine/assets/asset_types.h"
#include "engine/ui/graphic.h"

namespace engine {

class SpriteRenderer : public SortedGraphic {
public:
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { Reshape(m_Sprite, sprite); }

    void Bind(Fields& fields) override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    const Texture* MainTexture() const override;

private:
    SpritePtr m_Sprite;
    // The sprite's pixels to one local unit. At 100 the object is measured in world units.
    float m_PixelsPerUnit = 1;
};

}  // namespace engine

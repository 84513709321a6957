// Draws a sprite, or plain colour without one, over its object's rectangle. A sprite with borders is nine-sliced.
#pragma once

#include "engine/assets/asset_types.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageFit {
    Stretch,
    Contain,  // whole and undistorted inside the rectangle
    Cover,    // undistorted, cropped to the rectangle
};

constexpr auto EnumNames(ImageFit) {
    return std::to_array<std::string_view>({"stretch", "contain", "cover"});
}

// The side from which a partly filled image grows. Radial runs clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

constexpr auto EnumNames(FillFrom) {
    return std::to_array<std::string_view>({"left", "right", "bottom", "top", "radial"});
}

class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite) { Reshape(m_Sprite, sprite); }
    // While there is one, it is shown in place of the sprite.
    void SetOverrideSprite(SpritePtr sprite) { Reshape(m_OverrideSprite, sprite); }
    const SpritePtr& ShownSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }

    // 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Reshape(m_FillAmount, Clamp01(amount)); }

    // Gives the object the size of the shown sprite.
    void SetNativeSize();

    void Bind(Fields& fields) override;
    void ReadMarkup(const Markup& element, const BindContext& context) override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    const Texture* MainTexture() const override;

private:
    void AddSlices(Mesh& mesh, const Rect& rect, const Sprite& sprite) const;
    void AddWhole(Mesh& mesh, const Rect& rect, const Rect& uv) const;
    // The part of the quad that lies in the filled part of `whole`.
    void AddFilledPart(Mesh& mesh, const Rect& whole, const Rect& quad, const Rect& uv) const;

    SpritePtr m_Sprite;
    SpritePtr m_OverrideSprite;
    ImageFit m_Fit = ImageFit::Stretch;
    // Which part stays in view when covering, as fractions of the sprite.
    Vec2 m_Focus{0.5f};
    // How far the picture reaches beyond the rectangle, for sprites with a margin for their shadow.
    float m_Outset = 0;
    float m_BorderScale = 1;
    FillFrom m_FillFrom = FillFrom::Left;
    float m_FillAmount = 1;
};

}  // namespace engine

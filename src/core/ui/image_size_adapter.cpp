/*
 * Recomputes the following side whenever the rectangle changes or the component is enabled.
 */
#include "core/ui/image_size_adapter.h"

#include "engine/assets/sprite.h"

namespace lexivo {

void ImageSizeAdapter::OnRectChanged() {
    Object& object = GetObject();
    const SpritePtr& sprite = object.Get<Image>().ShownSprite();
    if (!object.IsActive() || !sprite) return;

    const int given = m_FillWidth ? 0 : 1, following = 1 - given;
    const Vec2 proportions = sprite->Size();
    // Guards the division below.
    if (proportions[given] <= 0) return;
    Vec2 delta = object.SizeDelta();
    // With the height given as 100, a 200 by 80 sprite gets a width of 100 * 200 / 80 = 250.
    delta[following] = std::nearbyint(object.Size()[given] * proportions[following] / proportions[given]);
    object.SetSizeDelta(delta);
}

}  // namespace lexivo

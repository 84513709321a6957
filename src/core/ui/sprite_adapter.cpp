/*
 * Swaps a qualifying image's sprite for a trimmed one at creation.
 */
#include "core/ui/sprite_adapter.h"

#include "engine/assets/sprite.h"

namespace lexivo {

void SpriteAdapter::OnCreate() {
    Image* image = GetObject().TryGet<Image>();
    const engine::Sprite* source = image ? image->GetSprite().get() : nullptr;
    if (!source || !source->name.ends_with(".9") || source->rect.min.x != 0) return;

    // Works on a copy, because other images may share the source sprite.
    engine::Sprite stripped = *source;
    stripped.name += "_extruded";
    stripped.rect = source->rect.Shrunk({1, 1, 1, 1});
    engine::Insets& border = stripped.border;
    // Borders are measured from edges that moved in by one: 12 becomes 11, 0 stays 0.
    for (float* edge : {&border.left, &border.top, &border.right, &border.bottom}) *edge = std::max(*edge - 1, 0.0f);
    image->SetSprite(std::make_shared<engine::Sprite>(std::move(stripped)));
}

}  // namespace lexivo

#include "core/ui/components.h"

#include "core/ui/text_holder.h"
#include "core/ui/text_size_adapter.h"
#include "core/ui/ui_animation_manager.h"
#include "core/ui/ui_depth.h"

namespace lexivo {

void RegisterCoreUiComponents(engine::ComponentRegistry& registry) {
    registry.Add<TextHolder>("TextHolder");
    registry.Add<TextSizeAdapter>("TextSizeAdapter");
    registry.Add<UIAnimationInitState>("UIAnimationInitState");
    registry.Add<UIAnimationListener>("UIAnimationListener");
    registry.Add<UIAnimationManager>("UIAnimationManager");
    registry.Add<UIDepth>("UIDepth");
}

}  // namespace lexivo

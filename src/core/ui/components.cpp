/*
 * Enters the core UI component types in the engine's registry, each under a text name. The single
 * function below does it all, and keeps nothing of its own: the registry passed in holds the
 * result. A new component type of this folder needs both its include and its line here.
 */
#include "core/ui/components.h"

#include "core/ui/animator_event_holder.h"
#include "core/ui/camera_scissor.h"
#include "core/ui/drag_event_syn.h"
#include "core/ui/drag_handler.h"
#include "core/ui/fps_show.h"
#include "core/ui/image_size_adapter.h"
#include "core/ui/mask_progress_bar.h"
#include "core/ui/multi_resolution_adapter.h"
#include "core/ui/pe_destory_timed.h"
#include "core/ui/rect_transform_listener.h"
#include "core/ui/scale_particles.h"
#include "core/ui/scroll_picker.h"
#include "core/ui/simple_switch.h"
#include "core/ui/sprite_adapter.h"
#include "core/ui/text_color_tool.h"
#include "core/ui/text_holder.h"
#include "core/ui/text_size_adapter.h"
#include "core/ui/text_spacing_tool.h"
#include "core/ui/ui_animation_manager.h"
#include "core/ui/ui_depth.h"

namespace lexivo {

// Each name is spelled exactly as its class, unusual spellings included, so renaming a class means
// deciding what happens to its text name too.
void RegisterCoreUiComponents(engine::ComponentRegistry& registry) {
    registry.Add<AnimatorEventHolder>("AnimatorEventHolder");
    registry.Add<CameraScissor>("CameraScissor");
    registry.Add<DragEventSyn>("DragEventSyn");
    registry.Add<DragHandler>("DragHandler");
    registry.Add<FPSShow>("FPSShow");
    registry.Add<ImageSizeAdapter>("ImageSizeAdapter");
    registry.Add<MaskProgressBar>("MaskProgressBar");
    registry.Add<MultiResolutionAdapter>("MultiResolutionAdapter");
    // The base of the adapter above, registered as well because it works alone, on an object's
    // scale.
    registry.Add<MultiResolutionAdapter3D>("MultiResolutionAdapter3D");
    registry.Add<PEDestoryTimed>("PEDestoryTimed");
    registry.Add<RectTransformListener>("RectTransformListener");
    registry.Add<ScaleParticles>("ScaleParticles");
    registry.Add<ScrollPicker>("ScrollPicker");
    registry.Add<SimpleSwitch>("SimpleSwitch");
    registry.Add<SpriteAdapter>("SpriteAdapter");
    registry.Add<TextColorTool>("TextColorTool");
    registry.Add<TextHolder>("TextHolder");
    registry.Add<TextSizeAdapter>("TextSizeAdapter");
    registry.Add<TextSpacingTool>("TextSpacingTool");
    // KeyFrameAnimation also adds this one from code, to targets that lack it.
    registry.Add<UIAnimationInitState>("UIAnimationInitState");
    registry.Add<UIAnimationListener>("UIAnimationListener");
    registry.Add<UIAnimationManager>("UIAnimationManager");
    registry.Add<UIDepth>("UIDepth");
}

}  // namespace lexivo

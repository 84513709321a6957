/*
 * Enters the engine's widget classes in a registry under the names that templates use. Each line
 * serves both lookups of the registry, so a class listed here can be made by name with Make and
 * from an existing component with MakeLike.
 */
#include "engine/scene/component_registry.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_renderer.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Animator>("Animator");
    registry.Add<AudioSource>("AudioSource");
    registry.Add<Button>("Button");
    registry.Add<Camera>("Camera");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasScaler>("CanvasScaler");
    registry.Add<Clip>("Clip");
    registry.Add<Column>("Column");
    registry.Add<Dropdown>("Dropdown");
    registry.Add<FillWindow>("FillWindow");
    registry.Add<FitContent>("FitContent");
    registry.Add<Grid>("Grid");
    registry.Add<HitArea>("HitArea");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<LayoutElement>("LayoutElement");
    // The one name here that differs from its class: Make finds this class as "Particles", and
    // "ParticleSystem" is not a name this function adds.
    registry.Add<ParticleSystem>("Particles");
    registry.Add<Row>("Row");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<Text>("Text");
}

}  // namespace engine

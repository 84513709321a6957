// What nearly every screen needs of the engine.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/template.h"
#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

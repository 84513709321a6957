// The engine's everyday names, for use without their namespace throughout the game.
#pragma once

#include "engine/prelude.h"

namespace lexivo {

using engine::Animator;
using engine::Callback;
using engine::Color;
using engine::Component;
using engine::DateTime;
using engine::Fields;
using engine::Image;
using engine::Instantiate;
using engine::Job;
using engine::Listeners;
using engine::Methods;
using engine::NextFrame;
using engine::Object;
using engine::ParticleSystem;
using engine::Rect;
using engine::Ref;
using engine::Routine;
using engine::Seconds;
using engine::SpritePtr;
using engine::TemplatePtr;
using engine::Text;
using engine::TextAssetPtr;
using engine::TimeSpan;
using engine::Vec2;
namespace log = engine::log;

}  // namespace lexivo

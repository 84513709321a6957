// Makes the object tree that expanded markup describes.
#pragma once

#include <memory>

#include "engine/assets/markup.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"

namespace engine {

class Resources;

// Throws MarkupError for an unknown class, attribute, path or resource.
std::unique_ptr<Object> BuildObject(const Markup& root, const ComponentRegistry& registry, Resources& resources);

}  // namespace engine

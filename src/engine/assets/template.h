// An object tree read from an XML file, from which copies are made for the scene. The tree itself is never live:
// none of its life-cycle hooks run. Code may change it, and later copies show the change.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_types.h"
#include "engine/scene/object.h"

namespace engine {

class Template {
public:
    Template(std::shared_ptr<Resources> resources, std::string path);

    const std::string& Path() const { return m_Path; }
    // Built on first use. Throws MarkupError when the file is faulty.
    Object& Root();

private:
    std::shared_ptr<Resources> m_Resources;
    std::string m_Path;
    std::unique_ptr<Object> m_Root;
};

// Runs on a fresh copy before any of its components is created.
using PrepareCopy = std::function<void(Object& copy)>;

// Adds a copy under `parent`, named after the original plus "(Clone)". It takes over the components' bound fields,
// with references into the original tree redirected to the copy.
Object& Instantiate(const Object& original, Object& parent, const PrepareCopy& prepare = {});
// Throws when there is no template.
Object& Instantiate(const TemplatePtr& original, Object& parent, const PrepareCopy& prepare = {});

}  // namespace engine

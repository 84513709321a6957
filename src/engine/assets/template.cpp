/*
 * Builds a template's object tree on first use and copies such trees into the scene. Copying takes
 * two passes: the first makes the objects and their components and records which copy stands for
 * which original, and the second carries the field values over.
 */
#include "engine/assets/template.h"

#include "engine/assets/markup_expander.h"
#include "engine/assets/object_builder.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace engine {

Template::Template(std::shared_ptr<Resources> resources, std::string path)
    : m_Resources(std::move(resources)), m_Path(std::move(path)) {}

Object& Template::Root() {
    if (!m_Root) {
        Markup markup = ExpandTemplate(*m_Resources, m_Path);
        // A root without a name is called after the last step of its path: "ui/dialog" becomes
        // "dialog".
        if (!markup.Find("name")) markup.Set("name", m_Path.substr(m_Path.rfind('/') + 1));
        m_Root = BuildObject(markup, Engine::Current().Components(), *m_Resources);
    }
    return *m_Root;
}

Object& Instantiate(const Object& original, Object& parent, const PrepareCopy& prepare) {
    const ComponentRegistry& registry = Engine::Current().Components();
    CopyMap copies;
    std::vector<std::pair<Component*, Component*>> components;
    auto copy = original.CopyTree([&](const Object& from, Object& to) {
        copies[&from] = &to;
        for (const auto& component : from.Components()) {
            // A class that templates cannot name holds only run-time state, which a copy starts without.
            auto fresh = registry.MakeLike(*component);
            if (!fresh) continue;
            Component& added = to.AddComponent(std::move(fresh));
            added.SetEnabled(component->IsEnabled());
            copies[component.get()] = &added;
            components.emplace_back(component.get(), &added);
        }
    });
    // This waits until the tree is complete, because a field may refer to an object or component
    // that is copied later than its own. Both sides bind their fields in the same way, and the map
    // turns references to originals into references to copies.
    for (const auto& [from, to] : components) {
        Fields source, target;
        from->Bind(source);
        to->Bind(target);
        target.CopyFrom(source, copies);
    }
    copy->SetName(original.Name() + "(Clone)");
    // The fields are already filled, so what this changes is not overwritten by the copying. The
    // copy joins its parent only afterwards.
    if (prepare) prepare(*copy);
    return parent.AddChild(std::move(copy));
}

Object& Instantiate(const TemplatePtr& original, Object& parent, const PrepareCopy& prepare) {
    if (!original) throw std::logic_error("There is no template to copy under " + parent.Path());
    return Instantiate(original->Root(), parent, prepare);
}

}  // namespace engine

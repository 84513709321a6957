/*
 * Turns an expanded markup tree into objects and components in two passes. The first walks the
 * elements from the root down, makes an object or a component of each, and queues the components
 * together with their markup. The second fills the components' fields from the queued attributes,
 * once the whole tree exists. One Builder serves one tree, since its root and its queue are not
 * reset after a build.
 */
#include "engine/assets/object_builder.h"

#include "engine/assets/markup_expander.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// These are the names that ReadAttributes reads. ReadShorthandComponent hands any other attribute
// to the component, so a new object attribute has to be added in both places, or the component is
// offered it too.
constexpr auto kObjectAttributes =
    std::to_array<std::string_view>({"name", "tag", "active", "layer", "opacity", "input", "anchor", "pivot", "pos",
                                     "size", "margin", "scale", "rotation"});

// Each value holds the minimum and the maximum anchor as fractions of the parent, with y growing
// upwards. Where the two differ on an axis, the object stretches along it: "fill-top" runs from x
// = 0 to x = 1 and stays at y = 1.
const std::map<std::string_view, Rect> kAnchors = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
};

// A known name wins. Otherwise two numbers give one point for both corners, and four give the
// minimum x and y, then the maximum x and y; any other count throws.
Rect ParseAnchors(std::string_view text) {
    if (const auto named = kAnchors.find(text); named != kAnchors.end()) return named->second;
    const std::vector<float> n = ParseNumbers(text);
    if (n.size() == 2) return {{n[0], n[1]}, {n[0], n[1]}};
    if (n.size() == 4) return {{n[0], n[1]}, {n[2], n[3]}};
    throw std::runtime_error(fmt::format("\"{}\" is not an anchor", text));
}

// A margin places the edges of the axes that stretch, and leaves the other axis to "pos" and "size".
void ApplyMargin(Object& object, const Insets& margin) {
    // Starting from the present offsets keeps what "pos" and "size" gave an axis that does not
    // stretch. With "fill-top", a left margin of 10 and a right one of 20 give min.x = 10 and
    // max.x = -20, while top and bottom have no effect.
    Vec2 min = object.OffsetMin(), max = object.OffsetMax();
    if (object.AnchorMin().x != object.AnchorMax().x) min.x = margin.left, max.x = -margin.right;
    if (object.AnchorMin().y != object.AnchorMax().y) min.y = margin.bottom, max.y = -margin.top;
    object.SetOffsets(min, max);
}

class Builder {
public:
    Builder(const ComponentRegistry& registry, Resources& resources) : m_Registry(registry), m_Resources(resources) {}

    std::unique_ptr<Object> Build(const Markup& element) {
        if (IsComponentElement(element)) element.Fail("<" + element.name + "> needs an object around it");
        auto root = std::make_unique<Object>(element.name);
        // Attribute parsing is already given the root, so this has to be set before the walk
        // begins.
        m_Root = root.get();
        ReadObject(element, *root);
        // Fields are bound last, since they may point anywhere in the tree.
        for (const auto& [markup, component] : m_Unbound) BindComponent(markup, *component);
        return root;
    }

private:
    // The object's own attributes come before its children, because a child without a "layer"
    // takes over its parent's.
    void ReadObject(const Markup& element, Object& object) {
        element.Blame([&] { ReadAttributes(element, object); });
        ReadShorthandComponent(element, object);
        for (const Markup& child : element.children) {
            if (IsComponentElement(child)) {
                AddComponent(child, object);
            } else {
                ReadObject(child, object.AddChild(child.name));
            }
        }
    }

    void ReadAttributes(const Markup& element, Object& object) {
        // The type of the default decides how the text is parsed, and an absent attribute gives
        // the default back.
        const auto read = [&]<class T>(std::string_view name, T value) {
            if (const std::string* text = element.Find(name)) ParseField(value, *text, {object, *m_Root, m_Resources});
            return value;
        };
        object.SetName(read("name", object.Name()));
        object.SetTag(read("tag", object.Tag()));
        object.SetActive(read("active", true));
        object.SetLayer(read("layer", object.Parent() ? object.Parent()->Layer() : 0));
        object.SetOpacity(read("opacity", 1.0f));
        object.SetTakesInput(read("input", true));
        const Rect anchors = ParseAnchors(read("anchor", std::string("center")));
        object.SetAnchors(anchors.min, anchors.max);
        object.SetPivot(read("pivot", Vec2(0.5f)));
        object.SetAnchoredPosition(read("pos", Vec2(0)));
        object.SetSizeDelta(read("size", Vec2(0)));
        // This has to follow the anchors, which tell which axes stretch, and "pos" and "size",
        // whose offsets it replaces on those axes.
        if (element.Find("margin")) ApplyMargin(object, read("margin", Insets()));
        object.SetScale(read("scale", Vec2(1)));
        object.SetRotation(read("rotation", 0.0f));
    }

    // <image .../> is short for an object with an <Image>, which gets the attributes that are not the object's.
    void ReadShorthandComponent(const Markup& element, Object& object) {
        // The element's children are left out of this copy, since ReadObject visits them itself.
        // An "image" with the attributes "pos" and "sprite" keeps "pos" for the object and passes
        // "sprite" to a component named "Image".
        Markup component{.name = element.name, .text = element.text, .file = element.file, .line = element.line};
        for (const Markup::Attribute& attribute : element.attributes) {
            if (std::ranges::count(kObjectAttributes, attribute.name) == 0) component.attributes.push_back(attribute);
        }
        // A plain "object" has no component to take what is left over, so a stray attribute or
        // text is reported instead of being lost.
        if (element.name != "object") {
            component.name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(component.name[0])));
            AddComponent(std::move(component), object);
        } else if (!component.attributes.empty()) {
            element.Fail("an object has no attribute \"" + component.attributes.front().name + "\"");
        } else if (!component.text.empty()) {
            element.Fail("an object holds no text");
        }
    }

    void AddComponent(Markup element, Object& object) {
        auto component = m_Registry.Make(element.name);
        if (!component) element.Fail("unknown component class \"" + element.name + "\"");
        // The tree owns the component, and the queue only points to it. The markup is moved in, so
        // the queue does not depend on the caller's element.
        m_Unbound.emplace_back(std::move(element), &object.AddComponent(std::move(component)));
    }

    void BindComponent(const Markup& element, Component& component) {
        const BindContext context{component.GetObject(), *m_Root, m_Resources};
        bool enabled = true;
        Fields fields;
        // This one is not a field of the class: it is collected in the local variable and applied
        // after everything else has been read.
        fields("enabled", enabled);
        component.Bind(fields);
        element.Blame([&] {
            for (const auto& [name, value] : element.attributes) {
                if (!fields.Set(name, value, context)) element.Fail(element.name + " has no field \"" + name + "\"");
            }
            // Runs after the attributes, so that the component finds its fields already set.
            component.ReadMarkup(element, context);
        });
        component.SetEnabled(enabled);
    }

    const ComponentRegistry& m_Registry;
    Resources& m_Resources;
    Object* m_Root = nullptr;
    std::vector<std::pair<Markup, Component*>> m_Unbound;
};

}  // namespace

std::unique_ptr<Object> BuildObject(const Markup& root, const ComponentRegistry& registry, Resources& resources) {
    return Builder(registry, resources).Build(root);
}

}  // namespace engine

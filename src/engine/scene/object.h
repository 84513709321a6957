// A node of the scene or of a template: a name, a rectangle, components and children. A parent owns its children,
// an object its components. Hold one across calls through Ref<Object>.
//
// The rectangle hangs in its parent's by two anchors, given as fractions of the parent. Where they coincide the
// object has a fixed size; where they differ it stretches with the parent and the size delta is what it has beyond
// the span between them. The pivot is the origin of the object's local space, and the anchored position its
// distance from the anchors.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Scene;

class Object final : public Referable {
public:
    explicit Object(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    // As in "/Canvas/Layers/Home".
    std::string Path() const;
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    // The drawing layer, which a Camera can claim. Not inherited by children.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { Change(m_Layer, layer); }
    // Multiplies the opacity of everything in the subtree.
    float Opacity() const { return m_Opacity; }
    void SetOpacity(float opacity) { Change(m_Opacity, opacity); }
    // When false, presses pass through the whole subtree.
    bool TakesInput() const { return m_TakesInput; }
    void SetTakesInput(bool takesInput) { m_TakesInput = takesInput; }

    // Active means: in the scene, with its own flag and those of all its ancestors set.
    bool IsActive() const { return m_Active; }
    bool IsActiveSelf() const { return m_ActiveSelf; }
    void SetActive(bool active);

    // Destroy waits for the end of the frame. DestroyNow takes the object out of the tree and nulls its handles at
    // once, but the memory lasts for the frame, so a handler may destroy its own object.
    void Destroy();
    void DestroyNow();

    // Tree.

    // The parent of a top-level object is the scene's unnamed root.
    Object* Parent() const { return m_Parent; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Object& Child(int index) const { return *m_Children.at(index); }
    // A snapshot, which stays valid for the frame while the tree is changed.
    std::vector<Object*> Children() const;
    bool IsWithin(const Object& ancestor) const;

    Object& AddChild(std::string name) { return AddChild(std::make_unique<Object>(std::move(name))); }
    Object& AddChild(std::unique_ptr<Object> child);
    // Keeps the anchored position and the size delta, not the place on the screen.
    void SetParent(Object& parent);
    // Later siblings are drawn in front of earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront();

    // By a path of child names joined by "/", in which ".." is the parent. Find throws when there is none.
    Object* TryFind(std::string_view path);
    Object& Find(std::string_view path);
    // The first object of that name, depth first, beginning with this one. Descendant throws when there is none.
    Object* TryDescendant(std::string_view name);
    Object& Descendant(std::string_view name);

    // Visits this object and all below it, active or not, each before its children. The visitor must not
    // rearrange the tree.
    template <class Visitor>
    void ForEachInTree(Visitor&& visit) {
        visit(*this);
        for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->ForEachInTree(visit);
    }

    // Components.

    template <class T>
    T* TryGet() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>()) return *found;
        ThrowMissingComponent(typeid(T));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        CollectInto(all);
        return all;
    }
    // On this object and all below it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAllInTree() {
        std::vector<T*> all;
        ForEachInTree([&all](const Object& object) { object.CollectInto(all); });
        return all;
    }
    // On this object or the nearest ancestor that has one.
    template <class T>
    T* TryGetInParents() const {
        T* found = TryGet<T>();
        return found || !m_Parent ? found : m_Parent->TryGetInParents<T>();
    }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

    // Calls the exposed method of that name on each component that has one; false when none has.
    bool Call(std::string_view method, const std::string& text = {});

    // Rectangle, in the parent's units.

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { Change(m_Pivot, pivot); }
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(m_AnchoredPosition, position); }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    // The lower left and the upper right corner, each relative to its anchor.
    Vec2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    // The pivot in the parent's local space.
    Vec2 LocalPosition() const { return AnchorPoint() + m_AnchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    // Shifts the object on top of its position, which it leaves alone: an animator shakes what code or a layout places.
    Vec2 Displacement() const { return m_Displacement; }
    void SetDisplacement(Vec2 displacement) { Change(m_Displacement, displacement); }
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { Change(m_Scale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    // Degrees, counter-clockwise.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { Change(m_Rotation, degrees); }
    // The rectangle in the object's own space.
    Rect LocalRect() const { return Rect::FromSize(-m_Size * m_Pivot, m_Size); }

    // World space has its origin at the centre of the window; Screen converts it to pixels.

    Affine LocalToParent() const { return Affine::From(LocalPosition() + m_Displacement, m_Rotation, m_Scale); }
    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Map(localPoint); }
    Vec2 FromWorld(Vec2 worldPoint) const { return LocalToWorld().Inverse().Map(worldPoint); }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    // The upright box around this object's rectangle in another object's local space.
    Rect RectIn(const Object& space) const;

    // Lays out the subtree now. It happens by itself at the end of every frame that changed something.
    void RebuildLayout();
    void MarkChanged() const;

    // A copy of the subtree outside any tree, for templates. `copyComponents` gives each copied object its components.
    std::unique_ptr<Object> CopyTree(const std::function<void(const Object& from, Object& to)>& copyComponents) const;

private:
    friend class Scene;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }
    template <class T>
    void CollectInto(std::vector<T*>& all) const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void UpdateSize();
    void UpdateActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    std::unique_ptr<Object> Detach();
    void RemoveComponent(Component& component);

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    float m_Opacity = 1;
    bool m_TakesInput = true;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Dying = false;

    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchoredPosition{0};
    Vec2 m_Displacement{0};
    Vec2 m_SizeDelta{0};
    Vec2 m_Size{0};
    Vec2 m_Scale{1};
    float m_Rotation = 0;

    Object* m_Parent = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<Object>> m_Children;
};

// A class's name as written in the source, for messages.
std::string ClassName(const std::type_info& type);

}  // namespace engine

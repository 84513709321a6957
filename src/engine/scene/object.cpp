// The tree, the components and the life cycle of an object. Its rectangle is in object_rect.cpp.
#include "engine/scene/object.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/base/errors.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace engine {

// The demangler allocates with malloc, hence std::free as the deleter. It returns null on failure,
// and the raw type name then stands in.
std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

// The scene's root has an empty name, which is where the leading slash comes from. In a tree
// outside the scene the path begins with the topmost object's own name.
std::string Object::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

// An inactive object leaves the scene's revision alone, so changing it causes no layout pass.
void Object::MarkChanged() const {
    if (m_Active) GetScene().MarkChanged();
}

void Object::SetActive(bool active) {
    if (m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    UpdateActivity();
}

// The flags of the whole subtree are settled before any hook runs, so that every hook sees a consistent tree.
void Object::UpdateActivity() {
    std::vector<Component*> affected;
    // Marked on both sides because MarkChanged counts only while the object is active: this call
    // reports a deactivation, the one after the propagation an activation.
    MarkChanged();
    PropagateActivity(affected);
    MarkChanged();
    for (Component* component : affected) component->SyncLifeCycle();
}

// Works downwards, since each object reads its parent's settled flag. It stops where the flag
// stays the same, because the objects below depend on the ones above only through it. Components
// are merely collected here; the caller syncs them afterwards.
void Object::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = m_ActiveSelf && !m_Dying && m_Parent && m_Parent->m_Active;
    if (m_Active == active) return;
    m_Active = active;
    for (const auto& component : m_Components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : m_Children) child->PropagateActivity(affected);
}

void Object::Destroy() {
    GetScene().DestroyAtEndOfFrame(*this);
}

void Object::DestroyNow() {
    // The exchange turns a repeated call, say from a hook of this same object, into a no-op.
    // Setting m_Dying first also makes UpdateActivity switch the subtree off. The root has no
    // parent and so is never destroyed this way.
    if (!IsAlive() || !m_Parent || std::exchange(m_Dying, true)) return;
    UpdateActivity();
    for (Component* component : GetAllInTree<Component>()) component->Finish();
    // Handles expire only after the Finish calls above, so components of the subtree can still
    // reach each other through them until then.
    ForEachInTree([](Object& object) {
        for (const auto& component : object.m_Components) component->Expire();
        object.Expire();
    });
    GetScene().KeepUntilEndOfFrame(Detach());
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children(m_Children.size());
    std::ranges::transform(m_Children, children.begin(), &std::unique_ptr<Object>::get);
    return children;
}

// An object counts as within itself, which SetParent relies on to refuse a move under the object
// itself.
bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& added = *m_Children.emplace_back(std::move(child));
    // Both updates below read m_Parent, so it is set first. The size precedes the activity so that
    // components woken by the latter find the rectangle already fitted to the new parent.
    added.m_Parent = this;
    added.UpdateSize();
    added.UpdateActivity();
    return added;
}

// Needs a parent. The activity flags keep their old values: SetParent leaves it to AddChild to
// compare them with the new parent, so a move between two active parents wakes or stops no
// component.
std::unique_ptr<Object> Object::Detach() {
    const auto place = m_Parent->m_Children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    m_Parent->m_Children.erase(place);
    m_Parent = nullptr;
    return self;
}

void Object::SetParent(Object& parent) {
    if (!m_Parent || parent.IsWithin(*this)) throw std::logic_error("Cannot move " + Path() + " to " + parent.Path());
    parent.AddChild(Detach());
}

int Object::SiblingIndex() const {
    if (!m_Parent) return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    const auto first = m_Parent->m_Children.begin();
    const auto from = first + SiblingIndex();
    // The parent has at least this child, so the upper bound is never negative. An index of -1
    // means the first place, one past the end the last.
    const auto to = first + std::clamp(index, 0, m_Parent->ChildCount() - 1);
    if (from == to) return;
    // Only the stretch between the two places shifts. With A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    MarkChanged();
}

void Object::MoveToFront() {
    if (m_Parent) SetSiblingIndex(m_Parent->ChildCount() - 1);
}

Object* Object::TryFind(std::string_view path) {
    Object* found = this;
    while (found && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The last step has no slash after it, so the length is capped to what remains. Empty
        // steps and "." stay where they are; a leading slash therefore does not lead to the root,
        // and an empty path finds this object.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            found = found->m_Parent;
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(found->m_Children, step, &Object::m_Name);
            found = child == found->m_Children.end() ? nullptr : child->get();
        }
    }
    return found;
}

Object& Object::Find(std::string_view path) {
    if (Object* found = TryFind(path)) return *found;
    throw std::runtime_error(fmt::format("{} has nothing at \"{}\"", Path(), path));
}

Object* Object::TryDescendant(std::string_view name) {
    if (m_Name == name) return this;
    for (const auto& child : m_Children) {
        if (Object* found = child->TryDescendant(name)) return found;
    }
    return nullptr;
}

Object& Object::Descendant(std::string_view name) {
    if (Object* found = TryDescendant(name)) return *found;
    throw std::runtime_error(fmt::format("{} holds no \"{}\"", Path(), name));
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *m_Components.emplace_back(std::move(component));
    added.m_Object = this;
    MarkChanged();
    added.SyncLifeCycle();
    return added;
}

void Object::RemoveComponent(Component& component) {
    component.Finish();
    component.Expire();
    // Looked up only after Finish, because any change to m_Components in the meantime would
    // invalidate the position. The scene takes over the memory before the emptied slot is erased.
    const auto place = std::ranges::find(m_Components, &component, &std::unique_ptr<Component>::get);
    GetScene().KeepUntilEndOfFrame(std::move(*place));
    m_Components.erase(place);
    MarkChanged();
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + ClassName(type));
}

bool Object::Call(std::string_view method, const std::string& text) {
    bool called = false;
    // Walks a snapshot, since a called method may add or remove components. The pointers hold
    // because removed components keep their memory until the end of the frame.
    for (Component* component : GetAll<Component>()) {
        // An earlier method may have destroyed this component.
        if (!component->IsAlive()) continue;
        Methods methods(method);
        component->Expose(methods);
        if (!methods.Found()) continue;
        called = true;
        Guard(component, [&] { methods.Found()(text); });
    }
    return called;
}

// Activity and displacement are not copied. The copy has no parent yet, so its size is just its
// size delta until AddChild fits it. Under a 200 by 100 parent, a child stretched over all of it
// with a delta of -20 first measures -20 by -20, then 180 by 80.
std::unique_ptr<Object> Object::CopyTree(const std::function<void(const Object&, Object&)>& copyComponents) const {
    auto copy = std::make_unique<Object>(m_Name);
    copy->m_Tag = m_Tag;
    copy->m_Layer = m_Layer;
    copy->m_Opacity = m_Opacity;
    copy->m_TakesInput = m_TakesInput;
    copy->m_ActiveSelf = m_ActiveSelf;
    copy->m_Pivot = m_Pivot;
    copy->m_AnchoredPosition = m_AnchoredPosition;
    copy->m_Scale = m_Scale;
    copy->m_Rotation = m_Rotation;
    copy->SetAnchors(m_AnchorMin, m_AnchorMax);
    copy->SetSizeDelta(m_SizeDelta);
    copyComponents(*this, *copy);
    for (const auto& child : m_Children) copy->AddChild(child->CopyTree(copyComponents));
    return copy;
}

}  // namespace engine

// An object's rectangle, its transforms and its layout.
#include "engine/base/errors.h"
#include "engine/scene/object.h"

namespace engine {

Vec2 Object::AnchorSpan() const {
    return m_Parent ? m_Parent->m_Size * (m_AnchorMax - m_AnchorMin) : Vec2(0);
}

// The pivot picks a point between the anchors. In a parent 400 wide with a centred pivot, anchors
// 0 and 1 and a pivot of 0.25 give x = -100.
Vec2 Object::AnchorPoint() const {
    return m_Parent ? m_Parent->LocalRect().At(m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot) : Vec2(0);
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    Change(m_AnchorMin, min);
    Change(m_AnchorMax, max);
    UpdateSize();
}

void Object::SetSizeDelta(Vec2 delta) {
    // Set without Change, because UpdateSize reports the change if the size comes out different.
    m_SizeDelta = delta;
    UpdateSize();
}

void Object::SetOffsets(Vec2 min, Vec2 max) {
    // The inverse of OffsetMin and OffsetMax: offsets -10 and 30 with pivot 0.5 give position 10
    // and delta 40, and 10 - 40 * 0.5 is -10 again.
    SetAnchoredPosition(min + (max - min) * m_Pivot);
    SetSizeDelta(max - min);
}

// The loops here and below count by index, because a hook may add components and children.
void Object::UpdateSize() {
    const Vec2 size = AnchorSpan() + m_SizeDelta;
    // Children depend on this object only through its size, so an unchanged one ends the descent.
    if (size == m_Size) return;
    m_Size = size;
    MarkChanged();
    // Children come first, so OnRectChanged finds the sizes below already updated.
    for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->UpdateSize();
    for (size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        if (component.m_Created) Guard(&component, [&component] { component.OnRectChanged(); });
    }
}

Affine Object::LocalToWorld() const {
    return m_Parent ? m_Parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

void Object::SetWorldPosition(Vec2 position) {
    SetLocalPosition(m_Parent ? m_Parent->FromWorld(position) : position);
}

Rect Object::RectIn(const Object& space) const {
    // Staying below a common ancestor keeps the result exact, and right while that ancestor is scaled to nothing.
    Affine spaceToCommon;
    const Object* common = &space;
    // Climbs from `space` to the nearest object that also contains this one. If the two share no
    // tree, `common` ends as null and both chains run to their tops.
    for (; common && !IsWithin(*common); common = common->m_Parent)
        spaceToCommon = common->LocalToParent() * spaceToCommon;
    Affine toCommon;
    for (const Object* step = this; step != common; step = step->m_Parent) toCommon = step->LocalToParent() * toCommon;
    return (spaceToCommon.Inverse() * toCommon).MapBounds(LocalRect());
}

void Object::RebuildLayout() {
    const auto run = [this](LayoutPhase phase) {
        for (size_t i = 0; i < m_Components.size(); ++i) {
            if (m_Components[i]->m_Enabled) m_Components[i]->OnLayout(phase);
        }
    };
    // Constrain runs from parents to children, the other two phases from children to parents, so a
    // component measures after the objects below it are laid out.
    run(LayoutPhase::Constrain);
    for (size_t i = 0; i < m_Children.size(); ++i) {
        if (m_Children[i]->m_ActiveSelf) m_Children[i]->RebuildLayout();
    }
    run(LayoutPhase::Measure);
    run(LayoutPhase::Arrange);
}

}  // namespace engine

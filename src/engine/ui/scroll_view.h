// Moves a content object within a viewport by dragging and by the mouse wheel, with inertia and springy ends. It
// does not clip: put a Clip on the viewport, and a HitArea for drags that start between the items.
#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace engine {

class ScrollView : public Component, public DragTarget, public WheelTarget {
public:
    // With the normalised position, once in every frame in which the content has moved.
    Listeners<Vec2> onValueChanged;

    Object& Content() const { return *m_Content; }
    // The view's own object, unless the template names another.
    Object& Viewport() const;

    void SetHorizontal(bool scrolls) { m_Horizontal = scrolls; }
    void SetVertical(bool scrolls) { m_Vertical = scrolls; }

    // 0 when the content's left or bottom edge meets the viewport's, 1 when the right or top edges meet; 0 also for
    // a content that fits. Setting one stops the movement.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    // Of the content, in its parent's units a second.
    Vec2 Velocity() const { return m_Velocity; }
    void StopMovement();

    void OnTouched() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    void Bind(Fields& fields) override;
    void ReadMarkup(const Markup& element, const BindContext& context) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    // The anchored positions of the content between which it shows no gap.
    Rect Range() const;
    void SetNormalizedPosition(int axis, float position);
    // Follows the content's speed under the finger, since the last frame.
    void MeasureDragSpeed();
    void Coast();

    Ref<Object> m_Content;
    Ref<Object> m_Viewport;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Elastic = true;
    bool m_Inertia = true;

    bool m_Dragging = false;
    Vec2 m_GrabPoint{0};
    Vec2 m_GrabPosition{0};
    Vec2 m_LastPosition{0};
    Vec2 m_Velocity{0};
    // What the wheel has asked for and the content has yet to travel.
    Vec2 m_WheelDistance{0};
};

}  // namespace engine

// Routes the pointer and the keyboard to the scene.
//
// The topmost graphic under the pointer takes a press, and hands it to the nearest PressTarget on or above its
// object. Past a small threshold the press becomes a drag for the nearest DragTarget, and the click is off.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/visible_graphics.h"

namespace engine {

class Component;

// In screen points; Screen::ToLocal converts them.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    // Since the previous event of this drag.
    Vec2 delta{0};
};

// The interfaces below are for components to add to their bases.

class PressTarget {
public:
    virtual void OnPressChanged(bool /*held*/) {}
    virtual void OnTap() = 0;

protected:
    ~PressTarget() = default;
};

class DragTarget {
public:
    // True makes the press itself begin the drag, for what must answer the very first touch.
    virtual bool BeginsOnPress() const { return false; }
    // A press has landed, which may yet turn out to be a tap.
    virtual void OnTouched() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    // A long move arrives as several short steps, so a fast swipe skips nothing.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragTarget() = default;
};

class WheelTarget {
public:
    // Notches of the mouse wheel, positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelTarget() = default;
};

class KeyboardTarget {
public:
    // Typed text, in which "\b" is the backspace key and "\n" the return key.
    virtual void OnTyped(const std::string& text) = 0;
    virtual void OnFocusChanged(bool focused) = 0;

protected:
    ~KeyboardTarget() = default;
};

struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Back, Text };

    Kind kind;
    Vec2 position{0};
    float notches = 0;
    std::string text;
};

class Input {
public:
    // It takes effect in the next frame.
    void Queue(InputEvent event) { m_Queue.push_back(std::move(event)); }
    void Dispatch();

    // True throughout the frame in which the back key was let go, unless something has taken it for itself.
    bool BackReleased() const { return m_BackReleased; }
    void TakeBackKey() { m_BackReleased = false; }

    // The pixels that a press must travel to become a drag.
    static float DragThreshold();

    // `target` is a KeyboardTarget, or null.
    void SetFocus(Component* target);
    bool HasFocus() const;

    // The object whose graphic takes a press at the screen point, and the component that would get the tap.
    Object* ObjectAt(Vec2 screenPoint);
    Component* PressTargetAt(Vec2 screenPoint);

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void BeginDrag();
    void LetGoOfPressed();

    VisibleGraphics m_Graphics;
    std::vector<InputEvent> m_Queue;
    bool m_BackReleased = false;

    bool m_Down = false;
    bool m_Dragging = false;
    PointerEvent m_Pointer;
    Ref<Component> m_Pressed;
    Ref<Component> m_Dragged;
    Ref<Component> m_Focused;
};

}  // namespace engine

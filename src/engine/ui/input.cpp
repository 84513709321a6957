/*
 * Turns queued events into calls on components, once per Dispatch. Press picks the press, drag and
 * keyboard receivers from the object that was hit, and they stay chosen until the next press. Move
 * may turn the press into a drag, which takes the press away from its target; Release then ends
 * the drag or sends the tap. Receivers are held as Refs and looked up again at each call, as a
 * handler may change the scene.
 */
#include "engine/ui/input.h"

#include "engine/base/errors.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/services.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// In canvas units.
constexpr float kDragThreshold = 16;
constexpr float kLongestDragStep = 20;

template <class Target>
Component* Nearest(Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            // The cast goes sideways, from the component to an interface that its class also
            // inherits. On one object the first match wins, and disabled components are passed
            // over.
            if (component->IsEnabled() && dynamic_cast<Target*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

template <class Target, class... Parameters, class... Args>
void Send(const Ref<Component>& receiver, void (Target::*handler)(Parameters...), const Args&... args) {
    if (Component* component = receiver.Get())
        Guard(component, [&] { (dynamic_cast<Target&>(*component).*handler)(args...); });
}

}  // namespace

float Input::DragThreshold() {
    return kDragThreshold * GetScreen().Scale();
}

void Input::Dispatch() {
    m_BackReleased = false;
    // The queue is emptied first, so an event that a handler queues waits for the next Dispatch
    // and cannot disturb this loop.
    for (const InputEvent& event : std::exchange(m_Queue, {})) {
        switch (event.kind) {
            case InputEvent::Kind::Press: Press(event.position); break;
            case InputEvent::Kind::Move: Move(event.position); break;
            case InputEvent::Kind::Release: Release(event.position); break;
            case InputEvent::Kind::Wheel:
                Send(Nearest<WheelTarget>(ObjectAt(event.position)), &WheelTarget::OnWheel, event.notches);
                break;
            case InputEvent::Kind::Back: m_BackReleased = true; break;
            case InputEvent::Kind::Text:
                if (HasFocus()) Send(m_Focused, &KeyboardTarget::OnTyped, event.text);
                break;
        }
    }
}

void Input::SetFocus(Component* target) {
    if (m_Focused == target) return;
    // The new focus is stored before either handler runs, and the old target hears of its loss
    // before the new one hears of its gain.
    Send(std::exchange(m_Focused, target), &KeyboardTarget::OnFocusChanged, false);
    Send(m_Focused, &KeyboardTarget::OnFocusChanged, true);
}

bool Input::HasFocus() const {
    return m_Focused && m_Focused->IsActiveAndEnabled();
}

Object* Input::ObjectAt(Vec2 screenPoint) {
    Graphic* graphic = m_Graphics.HitTest(screenPoint);
    return graphic ? &graphic->GetObject() : nullptr;
}

Component* Input::PressTargetAt(Vec2 screenPoint) {
    return Nearest<PressTarget>(ObjectAt(screenPoint));
}

void Input::Press(Vec2 position) {
    // A second press without a release ends the first one where the pointer last was, so its
    // target is let go before a new one is held.
    if (m_Down) Release(m_Pointer.position);
    Object* object = ObjectAt(position);
    m_Down = true;
    m_Pointer = {position, position};
    m_Pressed = Nearest<PressTarget>(object);
    m_Dragged = Nearest<DragTarget>(object);
    // A press on anything without a KeyboardTarget on or above it clears the focus.
    SetFocus(Nearest<KeyboardTarget>(object));
    Send(m_Pressed, &PressTarget::OnPressChanged, true);
    Send(m_Dragged, &DragTarget::OnTouched);
    if (!m_Pressed && m_Dragged && dynamic_cast<DragTarget&>(*m_Dragged).BeginsOnPress()) BeginDrag();
}

void Input::Move(Vec2 position) {
    if (!m_Down) return;
    const Vec2 from = m_Pointer.position;
    // At scale 1 a move of 50 makes 3 steps of about 16.7. A move of no length makes none, and so
    // sends nothing.
    const int steps = static_cast<int>(std::ceil(Length(position - from) / (kLongestDragStep * GetScreen().Scale())));
    for (int step = 1; step <= steps; ++step) {
        const Vec2 next =
            step == steps ? position : Lerp(from, position, static_cast<float>(step) / static_cast<float>(steps));
        m_Pointer.delta = next - m_Pointer.position;
        m_Pointer.position = next;
        // Asked at every step, since the handler of the step before may have disabled the target.
        // The pointer is kept up to date all the same.
        if (!m_Dragged || !m_Dragged->IsActiveAndEnabled()) continue;
        if (!m_Dragging && Length(next - m_Pointer.pressPosition) >= DragThreshold()) BeginDrag();
        if (m_Dragging) Send(m_Dragged, &DragTarget::OnDrag, m_Pointer);
    }
}

void Input::BeginDrag() {
    m_Dragging = true;
    // Empties m_Pressed, which is what rules out a tap at the release.
    LetGoOfPressed();
    Send(m_Dragged, &DragTarget::OnBeginDrag, m_Pointer);
}

void Input::LetGoOfPressed() {
    Send(std::exchange(m_Pressed, nullptr), &PressTarget::OnPressChanged, false);
}

void Input::Release(Vec2 position) {
    if (!m_Down) return;
    // Delivers the last stretch first, which may itself turn the press into a drag. It must come
    // before m_Down is cleared, or Move would ignore it.
    Move(position);
    m_Down = false;
    // Copied because LetGoOfPressed empties the member, and the tap below still needs it.
    const Ref<Component> pressed = m_Pressed;
    LetGoOfPressed();
    if (std::exchange(m_Dragging, false)) {
        if (m_Dragged && m_Dragged->IsActiveAndEnabled()) Send(m_Dragged, &DragTarget::OnEndDrag, m_Pointer);
    } else if (pressed && pressed == PressTargetAt(position)) {
        Send(pressed, &PressTarget::OnTap);
    }
}

}  // namespace engine

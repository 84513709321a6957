/*
 * Moves a content object by changing its anchored position, within limits that Range works out
 * afresh from the present rectangles. Dragging sets the position straight from the pointer, while
 * the wheel only stores a distance. Once a frame, OnLateUpdate either measures the speed of the
 * drag or lets Coast apply speed, wheel and spring. It then compares the position with that of the
 * last frame to tell the listeners, so the speed has to be measured before that record is renewed.
 */
#include "engine/ui/scroll_view.h"

#include "engine/assets/markup.h"
#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/services.h"

namespace engine {
namespace {

// Shares of a distance or a speed, per frame.
constexpr float kSpeedKept = 0.962f;
constexpr float kSpeedKeptPastEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kWheelCatchUp = 0.25f;
// The weight of the newest frame in the measured speed. A pointer held still lowers the speed to
// 65% in each frame, so a pause before letting go leaves little to coast on.
constexpr float kVelocitySmoothing = 0.35f;

// In the units of the content's parent, and those units a second.
constexpr float kRestingSpeed = 6;
constexpr float kRestingDistance = 0.5f;
constexpr float kUnitsPerNotch = 220;
// Rounding in Range must not keep a resting content twitching.
constexpr float kRoundingSlack = 0.01f;

// The further the content is pulled past its end, the less it follows.
float Resisted(float pull, float viewSize) {
    // In a view of 100, a pull of 100 moves the content 25 and a pull of 300 moves it 37.5. It
    // never reaches half the view's size.
    return viewSize > 0 ? 0.5f * pull / (1 + std::abs(pull) / viewSize) : 0;
}

}  // namespace

Object& ScrollView::Viewport() const {
    return m_Viewport ? *m_Viewport : GetObject();
}

// A content smaller than the view rests against the side that its pivot is on.
Rect ScrollView::Range() const {
    const Rect view = Viewport().RectIn(*m_Content->Parent());
    const Rect content = m_Content->RectIn(*m_Content->Parent());
    // At the minimum the right and top edges meet, at the maximum the left and bottom ones. A view
    // from 0 to 100 and a content from 0 to 300, at position 0, give -200 to 0.
    Rect range{m_Content->AnchoredPosition() + view.max - content.max,
               m_Content->AnchoredPosition() + view.min - content.min};
    for (const int axis : {0, 1}) {
        // The limits cross when the content is smaller. A content of 60 in a view of 100 gives 40
        // and 0, and the pivot picks one place between them: 0 for a pivot of 0, 40 for a pivot of
        // 1.
        if (range.min[axis] > range.max[axis]) {
            range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], m_Content->Pivot()[axis]);
        }
    }
    return range;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // Counted down from the maximum: in a range of -200 to 0, position -50 gives 0.25. The result
    // is not clamped, so it leaves 0 to 1 while the content is pulled past an end.
    const Vec2 travelled = range.max - m_Content->AnchoredPosition();
    return {range.Width() > 0 ? travelled.x / range.Width() : 0, range.Height() > 0 ? travelled.y / range.Height() : 0};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // Range measures the content's rectangle, so the layout has to be up to date before it is
    // asked.
    m_Content->RebuildLayout();
    const Rect range = Range();
    Vec2 place = m_Content->AnchoredPosition();
    place[axis] = Lerp(range.max[axis], range.min[axis], position);
    m_Content->SetAnchoredPosition(place);
    StopMovement();
}

void ScrollView::StopMovement() {
    m_Velocity = m_WheelDistance = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    m_Dragging = true;
    // Taken in the parent's space, which stays put while the content moves.
    m_GrabPoint = GetScreen().ToLocal(*m_Content->Parent(), event.position);
    m_GrabPosition = m_Content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_Dragging) return;
    // Worked out from the start of the drag and not from the previous event, so neither rounding
    // nor the resistance at the ends adds up.
    const Vec2 wanted = m_GrabPosition + GetScreen().ToLocal(*m_Content->Parent(), event.position) - m_GrabPoint;
    const Rect range = Range();
    Vec2 place = m_Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        place[axis] = std::clamp(wanted[axis], range.min[axis], range.max[axis]);
        if (m_Elastic) place[axis] += Resisted(wanted[axis] - place[axis], Viewport().Size()[axis]);
    }
    m_Content->SetAnchoredPosition(place);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_Dragging = false;
    // What the content travelled in this last frame has not been counted yet.
    if (m_Content->AnchoredPosition() != m_LastPosition) MeasureDragSpeed();
}

void ScrollView::MeasureDragSpeed() {
    const Vec2 moved = m_Content->AnchoredPosition() - m_LastPosition;
    m_Velocity = Lerp(m_Velocity, moved / kDeltaTime, kVelocitySmoothing);
}

void ScrollView::OnWheel(float notches) {
    // A coasting content would otherwise add its own speed to the wheel's distance.
    m_Velocity = Vec2(0);
    // When both axes scroll, the wheel moves the vertical one.
    m_WheelDistance += notches * kUnitsPerNotch * (m_Vertical ? Vec2(0, -1) : Vec2(1, 0));
}

void ScrollView::OnLateUpdate() {
    if (!m_Content) return;
    m_Dragging ? MeasureDragSpeed() : Coast();
    if (m_LastPosition == m_Content->AnchoredPosition()) return;
    m_LastPosition = m_Content->AnchoredPosition();
    onValueChanged.Notify(NormalizedPosition());
}

void ScrollView::Coast() {
    const Rect range = Range();
    Vec2 place = m_Content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const auto within = [&](float position) { return std::clamp(position, range.min[axis], range.max[axis]); };
        float& speed = m_Velocity[axis];
        if (!m_Inertia || std::abs(speed) < kRestingSpeed) speed = 0;
        place[axis] += speed * kDeltaTime;

        if (std::abs(m_WheelDistance[axis]) > kRestingDistance) {
            // The goal is clamped, so the wheel cannot push the content past an end. Of 220 units,
            // the first frame covers 55 and leaves 165; at the end nothing is left and the rest of
            // the request is dropped.
            const float left = within(place[axis] + m_WheelDistance[axis]) - place[axis];
            place[axis] += left * kWheelCatchUp;
            m_WheelDistance[axis] = left * (1 - kWheelCatchUp);
        }

        // Zero within the range, otherwise the signed way back to the nearer end. At 10 past the
        // end an elastic view returns 2 in this frame; from 0.5 on, or when not elastic, it
        // returns at once.
        const float back = within(place[axis]) - place[axis];
        speed *= back == 0 ? kSpeedKept : kSpeedKeptPastEnd;
        if (std::abs(back) < kRoundingSlack) continue;
        place[axis] += m_Elastic && std::abs(back) > kRestingDistance ? back * kSpringBack : back;
    }
    m_Content->SetAnchoredPosition(place);
}

void ScrollView::OnDisable() {
    // A view disabled in the middle of a drag would otherwise still count as dragged when enabled
    // again, and would not coast.
    m_Dragging = false;
    StopMovement();
}

void ScrollView::Bind(Fields& fields) {
    fields("content", m_Content);
    fields("viewport", m_Viewport);
    fields("horizontal", m_Horizontal);
    fields("vertical", m_Vertical);
    fields("elastic", m_Elastic);
    fields("inertia", m_Inertia);
}

void ScrollView::ReadMarkup(const Markup& element, const BindContext& context) {
    Component::ReadMarkup(element, context);
    // The drag handlers and Range use the content without checking for it.
    if (!m_Content) element.Fail("a scroll view needs \"content\"");
}

}  // namespace engine

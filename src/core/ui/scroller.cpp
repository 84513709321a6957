/*
 * Focus picks a whole index to aim for, DoScroll lets the spring carry the fractional index there,
 * and the queries measure the distance that remains.
 */
#include "core/ui/scroller.h"

#include "engine/base/geometry.h"

namespace lexivo {

namespace {

constexpr float kAlmostStopDistance = 0.05f;
constexpr float kClickDistance = 0.1f;

}  // namespace

Scroller::Scroller(float dockRange) : mDockRange(dockRange) {
    m_Spring.Start(0, 0);
}

void Scroller::SetCount(int count) {
    m_Count = count;
    Focus(0);
}

void Scroller::SetSpring(float springBouncing, float springSpeed, float springTolerance) {
    // A quarter of the squared speed is critical damping: speed 10 with bouncing 0 gives tension
    // 25, and more bouncing swings past the target. The lower bound of 1 keeps out over-damping,
    // on which the spring throws.
    const float tension = springSpeed * springSpeed * 0.25f * std::max(1.0f, springBouncing + 1);
    m_Spring.SetSpring(tension, springSpeed, springTolerance);
}

void Scroller::Focus(int direction) {
    m_Target = std::max(std::min(m_Target + direction, m_Count - 1), 0);
    // Passing on the velocity keeps the motion smooth when the target changes midway.
    m_Spring.Start(CurrentIndex(), static_cast<float>(m_Target), m_Spring.Velocity());
}

float Scroller::DistanceTo(int index) const {
    return std::abs(static_cast<float>(index) - CurrentIndex());
}

float Scroller::GetIndexFraction(int index, bool curve) const {
    const float fraction = engine::Clamp01(DistanceTo(index) / mDockRange);
    const float sine = std::sin(fraction * std::numbers::pi_v<float> / 2);
    return curve ? sine * sine : fraction;
}

bool Scroller::IsAlmostStop() const {
    return DistanceTo(m_Target) <= kAlmostStopDistance;
}

bool Scroller::AcceptClick() const {
    return DistanceTo(m_Target) <= kClickDistance;
}

}  // namespace lexivo

/*
 * Keeps the motion as an offset from the end and a velocity, and replaces both on each step by the
 * closed solution for a damped spring. Once both are small the spring rests until the next Start.
 */
#include "core/ui/spring_animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace lexivo {

SpringAnimator::SpringAnimator(float tension, float friction, float tolerance) {
    SetSpring(tension, friction, tolerance);
}

void SpringAnimator::SetSpring(float tension, float friction, float tolerance) {
    if (friction * friction > 4 * tension) {
        throw std::invalid_argument(fmt::format(
            "we don't handle Over-damping (friction^2 > tension*4): friction={} tension={}", friction, tension));
    }
    m_Omega = std::sqrt(tension);
    // The cap absorbs rounding, which could otherwise make the square root in Next negative.
    m_Zeta = std::min(1.0f, friction / (2 * m_Omega));
    m_Tolerance = tolerance;
}

void SpringAnimator::Start(float start, float end, float velocity) {
    m_End = end;
    m_Offset = start - end;
    m_Velocity = velocity;
    m_Stopped = false;
}

// Each step solves the motion afresh from the present offset and velocity, so the spring may be retuned under way.
float SpringAnimator::Next(float dt) {
    if (m_Stopped) return Value();
    const bool critical = m_Zeta >= 1;
    const float decay = m_Zeta * m_Omega;
    // Critical damping has no oscillation. Its frequency would be 0, so 1 takes its place in the
    // division below.
    const float frequency = critical ? 1 : m_Omega * std::sqrt(1 - m_Zeta * m_Zeta);
    const float a = m_Offset;
    const float b = (a * decay + m_Velocity) / frequency;
    const float cos = std::cos(frequency * dt), sin = std::sin(frequency * dt);
    const float swing = critical ? a + b * dt : a * cos + b * sin;
    const float swingRate = critical ? b : frequency * (b * cos - a * sin);

    const float envelope = std::exp(-decay * dt);
    m_Offset = envelope * swing;
    // The product rule applied to envelope times swing.
    m_Velocity = envelope * (swingRate - decay * swing);
    // Both are needed: the offset is near zero while passing the end, the speed at each turning
    // point.
    m_Stopped = std::abs(m_Offset) < m_Tolerance && std::abs(m_Velocity) < m_Tolerance;
    return Value();
}

}  // namespace lexivo

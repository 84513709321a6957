/*
 * Moves a box one Verlet step at a time and pushes overlapping boxes apart in proportion to their
 * inverse masses; apart from SetPosition nothing here moves the scene object, so a step shows only
 * once UpdateUIPosition runs.
 */
#include "modes/daily/aa_box.h"

namespace lexivo {

void AABox::SetPosition(Vec2 position) {
    mPosition = mOldPosition = position;
    GetObject().SetAnchoredPosition(position);
}

void AABox::UpdatePosition(float dt) {
    const Vec2 next = mPosition + Velocity() * m_Damping + accerlation * dt * dt;
    mOldPosition = std::exchange(mPosition, next);
}

bool AABox::CollisionTest(AABox& other) {
    const Rect a{mPosition - HalfSize(), mPosition + HalfSize()};
    const Rect b{other.mPosition - other.HalfSize(), other.mPosition + other.HalfSize()};
    const float overlapX = -IntervalDistance(a.min.x, a.max.x, b.min.x, b.max.x);
    if (overlapX <= 0) return false;
    const float overlapY = -IntervalDistance(a.min.y, a.max.y, b.min.y, b.max.y);
    if (overlapY <= 0) return false;

    const float invMassSum = m_InvMass + other.m_InvMass;
    // Two immovable boxes report the overlap but stay put, as the division below would be by zero.
    if (invMassSum <= 0) return true;

    // Overlaps of 8 across and 3 up pick axis 1 and a push of 3.
    const int axis = overlapX > overlapY ? 1 : 0;
    const float overlap = std::min(overlapX, overlapY);
    const float push = (mPosition[axis] < other.mPosition[axis] ? -overlap : overlap) / invMassSum;
    mPosition[axis] += push * m_InvMass;
    other.mPosition[axis] -= push * other.m_InvMass;
    return true;
}

}  // namespace lexivo

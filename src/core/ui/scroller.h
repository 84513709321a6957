// Moves a fractional index towards a whole one on a spring, for rows of items that dock in a focus position.
#pragma once

#include "core/ui/spring_animator.h"

namespace lexivo {

class Scroller {
public:
    // Items within `dockRange` indices of the current one are partly docked.
    explicit Scroller(float dockRange);

    void SetCount(int count);
    void SetSpring(float springBouncing, float springSpeed, float springTolerance);

    // Moves the target by so many items, as far as there are any.
    void Focus(int direction);
    void DoScroll(float dt) { m_Spring.Next(dt); }

    int TargetIndex() const { return m_Target; }
    float CurrentIndex() const { return m_Spring.Value(); }
    // 0 for an item in focus, 1 for one that is the dock range or more away.
    float GetIndexFraction(int index, bool curve) const;
    bool IsAlmostStop() const;
    bool AcceptClick() const;

private:
    float DistanceTo(int index) const;

    float mDockRange;
    int m_Count = 0;
    int m_Target = 0;
    SpringAnimator m_Spring;
};

}  // namespace lexivo

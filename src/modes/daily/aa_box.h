// An upright box that falls and collides, by Verlet integration: its velocity is the distance from its previous
// position, so pushing it out of another box also brakes it. Positions are anchored positions.
#pragma once

#include "core/common.h"

namespace lexivo {

class AABox : public Component {
public:
    static constexpr float STOP_EPSLON = 0.01f;

    int m_Width = 0;
    int m_Height = 0;
    // 0 is immovable.
    float m_InvMass = 0;
    // The share of its velocity that the box keeps from step to step.
    float m_Damping = 1;
    Vec2 accerlation{0};

    Vec2 Position() const { return mPosition; }
    // Puts the box there at rest, and its object with it.
    void SetPosition(Vec2 position);
    // In units per step.
    Vec2 Velocity() const { return mPosition - mOldPosition; }
    void SetVelocity(Vec2 velocity) { mOldPosition = mPosition - velocity; }
    bool IsStopped() const { return engine::Length(Velocity()) < STOP_EPSLON; }

    void UpdatePosition(float dt);
    // Parts two boxes by the shortest way, and says whether they overlapped.
    bool CollisionTest(AABox& other);
    // Negative when the intervals overlap.
    static float IntervalDistance(float minA, float maxA, float minB, float maxB) {
        return minA < minB ? minB - maxA : minA - maxB;
    }

    virtual void UpdateUIPosition() { GetObject().SetAnchoredPosition(mPosition); }

protected:
    void OnCreate() override { SetPosition(GetObject().AnchoredPosition()); }

private:
    Vec2 HalfSize() const { return {m_Width / 2, m_Height / 2}; }

    Vec2 mPosition{0};
    Vec2 mOldPosition{0};
};

}  // namespace lexivo

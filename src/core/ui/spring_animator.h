// A damped spring that carries a value from a start to an end. It is solved exactly, so the size of the steps does
// not change its path.
#pragma once

namespace lexivo {

class SpringAnimator {
public:
    // Both throw std::invalid_argument for an over-damped spring.
    explicit SpringAnimator(float tension = 500, float friction = 10, float tolerance = 0.0001f);
    void SetSpring(float tension, float friction, float tolerance);

    void Start(float start, float end, float velocity = 0);
    // Advances by so many seconds and gives the value.
    float Next(float dt = 1.0f / 64);

    float Value() const { return m_End + m_Offset; }
    float Velocity() const { return m_Velocity; }
    // Both the distance from the end and the speed have fallen below the tolerance.
    bool IsStopped() const { return m_Stopped; }

private:
    float m_Omega = 0;
    float m_Zeta = 0;
    float m_Tolerance = 0;

    float m_End = 1;
    float m_Offset = -1;
    float m_Velocity = 0;
    bool m_Stopped = false;
};

}  // namespace lexivo

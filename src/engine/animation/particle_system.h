// Emits short-lived sprites from within its object's rectangle. Lengths are in local units, times in seconds, and
// a pair of numbers is a range from which each particle draws its own value.
#pragma once

#include "engine/assets/asset_types.h"
#include "engine/base/random.h"
#include "engine/ui/graphic.h"

namespace engine {

class ParticleSystem : public SortedGraphic {
public:
    // Emits the burst and then at the rate; after Pause it only goes on.
    void Play();
    void Pause() { m_Paused = true; }
    // Ends the emission; the particles live out their time.
    void Stop() { m_Emitting = false; }
    void Clear();
    bool IsPlaying() const { return !m_Paused && (m_Emitting || !m_Particles.empty()); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    // Seconds of emission at the rate; 0 is for ever.
    void SetDuration(float seconds) { m_Duration = seconds; }
    int MaxParticles() const { return m_MaxParticles; }
    void SetMaxParticles(int count) { m_MaxParticles = count; }
    Vec2 StartSize() const { return m_StartSize; }
    void SetStartSize(Vec2 range) { m_StartSize = range; }
    // Only a stretched particle uses these: it is size * lengthScale + speed * velocityScale long, and points the way
    // it flies.
    float LengthScale() const { return m_LengthScale; }
    void SetLengthScale(float scale) { m_LengthScale = scale; }
    float VelocityScale() const { return m_VelocityScale; }
    void SetVelocityScale(float scale) { m_VelocityScale = scale; }

    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPopulateMesh(Mesh& mesh) override;
    const Texture* MainTexture() const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, age, lifetime;
        Color color;
    };

    float Pick(Vec2 range) { return m_Random.Range(range.x, range.y); }
    void Emit(int count);
    void MoveParticles();

    SpritePtr m_Sprite;
    bool m_AutoPlay = true;
    int m_Burst = 0;
    float m_Rate = 0;
    // How long it emits at the rate; 0 is for ever.
    float m_Duration = 0;
    int m_MaxParticles = 200;
    Vec2 m_Lifetime{1};
    Vec2 m_StartSize{20};
    float m_EndScale = 1;
    Vec2 m_Speed{0};
    // Degrees, counter-clockwise from the right.
    Vec2 m_Direction{0, 360};
    Vec2 m_Spin{0};
    float m_Gravity = 0;
    // The share of its speed that a particle loses in a second, as a rate.
    float m_Drag = 0;
    // The shares of its life in which it fades in and out.
    Vec2 m_Fade{0.1f, 0.4f};
    std::vector<Color> m_Colors;
    // Particles stay behind when the object moves.
    bool m_Trails = false;
    // Otherwise a particle is as long as its size and turns by its spin.
    bool m_Stretch = false;
    float m_LengthScale = 1;
    float m_VelocityScale = 0;

    std::vector<Particle> m_Particles;
    Random m_Random;
    bool m_Emitting = false;
    bool m_Paused = false;
    float m_Time = 0;
    float m_Owed = 0;
    Vec2 m_LastWorldPosition{0};
};

}  // namespace engine

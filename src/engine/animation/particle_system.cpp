/*
 * Keeps a list of short-lived particles on the object and draws each as one quad. Play seeds the
 * random numbers and emits the burst; OnLateUpdate then moves and ages what lives before it adds
 * what the rate has earned. Changes to the list mark the mesh dirty, and OnPopulateMesh only reads
 * it. Positions are local, so a moving object carries its particles along unless trails are on.
 */
#include "engine/animation/particle_system.h"

#include "engine/assets/sprite.h"
#include "engine/scene/fields.h"
#include "engine/services.h"

namespace engine {
namespace {

constexpr int kHardLimit = 2000;

// Gives every burst its own pattern, and the same patterns in every run.
struct Seeds {
    Random random;
};

}  // namespace

void ParticleSystem::Play() {
    // After a pause the seed, the clock and the particles stay as they were, and no second burst
    // is emitted.
    if (std::exchange(m_Paused, false)) return;
    m_Random.Seed(Global<Seeds>().random.Next());
    m_Emitting = m_Rate > 0;
    m_Time = m_Owed = 0;
    // Otherwise the first step with trails would shift the burst by all the movement since the
    // system last ran.
    m_LastWorldPosition = GetObject().WorldPosition();
    Emit(m_Burst);
}

void ParticleSystem::Clear() {
    m_Particles.clear();
    MarkMeshDirty();
}

void ParticleSystem::OnEnable() {
    if (m_AutoPlay) Play();
}

void ParticleSystem::OnDisable() {
    // Dropping the pause too lets the next Play start afresh instead of merely resuming.
    m_Emitting = m_Paused = false;
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!IsPlaying()) return;
    // Moving comes before emitting, so new particles get no drift from a movement that they were
    // not there for.
    if (!m_Particles.empty()) MoveParticles();
    m_LastWorldPosition = GetObject().WorldPosition();
    if (!m_Emitting) return;
    // Whole particles are emitted and the fraction waits: 0.4 owed plus 1.5 earned emits one and
    // keeps 0.9. The cap keeps the cast to int in range.
    m_Owed = std::min(m_Owed + m_Rate * kDeltaTime, float{kHardLimit});
    Emit(static_cast<int>(m_Owed));
    m_Owed -= std::floor(m_Owed);
    m_Time += kDeltaTime;
    m_Emitting = m_Duration <= 0 || m_Time < m_Duration;
}

void ParticleSystem::Emit(int count) {
    const bool turns = m_Spin != Vec2(0);
    // With 195 of 200 alive, a burst of 20 adds 5. A maximum lowered below the present count makes
    // this negative, and nothing is emitted.
    for (count = std::min(count, std::min(m_MaxParticles, kHardLimit) - ParticleCount()); count > 0; --count) {
        Particle& particle = m_Particles.emplace_back();
        particle.position = GetObject().LocalRect().At(Vec2{m_Random.Value(), m_Random.Value()});
        particle.velocity = Direction(Pick(m_Direction));
        particle.velocity *= Pick(m_Speed);
        particle.size = Pick(m_StartSize);
        particle.angle = turns ? Pick({0, 360}) : 0;
        particle.spin = Pick(m_Spin);
        // At least one step long, because OnPopulateMesh divides by it.
        particle.lifetime = std::max(Pick(m_Lifetime), kDeltaTime);
        if (!m_Colors.empty()) particle.color = m_Colors[m_Random.Range(0, static_cast<int>(m_Colors.size()))];
        MarkMeshDirty();
    }
}

void ParticleSystem::MoveParticles() {
    // The object's former position, seen from its present local space, is the shift that leaves a
    // particle behind.
    const Vec2 drift = m_Trails ? GetObject().FromWorld(m_LastWorldPosition) : Vec2(0);
    // Exponential decay does not depend on the length of a step: a drag of 1 leaves about 37% of
    // the speed after a second.
    const float speedKept = std::exp(-m_Drag * kDeltaTime);
    for (Particle& particle : m_Particles) {
        particle.velocity = particle.velocity * speedKept - Vec2(0, m_Gravity * kDeltaTime);
        particle.position += particle.velocity * kDeltaTime + drift;
        particle.angle += particle.spin * kDeltaTime;
        particle.age += kDeltaTime;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    MarkMeshDirty();
}

void ParticleSystem::OnPopulateMesh(Mesh& mesh) {
    const Rect uv = m_Sprite ? m_Sprite->OuterUv() : Rect{};
    const float aspect = m_Sprite ? m_Sprite->Size().y / m_Sprite->Size().x : 1;
    if (m_Sprite) mesh.unitsPerTexel = m_StartSize.y * std::max(m_EndScale, 1.0f) / m_Sprite->Size().x;
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1.0f, m_EndScale, life);
        const float length = m_Stretch ? size * m_LengthScale + Length(particle.velocity) * m_VelocityScale : size;
        const Vec2 half = Vec2(length, size * aspect) / 2.0f;
        const float angle =
            m_Stretch ? std::atan2(particle.velocity.y, particle.velocity.x) / Radians(1) : particle.angle;
        Color color = GetColor() * particle.color;
        // With fades of 0.1 and 0.4, lives of 0.05 and 0.8 both get half the alpha. A fade of zero
        // never passes its test, so nothing is divided by it.
        if (life < m_Fade.x) color.a *= life / m_Fade.x;
        if (1 - life < m_Fade.y) color.a *= (1 - life) / m_Fade.y;
        mesh.AddQuad({-half, half}, color.ToBytes(), uv, Affine::From(particle.position, angle, Vec2(1)));
    }
}

const Texture* ParticleSystem::MainTexture() const {
    return m_Sprite ? m_Sprite->texture.get() : nullptr;
}

void ParticleSystem::Bind(Fields& fields) {
    SortedGraphic::Bind(fields);
    fields("sprite", m_Sprite);
    fields("autoPlay", m_AutoPlay);
    fields("burst", m_Burst);
    fields("rate", m_Rate);
    fields("duration", m_Duration);
    fields("max", m_MaxParticles);
    fields("lifetime", m_Lifetime);
    fields("startSize", m_StartSize);
    fields("endScale", m_EndScale);
    fields("speed", m_Speed);
    fields("direction", m_Direction);
    fields("spin", m_Spin);
    fields("gravity", m_Gravity);
    fields("drag", m_Drag);
    fields("fade", m_Fade);
    fields("colors", m_Colors);
    fields("trails", m_Trails);
    fields("stretch", m_Stretch);
    fields("lengthScale", m_LengthScale);
    fields("velocityScale", m_VelocityScale);
}

}  // namespace engine

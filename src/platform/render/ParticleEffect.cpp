/*
 * Simulates bursts of particles on the CPU for the render module to collect. Play appends
 * particles at the owner's position, Update ages and moves them, and Stop or the end of their
 * lifetimes removes them. The effect is listed with the render module only between OnEnable and
 * OnDisable, and the particle list is its whole playing state.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/RenderModule.h"

namespace platform {

void ParticleEffect::Awake() {
    // Set before Play below, which draws its random numbers from this seed.
    seed_ = RenderModule::Get().NextEffectSeed();
    // Room for a burst up front: the frame that first plays it takes no memory.
    particles_.reserve(static_cast<std::size_t>(std::max(0, burstCount)));
    if (playOnAwake) Play();
}

void ParticleEffect::OnEnable() {
    RenderModule::Get().Register(this);
}

void ParticleEffect::OnDisable() {
    Stop();
    RenderModule::Get().Unregister(this);
}

// Its own generator: effects must not shift the game's random sequence.
float ParticleEffect::NextUnit() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The top 24 bits over 2^24 give a value from 0 up to but not including 1, exact in a float.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::Play() {
    const Vector3 origin = Owner().Position();
    const float spreadClamped = std::clamp(spread, 0.0f, 1.0f);
    for (int i = 0; i < burstCount; ++i) {
        const float angle = NextUnit() * 6.2831853f;
        // Cosine of the angle from straight up: 1 (no spread) down to -1 (every direction).
        const float cosUp = 1.0f - NextUnit() * 2.0f * spreadClamped;
        const float sinUp = std::sqrt(std::max(0.0f, 1.0f - cosUp * cosUp));
        const Vector3 dir(sinUp * std::cos(angle), cosUp, sinUp * std::sin(angle));
        Particle p;
        p.position = origin;
        p.velocity = dir * startSpeed * (0.6f + 0.4f * NextUnit());
        // The 0.05 floor keeps the lifetime above zero, since ColorOf divides by it.
        p.lifetime = std::max(0.05f, lifetime * (0.75f + 0.5f * NextUnit()));
        p.size = startSize * (0.7f + 0.6f * NextUnit());
        particles_.push_back(p);
    }
}

void ParticleEffect::Stop() {
    particles_.clear();
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
    const float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    Color c = startColor;
    // Fades slowly at first: at half life the alpha is still 0.75 of the start.
    c.a *= 1.0f - life * life;
    return c;
}

void ParticleEffect::Update() {
    const float dt = Time::DeltaTime();
    if (dt <= 0.0f || particles_.empty()) return;
    // With drag 1.5 and a 0.02 s step velocity keeps 0.97; the floor at zero stops a long step
    // from reversing it.
    const float damping = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += rise * dt;
        p.velocity *= damping;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace platform

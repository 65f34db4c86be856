#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// A burst of coloured billboards that rise, spread and fade. Simulated in scaled time, so a
// paused game freezes it; drawn by the renderer when a window exists.
class ParticleEffect : public Component {
  public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
    };

    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    int burstCount = 24;
    float startSpeed = 2.0f;
    float lifetime = 0.8f;    // seconds, each particle varies by up to ±25 %
    float startSize = 0.15f;  // world units
    float spread = 0.6f;      // 0 straight up .. 1 every direction
    float rise = 1.5f;        // upward acceleration
    float drag = 1.5f;        // per second
    bool playOnAwake = false;
    // Drawn over the interface, as the main camera sees it, instead of among the scene: a
    // burst that celebrates something on a panel.
    bool overInterface = false;

    // Emits a new burst at the object's position (added to any particles still alive).
    void Play();
    // Ends the effect at once: no particle is left.
    void Stop();
    // True from Play until the last particle has faded.
    bool IsPlaying() const { return !particles_.empty(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    // Colour of a particle: the start colour, fading out over its life.
    Color ColorOf(const Particle& particle) const;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    template <class>
    friend class DrawList;
    int drawSlot_ = -1;  // its place in the render module's list while it is drawn

    float NextUnit();

    std::vector<Particle> particles_;
    uint32_t seed_ = 0x9e3779b9u;
};

}  // namespace platform

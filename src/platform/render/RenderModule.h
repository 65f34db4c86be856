#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/RenderFrame.h"
#include "platform/ui/UiModule.h"

namespace platform {

class Renderer;
class ParticleEffect;
class TrailRenderer;
class Volume;
class Camera;

// The scene's lights and the registry of everything drawn, cameras included, on the one screen
// of the input module (Screen). Collects a RenderFrame each frame and hands it to the device;
// without a device (sim, tests) it draws nothing.
class RenderModule : public EngineModule {
  public:
    static RenderModule& Get();

    DirectionalLight light;
    Color ambientLight{0.42f, 0.44f, 0.5f, 1.0f};
    // The sky: backgroundColor at the horizon (and the fog's colour), skyColor straight up.
    Color backgroundColor{0.62f, 0.78f, 0.92f, 1.0f};
    Color skyColor{0.27f, 0.5f, 0.86f, 1.0f};
    // Per world unit: at 1 / fogDensity units a surface is about two thirds sky.
    float fogDensity = 0.012f;
    // One line of the system over everything at the top of the screen; empty: none.
    std::string notice;

    void SetDevice(std::unique_ptr<RenderDevice> device) { device_ = std::move(device); }
    RenderDevice* Device() const { return device_.get(); }

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // The first enabled camera on an object tagged "MainCamera"; none if none.
    Camera* MainCamera() const;

    // Collects the frame as it would be drawn now.
    const RenderFrame& BuildFrame();
    // The vignette of every enabled volume, blended by weight in priority order.
    Vignette CurrentVignette() const;

    // A different seed for each new particle effect, the same sequence in every run.
    uint32_t NextEffectSeed();

    void Register(Renderer* renderer);
    void Register(ParticleEffect* effect);
    void Register(TrailRenderer* trail);
    void Register(Volume* volume);
    void Unregister(const Object* object);

    void OnRender() override;

  private:
    void CollectCamera();
    void CollectMeshes();
    void CollectParticles();
    void CollectTrails();
    // Debug lines as thin camera-facing strips among the ribbons.
    void CollectDebugLines();
    void CollectNotice();

    std::unique_ptr<RenderDevice> device_;
    RenderFrame frame_;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<ParticleEffect>> particles_;
    std::vector<Ref<TrailRenderer>> trails_;
    std::vector<Ref<Volume>> volumes_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<UiDrawItem> uiScratch_;
    uint32_t effectSeeds_ = 0;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"
#include "platform/render/DrawList.h"
#include "platform/render/Lighting.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/TextImages.h"
#include "platform/ui/UiModule.h"

namespace platform {

class Renderer;
class TrailRenderer;
class Volume;
class Camera;

// The scene's lights and the registry of everything drawn, cameras included, on the game's screen
// (Screen), placed on the device's as the input module says. Collects a RenderFrame each frame,
// texts rasterised, and hands it to the device; without a device (sim, tests) it draws nothing,
// nor while the graphics context is lost.
class RenderModule : public EngineModule {
  public:
    static RenderModule& Get();

    // The environment of a scene without a Lighting of its own.
    Environment environment;
    // One line of the system over everything at the top of the screen; empty: none.
    std::string notice;
    // The device's screen beside the game's (a landscape window showing a portrait game).
    Color besideScreen{0.05f, 0.05f, 0.07f, 1.0f};

    void SetDevice(std::unique_ptr<RenderDevice> device) { device_ = std::move(device); }
    RenderDevice* Device() const { return device_.get(); }
    // Where texts get their pixels; without one no text is drawn.
    void SetTextRasterizer(std::unique_ptr<TextRasterizer> rasterizer) {
        texts_.SetRasterizer(std::move(rasterizer));
    }

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // The first enabled camera on an object tagged "MainCamera"; none if none.
    Camera* MainCamera() const;

    // Collects the frame as it would be drawn now.
    const RenderFrame& BuildFrame();
    // The vignette of every enabled volume, blended by weight in priority order.
    Vignette CurrentVignette() const;
    // The environment frames are drawn in now: the last enabled Lighting's, else the module's.
    const Environment& CurrentEnvironment() const;

    // A different seed for each new particle effect, the same sequence in every run.
    uint32_t NextEffectSeed();

    void Register(Renderer* renderer);
    void Register(ParticleEffect* effect);
    void Register(TrailRenderer* trail);
    void Register(Volume* volume);
    void Register(Lighting* lighting);
    void Unregister(Renderer* renderer);
    void Unregister(ParticleEffect* effect);
    void Unregister(TrailRenderer* trail);
    void Unregister(Volume* volume);
    void Unregister(Lighting* lighting);

    void OnRender() override;
    void OnGraphicsContextLost() override;
    bool OnGraphicsContextRestored() override;

  private:
    void CollectCamera();
    void CollectMeshes();
    static float GrownSize(const ParticleEffect::Particle& particle);
    void CollectParticles();
    // The particles of effects drawn over the interface, as round dots after it.
    void CollectParticlesOverInterface();
    void CollectTrails();
    // Debug lines as thin camera-facing strips among the ribbons.
    void CollectDebugLines();
    void CollectNotice();

    std::unique_ptr<RenderDevice> device_;
    TextImages texts_;
    RenderFrame frame_;
    DrawList<Renderer> renderers_;
    DrawList<ParticleEffect> particles_;
    DrawList<TrailRenderer> trails_;
    DrawList<Volume> volumes_;
    DrawList<Lighting> lightings_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<UiDrawItem> uiScratch_;
    uint32_t effectSeeds_ = 0;
};

}  // namespace platform

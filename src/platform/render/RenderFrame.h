#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/Volume.h"

namespace platform {

struct DirectionalLight {
    Vector3 direction{-0.35f, -1.0f, 0.45f};  // the way the light travels
    Color color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;

    bool operator==(const DirectionalLight&) const = default;
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    uint64_t meshId = 0;
    uint64_t revision = 0;
    int subMesh = 0;
    Matrix4 model{1.0f};
    const Material* material = nullptr;
};

// A camera-facing square of particle.
struct Billboard {
    Vector3 position{0.0f};
    float size = 0.1f;
    Color color{1.0f};
};

struct RibbonVertex {
    Vector3 position{0.0f};
    Color color{1.0f};
};

// Everything one frame draws, collected from the scene; a device turns it into pixels.
struct RenderFrame {
    int width = 0;  // the game's screen: projection, interface and vignette are drawn on it
    int height = 0;
    // The device's surface and where the game's screen lies on it, origin bottom left; the rest
    // of the surface gets the colour beside the screen.
    int deviceWidth = 0;
    int deviceHeight = 0;
    int viewportX = 0;
    int viewportY = 0;
    Color besideScreen{0.0f, 0.0f, 0.0f, 1.0f};
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};  // the horizon: the sky's lowest colour, and fog's
    Color skyColor{0.0f, 0.0f, 0.0f, 1.0f};    // straight up
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 cameraPosition{0.0f};
    DirectionalLight light;
    Color ambient{0.0f};
    float fogDensity = 0.0f;  // distant surfaces fade into the clear colour
    std::vector<MeshDraw> meshes;
    std::vector<Billboard> billboards;
    std::vector<RibbonVertex> ribbons;  // triangles, three vertices each
    UiDrawList ui;
    Vignette vignette;
};

// The drawing side, implemented by a graphics backend. What it uploads (meshes, pictures, texts)
// comes from the frames, which carry the engine's own copy of each.
class RenderDevice {
  public:
    virtual ~RenderDevice() = default;
    virtual void Draw(const RenderFrame& frame) = 0;
    // Draw calls issued by the last Draw.
    virtual int DrawCalls() const = 0;
    // The last frame's pixels, RGBA, rows top first; false when they cannot be read.
    virtual bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) = 0;
    // The graphics context is gone with every object made on it: forget them without deleting
    // (their names mean nothing now) and draw nothing until ContextRestored. A device with no
    // objects of its own has nothing to forget.
    virtual void ContextLost() {}
    // A new context is current: build the device's own objects on it; meshes, pictures and
    // texts are uploaded again by the frames that draw them. False when it cannot draw here.
    virtual bool ContextRestored() { return true; }
};

}  // namespace platform

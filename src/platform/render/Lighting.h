#pragma once

#include "platform/core/Component.h"
#include "platform/render/RenderFrame.h"

namespace platform {

// The light a scene is seen in and the sky behind it.
struct Environment {
    DirectionalLight light;
    Color ambientLight{0.42f, 0.44f, 0.5f, 1.0f};
    // The sky: backgroundColor at the horizon (and the fog's colour), skyColor straight up.
    Color backgroundColor{0.62f, 0.78f, 0.92f, 1.0f};
    Color skyColor{0.27f, 0.5f, 0.86f, 1.0f};
    // Per world unit: at 1 / fogDensity units a surface is about two thirds sky.
    float fogDensity = 0.012f;

    bool operator==(const Environment&) const = default;
};

// A scene's own environment: while one is enabled, frames are drawn in it (the one enabled last
// wins) instead of the render module's; it goes with its scene, so the next scene is not lit by it.
class Lighting : public Component {
  public:
    Environment environment;

    void OnEnable() override;
    void OnDisable() override;

  private:
    template <class>
    friend class DrawList;
    int drawSlot_ = -1;  // its place in the render module's list while it is drawn
};

}  // namespace platform

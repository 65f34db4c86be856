#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class SceneObject;

// A screen-edge darkening drawn over the whole frame.
struct Vignette {
    bool enabled = true;
    float intensity = 0.0f;  // 0 none .. 1 edges fully coloured
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float smoothness = 0.4f;

    bool operator==(const Vignette&) const = default;
};

// A post-processing volume: its vignette, blended over the others by weight in priority order
// (higher priority last, so it wins).
class Volume : public Component {
  public:
    float priority = 0.0f;
    float weight = 1.0f;  // 0..1
    Vignette vignette;

    // A new volume on its own root object of that layer; destroy the object to remove it.
    static Volume* CreateTemporary(int layer, float priority, const Vignette& vignette,
                                   float weight = 0.0f);

    void OnEnable() override;
    void OnDisable() override;

  private:
    template <class>
    friend class DrawList;
    int drawSlot_ = -1;  // its place in the render module's list while it is drawn
};

}  // namespace platform

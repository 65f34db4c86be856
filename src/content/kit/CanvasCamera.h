#pragma once

#include "platform/core/Component.h"

namespace content {

// Keeps a camera looking at the interface plane so that its viewport matches the screen: the
// wallet converts positions of interface elements through it.
class CanvasCamera : public platform::Component {
  public:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

  private:
    void Fit();
};

}  // namespace content

#pragma once

#include "platform/core/Core.h"

// Keeps an interface element over a point of the world as the main camera sees it, moved by
// `offset` (world units) from its target and held inside its parent's rectangle. The element is
// anchored at its parent's centre; its pivot is the point held there (its right edge's middle
// puts it beside the point, on the left).
class ScreenFollower : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> target;
    platform::Vector3 offset{0.0f};

    void LateUpdate() override;
};

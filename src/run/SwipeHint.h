#pragma once

#include "platform/core/Core.h"

// "Swipe to slice!" over the first run, from the first tap until the player's first swipe.
class SwipeHint : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> hint;

    void Start() override;
    void Update() override;

  private:
    platform::Vector2 pressedAt{0.0f};
    bool swiped = false;
};

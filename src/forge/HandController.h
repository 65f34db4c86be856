#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"

// An on-screen hand that follows the pointer, shows a holding pose while it is pressed and
// sways a little with its movement.
class HandController : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator;
    bool _hideMouse = false;
    bool _swayActive = false;
    float intensity = 1.0f;
    float smooth = 8.0f;
    platform::Ref<platform::Camera> UICamera;

    void Start() override;
    void Update() override;
    // The system pointer comes back with the scene that hid it.
    void OnDestroy() override;

  private:
    platform::Quaternion origin_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _isHolding = false;
};

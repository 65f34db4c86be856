#pragma once

#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"

namespace platform {

class Animator;

// The animation phase of the frame, after the tweens and before the late updates: every enabled
// animator advances by the scaled frame time × its speed.
class AnimationModule : public EngineModule {
  public:
    static AnimationModule& Get();

    void Register(Animator* animator);
    void Unregister(const Animator* animator);

    void OnAnimation() override;

  private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>> scratch_;
};

}  // namespace platform

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace platform {

// Plays a controller's states on this object and its children. Advanced once per frame in the
// animation phase (scaled time × speed); a transition switches states at once.
class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    float speed = 1.0f;

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Restarts in the entry state with the parameters at their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // An unknown parameter logs one line (once per name) and changes nothing.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // "" without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
    // Seconds into the current state's clip (wrapped for a looping clip).
    float StateTime() const;

    // Advances by deltaTime seconds of clip time before speed: transitions, events, pose.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

  private:
    int ParameterFor(const std::string& name) const;
    bool HasTrigger(const AnimatorTransition& transition) const;
    void TryTransition();
    void Enter(int state);
    void FireEvents(double from, double to, bool includeStart);
    void ApplyPose();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> values_;
    mutable std::vector<std::string> warned_;  // unknown parameters already reported
    int state_ = -1;
    double time_ = 0.0;
    bool entered_ = false;  // the state's start events have not fired yet
};

}  // namespace platform

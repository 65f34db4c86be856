#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Rigidbody;
}

namespace Wexa::Helpers {

// Setters that take effect after `delay` seconds of real time (on the next frame at the
// earliest), carried out by a sequence of `owner`. When the owner's object is destroyed or made
// inactive first, the change is never made; a target destroyed in the meantime is skipped.

class BehaviourExtensions {
  public:
    BehaviourExtensions() = delete;
    static void SetEnabledDelayed(platform::Component& c, bool value, platform::Component& owner,
                                  float delay);
};

class SceneObjectExtensions {
  public:
    SceneObjectExtensions() = delete;
    static void SetActive(platform::SceneObject& c, bool value, platform::Component& owner,
                          float delay);
};

class RigidBodyExtensions {
  public:
    RigidBodyExtensions() = delete;
    static void SetKinematic(platform::Rigidbody& c, bool value, platform::Component& owner,
                             float delay);
};

}  // namespace Wexa::Helpers

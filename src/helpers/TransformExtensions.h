#pragma once

#include "platform/core/SceneObject.h"

namespace Wexa::Helpers {

// One-component setters of a scene object's position, local position and scale, and emptying
// its children.
class TransformExtensions {
  public:
    TransformExtensions() = delete;

    static void SetPosX(platform::SceneObject& transform, float x);
    static void SetPosY(platform::SceneObject& transform, float y);
    static void SetPosZ(platform::SceneObject& transform, float z);
    static void SetLocalPosX(platform::SceneObject& transform, float x);
    static void SetLocalPosY(platform::SceneObject& transform, float y);
    static void SetLocalPosZ(platform::SceneObject& transform, float z);
    static void SetScaleX(platform::SceneObject& transform, float x);
    static void SetScaleY(platform::SceneObject& transform, float y);
    static void SetScaleZ(platform::SceneObject& transform, float z);

    // Detaches and destroys children, the first (or last) each time, until remainingChildCount
    // are left; destruction is at the end of the frame unless clearImmidiate.
    static void ClearChildren(platform::SceneObject& transform, int remainingChildCount = 0,
                              bool fromTop = true, bool clearImmidiate = false);
};

}  // namespace Wexa::Helpers

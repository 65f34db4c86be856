#pragma once

#include "platform/core/Math.h"

namespace Wexa::Helpers {

class GizmosExtensions {
  public:
    GizmosExtensions() = delete;

    // The twelve edges of a box centred on pos, with edges rot·(1,0,0)·scale.x,
    // rot·(0,1,0)·scale.y and rot·(0,0,1)·scale.z, as debug lines of this frame.
    static void DrawCube(platform::Vector3 pos, platform::Vector3 scale, platform::Quaternion rot);
};

}  // namespace Wexa::Helpers

#pragma once

#include "platform/core/Math.h"
#include "platform/render/ParticleEffect.h"

namespace Wexa::Helpers {

class ParticleExtensions {
  public:
    ParticleExtensions() = delete;

    // The start colour of the effect's next particles, as one colour.
    static void ChangeColor(platform::ParticleEffect& ps, platform::Color c) { ps.startColor = c; }
};

}  // namespace Wexa::Helpers

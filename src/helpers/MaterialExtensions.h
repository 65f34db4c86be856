#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace Wexa::Helpers {

// Colour changes on a renderer's materials: every one with index −1, else only materials[index]
// (an index outside the array changes nothing).
class MaterialExtensions {
  public:
    MaterialExtensions() = delete;

    static void ChangeColor(std::vector<platform::Material>& materials, platform::Color c,
                            int index = -1);
    // start + (endColor − start)·t on each channel, t clamped to [0, 1]; the start is fromColor
    // when given, else each material's current colour.
    static void ColorLerp(std::vector<platform::Material>& materials, platform::Color endColor,
                          float t, std::optional<platform::Color> fromColor = std::nullopt,
                          int index = -1);
};

}  // namespace Wexa::Helpers

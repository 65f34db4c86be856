#pragma once

#include "platform/core/Math.h"

namespace Wexa::Helpers {

// Copies of a colour with one channel replaced.
class ColorExtensions {
  public:
    ColorExtensions() = delete;

    static platform::Color SetR(platform::Color c, float r) { return {r, c.g, c.b, c.a}; }
    static platform::Color SetG(platform::Color c, float g) { return {c.r, g, c.b, c.a}; }
    static platform::Color SetB(platform::Color c, float b) { return {c.r, c.g, b, c.a}; }
    static platform::Color SetA(platform::Color c, float a) { return {c.r, c.g, c.b, a}; }
    // The colour of refColor with the alpha of c.
    static platform::Color ChangeColorExceptA(platform::Color c, platform::Color refColor) {
        return {refColor.r, refColor.g, refColor.b, c.a};
    }
};

}  // namespace Wexa::Helpers

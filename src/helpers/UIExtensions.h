/*
 * Writes a single channel of a graphic's colour in place, leaving the other three as they were and
 * storing the value as given, without clamping it.
 */
#pragma once

#include "platform/ui/Graphic.h"

namespace Wexa::Helpers {

// One channel of an interface graphic's colour.
class UIExtensions {
  public:
    UIExtensions() = delete;

    static void SetColorR(platform::Graphic& m, float r) { m.color.r = r; }
    static void SetColorG(platform::Graphic& m, float g) { m.color.g = g; }
    static void SetColorB(platform::Graphic& m, float b) { m.color.b = b; }
    static void SetColorA(platform::Graphic& m, float a) { m.color.a = a; }
};

}  // namespace Wexa::Helpers

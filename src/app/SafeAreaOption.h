#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Input.h"

namespace app {

// `--safe-area TOP,BOTTOM`: the pixels a notch covers at the top and a home bar at the bottom.
// "" when good (and stored), else the problem.
std::string ReadSafeArea(std::string_view value, int maxPixels, platform::ScreenInsets& insets);

// The insets play and sim give the engine. A desktop window covers nothing, so unless told, a
// screen taller than 2:1 is taken for a phone with a notch and a home bar: 5 % of its height at
// the top and 3 % at the bottom.
platform::ScreenInsets SafeAreaFor(const std::optional<platform::ScreenInsets>& told, int width,
                                   int height);

}  // namespace app

/*
 * Decides how many pixels at the top and bottom are covered, from the user's option or from the
 * screen's shape.
 */
#include "app/SafeAreaOption.h"

#include <cmath>

#include "app/Numbers.h"

namespace app {

std::string ReadSafeArea(std::string_view value, int maxPixels, platform::ScreenInsets& insets) {
    // Splits at the first comma, so "40,20,5" fails: "20,5" is not a whole number.
    const auto comma = value.find(',');
    const std::string problem = "'" + std::string(value) +
                                "' is not TOP,BOTTOM (pixels from 0 to " +
                                std::to_string(maxPixels) + ")";
    if (comma == std::string_view::npos) return problem;
    const auto top = ParseNumber<int>(value.substr(0, comma));
    const auto bottom = ParseNumber<int>(value.substr(comma + 1));
    if (!top || !bottom || *top < 0 || *bottom < 0 || *top > maxPixels || *bottom > maxPixels)
        return problem;
    insets = {.top = *top, .bottom = *bottom};
    return "";
}

platform::ScreenInsets SafeAreaFor(const std::optional<platform::ScreenInsets>& told, int width,
                                   int height) {
    if (told) return *told;
    // 540x960 gets no insets, as 960 is under 1080. 1080x2400 gets 120 and 72, and exactly 2:1
    // gets them too.
    if (height < 2 * width) return {};
    return {.top = static_cast<int>(std::lround(height * 0.05)),
            .bottom = static_cast<int>(std::lround(height * 0.03))};
}

}  // namespace app

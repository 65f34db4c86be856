#pragma once

#include <string>

#include "platform/core/Math.h"

namespace platform {

// How a surface looks under the scene's light. Plain data: copy, change and assign it back.
struct Material {
    std::string name;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};  // added after lighting
    float metallic = 0.0f;                   // 0 plastic .. 1 tinted, sharp highlight
    float smoothness = 0.5f;                 // highlight size

    bool operator==(const Material&) const = default;
};

}  // namespace platform

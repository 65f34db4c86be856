#pragma once

#include <cstdint>

namespace platform {

// Easing curves of tweens; OutQuad is the default of every tween.
enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress of t in [0, 1]; 0 and 1 map exactly onto themselves.
float Evaluate(Ease ease, float t);

}  // namespace platform

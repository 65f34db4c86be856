#pragma once

namespace platform {

// One-dimensional Perlin (gradient) noise in [-1, 1]: 0 at every whole x, smooth in between.
float Perlin(float x, int seed);

}  // namespace platform

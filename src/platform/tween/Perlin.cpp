#include "platform/tween/Perlin.h"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// A gradient in [-1, 1] for each lattice point, from an integer hash.
float Gradient(int64_t cell, int seed) {
    uint32_t h =
        static_cast<uint32_t>(cell) * 0x9E3779B1u ^ static_cast<uint32_t>(seed) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

float Perlin(float x, int seed) {
    const float floor = std::floor(x);
    const auto cell = static_cast<int64_t>(floor);
    const float f = x - floor;
    const float a = Gradient(cell, seed) * f;
    const float b = Gradient(cell + 1, seed) * (f - 1.0f);
    // Two gradients of at most 1 reach at most 0.5 between lattice points.
    return 2.0f * (a + (b - a) * Fade(f));
}

}  // namespace platform

#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// The one seedable generator of the game (xoshiro128**): the same seed gives the same run.
class RandomState {
  public:
    explicit RandomState(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t Next();

  private:
    uint32_t s_[4];
};

class Random {
  public:
    static void InitState(uint64_t seed);
    static float Value();                         // [0, 1], both ends included
    static float Range(float min, float max);     // [min, max]
    static int Range(int min, int max);           // [min, max)
    static int RangeInclusive(int min, int max);  // [min, max]
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

}  // namespace platform

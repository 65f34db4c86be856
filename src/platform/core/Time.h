#pragma once

#include <cstdint>

namespace platform {

// The engine's clocks. Frame times are seconds; the clocks are double precision.
class Time {
  public:
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // The game's one rule: the fixed physics step is 0.02 s × the time scale.
    static void SetTimeScaleAndFixedStep(float scale);

    static float DeltaTime();          // scaled
    static float UnscaledDeltaTime();  // real
    static double GameClock();         // scaled seconds since start
    static double RealClock();         // unscaled seconds since start
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

// The state behind the Time facade, owned by the engine.
struct TimeState {
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double gameClock = 0.0;
    double realClock = 0.0;
    int64_t frameCount = 0;
    int targetFrameRate = 30;

    void Advance(double unscaledSeconds);
};

// Clocks are compared with this slack so that a wait ending on a frame boundary ends on that
// frame, whatever the rounding of the sums.
inline constexpr double kClockSlack = 1e-5;

}  // namespace platform

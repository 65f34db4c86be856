/*
 * Forwards the static clock calls to the running engine's TimeState and moves that state on by a
 * frame at a time. The real clock adds the seconds as given and the game clock adds them times the
 * scale, so at scale 0 only the real one moves.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

namespace {
TimeState& State() {
    return Engine::Current().TimeData();
}
}  // namespace

void TimeState::Advance(double unscaledSeconds) {
    unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    const double scaled = unscaledSeconds * static_cast<double>(timeScale);
    deltaTime = static_cast<float>(scaled);
    realClock += unscaledSeconds;
    // At scale 0.5 a 0.04 s frame adds 0.02 s, summed in double from the unrounded product.
    gameClock += scaled;
    ++frameCount;
}

float Time::TimeScale() {
    return State().timeScale;
}
void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return State().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    State().fixedDeltaTime = std::max(0.0f, step);
}

void Time::SetTimeScaleAndFixedStep(float scale) {
    SetTimeScale(scale);
    // Reads the scale back after clamping: 0.5 gives 0.01 s, and -1 gives 0.
    SetFixedDeltaTime(0.02f * TimeScale());
}

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::GameClock() {
    return State().gameClock;
}
double Time::RealClock() {
    return State().realClock;
}
int64_t Time::FrameCount() {
    return State().frameCount;
}
int Time::TargetFrameRate() {
    return State().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

}  // namespace platform

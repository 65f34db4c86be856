#include "platform/render/DebugDraw.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform {

DebugDrawModule& DebugDrawModule::Get() {
    return Engine::Current().Module<DebugDrawModule>();
}

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    DebugDrawModule::Get().lines.push_back(
        {start, end, color, Time::GameClock() + std::max(0.0f, duration)});
}

const std::vector<DebugLine>& Debug::Lines() {
    return DebugDrawModule::Get().lines;
}

void DebugDrawModule::OnEndOfFrame() {
    // What was drawn this frame has been seen; only lines with time left stay for the next one.
    const double now = Time::GameClock();
    std::erase_if(lines, [now](const DebugLine& line) { return line.until <= now + kClockSlack; });
}

}  // namespace platform

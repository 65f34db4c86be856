#pragma once

#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"

namespace platform {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    double until = 0.0;  // game clock; a line of no duration lasts the frame it was drawn in
};

// Debug lines for the developer, recorded per engine: the window draws them over the scene as
// thin strips, tests and sim read them.
class Debug {
  public:
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color(1.0f),
                         float duration = 0.0f);
    // The lines drawn this frame or still within their duration.
    static const std::vector<DebugLine>& Lines();
};

class DebugDrawModule : public EngineModule {
  public:
    static DebugDrawModule& Get();

    std::vector<DebugLine> lines;
    void OnEndOfFrame() override;
};

}  // namespace platform

#include "helpers/GizmosExtensions.h"

#include <array>

#include "platform/render/DebugDraw.h"

namespace Wexa::Helpers {

using platform::Vector3;

void GizmosExtensions::DrawCube(Vector3 pos, Vector3 scale, platform::Quaternion rot) {
    const std::array<Vector3, 3> edges{rot * Vector3(1, 0, 0) * scale.x,
                                       rot * Vector3(0, 1, 0) * scale.y,
                                       rot * Vector3(0, 0, 1) * scale.z};
    // For each edge direction, the four edges along it, one per sign pair of the other two.
    for (int along = 0; along < 3; ++along) {
        const Vector3& a = edges[(along + 1) % 3];
        const Vector3& b = edges[(along + 2) % 3];
        for (const float signA : {-0.5f, 0.5f}) {
            for (const float signB : {-0.5f, 0.5f}) {
                const Vector3 middle = pos + a * signA + b * signB;
                platform::Debug::DrawLine(middle - edges[along] * 0.5f,
                                          middle + edges[along] * 0.5f);
            }
        }
    }
}

}  // namespace Wexa::Helpers

/*
 * Projects a world point through the main camera and converts the result to a device pixel, or
 * explains in error why it cannot.
 */
#include <cstdio>

#include "app/SimVerbs.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace app {

std::optional<platform::Vector2> SimWorldToScreen(const platform::Vector3& world,
                                                  std::string& error) {
    const platform::Camera* camera = platform::Camera::Main();
    // Used only in the messages. Three %g numbers of at most 13 characters and the punctuation fit
    // easily.
    char point[96];
    std::snprintf(point, sizeof point, "(%g, %g, %g)", world.x, world.y, world.z);
    if (!camera) {
        error = std::string(
                    "no main camera (an enabled camera on an object tagged MainCamera) "
                    "to find the screen point of ") +
                point;
        return std::nullopt;
    }
    const platform::Vector3 screen = camera->WorldToScreenPoint(world);
    // Written as a negation so that a NaN depth is refused along with zero and negative ones.
    if (!(screen.z > 0.0f)) {
        error = std::string("the world point ") + point + " is behind the main camera";
        return std::nullopt;
    }
    return platform::InputModule::Get().DevicePoint(platform::Vector2(screen.x, screen.y));
}

}  // namespace app

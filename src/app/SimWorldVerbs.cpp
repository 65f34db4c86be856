#include "app/SimVerbs.h"

namespace app {

std::optional<platform::Vector2> SimWorldToScreen(const platform::Vector3&, std::string& error) {
    error = "world verbs are not available yet (no cameras)";
    return std::nullopt;
}

}  // namespace app

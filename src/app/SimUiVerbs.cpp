#include "app/SimVerbs.h"

namespace app {

std::optional<platform::Vector2> SimUiElementCentre(const std::string&, std::string& error) {
    error = "interface verbs are not available yet (no widgets)";
    return std::nullopt;
}

bool SimSlide(const std::string&, float, std::string& error) {
    error = "interface verbs are not available yet (no widgets)";
    return false;
}

}  // namespace app

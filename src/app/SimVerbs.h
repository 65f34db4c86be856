#pragma once

#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace app {

// The verbs of an input script that need the world or the interface. Each returns nothing and
// fills `error` when the verb cannot be carried out (the run then prints an error line and
// goes on).

// Points are where a finger touches the device's screen (pixels, origin bottom left), as the
// script's own taps are: the game's screen may be the middle of it.

// The device's pixel over the main camera's screen point of a world point.
std::optional<platform::Vector2> SimWorldToScreen(const platform::Vector3& world,
                                                  std::string& error);

// The device's pixel over the centre of the active, interactable UI element on the object named
// `name`.
std::optional<platform::Vector2> SimUiElementCentre(const std::string& name, std::string& error);

// Moves the slider on the object named `name` to `value` as a player's drag would.
bool SimSlide(const std::string& name, float value, std::string& error);

}  // namespace app

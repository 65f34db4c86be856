#pragma once

#include <memory>

#include "platform/services/Haptics.h"

namespace platform::sdl {

// A rumble motor of the first joystick or controller that has one; null when none exists.
std::unique_ptr<HapticDevice> OpenHaptics();

}  // namespace platform::sdl

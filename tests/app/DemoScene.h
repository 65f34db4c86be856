#pragma once

#include "platform/core/Engine.h"

namespace app {

// A small scene at build number 1 that answers taps, drags and the Space key, so that `sim` has
// something to run until the game's scenes are registered.
void RegisterDemoScene(platform::Engine& engine);

}  // namespace app

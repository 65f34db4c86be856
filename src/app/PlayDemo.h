#pragma once

#include "platform/core/Engine.h"

namespace app {

// The scene `play` shows until the game's scenes exist: a lit spinning box on a floor, a label
// and a button that bursts sparks with a sound and a pulse. Build number 1.
void RegisterPlayDemo(platform::Engine& engine);

}  // namespace app

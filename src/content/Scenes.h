#pragma once

#include "platform/core/Engine.h"

namespace content {

// The level scenes (forge scenes at build numbers 1, 3 and 5, run scenes at 2, 4 and 6), the
// armory at 7 and the arena at 8.
void RegisterScenes(platform::Engine& engine);

}  // namespace content

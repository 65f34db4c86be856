#pragma once

#include "platform/core/Engine.h"

namespace content {

// The level scenes: run scenes at build numbers 1, 3 and 5, forge scenes at 2, 4 and 6, so a new
// player earns coins in a run before the first forge visit. The armory after them (Armory.h).
void RegisterScenes(platform::Engine& engine);

}  // namespace content

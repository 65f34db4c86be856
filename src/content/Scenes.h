#pragma once

#include "platform/core/Engine.h"

namespace content {

// Every scene at its build number (SceneNumbers.h): the level scenes, the armory and the arena.
void RegisterScenes(platform::Engine& engine);

}  // namespace content

#pragma once

namespace platform {
class Engine;
}

namespace content {

// Every scene at its build number (SceneNumbers.h): the level scenes, the armory and the arena.
void RegisterScenes(platform::Engine& engine);

}  // namespace content
